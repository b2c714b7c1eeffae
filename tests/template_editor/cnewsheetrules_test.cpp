/*
 * Checks the static rules behind a new sheet. Presets are looked up by index or by a
 * case-insensitive whole name, with custom settings ahead of passport sizes. takePreset copies a
 * preset's sizes into a Choice, and for a custom setting only, also its margin, rotation and
 * number. keepsNumber and maxPhotoCount decide the photo count, and makeRecord builds the sheet
 * record whose grid must equal CIdPhotoGrid::computeGrid. The Entry fixture fills its lists in a
 * fixed order, and every preset index the tests use rests on that order.
 */
#include "cidphotogrid.h"
#include "cidphotoprtinfo.h"
#include "cmeasureinfo.h"
#include "cnewsheetrules.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Rules = CNewSheetRules;

constexpr int kDpi = 300;
constexpr CRect kPostcardSafe { 20, 20, 1824, 1220 };

// Every preset gets the same 416 x 532 cell, headline 48 and face size 400, so the tests tell
// presets apart only by name, the custom flag, margin, rotation and number.
std::unique_ptr<CIdPhotoPassportTemplate> record(
    const QString &name, bool custom, int margin = 0, int rotation = 0, int number = 0)
{
    auto made = std::make_unique<CIdPhotoPassportTemplate>();
    made->SetName(name);
    made->SetWidth(416);
    made->SetHeight(532);
    made->SetHeadline(48);
    made->SetFacesize(400);
    made->SetCustom(custom);
    made->SetMargin(margin);
    made->SetRotate(rotation);
    made->SetNumber(number);
    return made;
}

// A printer entry with two custom settings and two passport sizes, one of
// each named alike but for letter case.
struct Entry
{
    Entry()
    {
        // Margin 10, rotation 7 and number 4 are chosen so that takePreset has to adjust the first
        // two.
        entry.GetCustomTemplateInfo().Add(record(QStringLiteral("Visa"), true, 10, 7, 4));
        entry.GetCustomTemplateInfo().Add(record(QStringLiteral("Club"), true, 12, 1, 2));
        // This name matches the first custom setting except for letter case, so a case-insensitive
        // search that returns index 0 shows that custom settings are searched first.
        entry.GetPassportInfo().Add(record(QStringLiteral("VISA"), false));
        entry.GetPassportInfo().Add(record(QStringLiteral("35 x 45 mm"), false));
    }
    CIdPhotoPrtInfo entry;
};

} // namespace

TEST(NewSheetRulesPreset, CustomSettingsComeBeforePassportSizes)
{
    const Entry e;
    const QStringList expected { "Visa", "Club", "VISA", "35 x 45 mm" };
    for (int index = 0; index < expected.size(); ++index) {
        const CIdPhotoPassportTemplate *found = Rules::preset(&e.entry, index);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetName(), expected.at(index));
    }
    // Index 4 is one past the last preset; a negative index and a null entry also give null.
    EXPECT_EQ(Rules::preset(&e.entry, 4), nullptr);
    EXPECT_EQ(Rules::preset(&e.entry, -1), nullptr);
    EXPECT_EQ(Rules::preset(nullptr, 0), nullptr);

    EXPECT_EQ(Rules::findPreset(&e.entry, QStringLiteral("visa")), Rules::preset(&e.entry, 0));
    EXPECT_EQ(
        Rules::findPreset(&e.entry, QStringLiteral("35 X 45 MM")), Rules::preset(&e.entry, 3));
    // A name must match as a whole; a prefix finds nothing.
    EXPECT_EQ(Rules::findPreset(&e.entry, QStringLiteral("35 x 45")), nullptr);
    EXPECT_EQ(Rules::findPreset(nullptr, QStringLiteral("Visa")), nullptr);
}

TEST(NewSheetRulesPreset, ACustomSettingBringsItsMarginAsTheSheetKeepsItRotationAndNumber)
{
    const Entry e;
    Rules::Choice choice;
    choice.margin = 24;
    choice.rotation = 2;
    choice.number = 6;
    EXPECT_FALSE(
        Rules::takePreset(choice, *Rules::preset(&e.entry, 3), CMeasureInfo::Millimetre, kDpi));
    // Sizes holds width, height, headline and face size in that order.
    EXPECT_EQ(choice.sizes, (Rules::Sizes { 416, 532, 48, 400 }));
    EXPECT_EQ(choice.margin, 24); // a passport size leaves them
    EXPECT_EQ(choice.rotation, 2);
    EXPECT_EQ(choice.number, 6);

    EXPECT_TRUE(
        Rules::takePreset(choice, *Rules::preset(&e.entry, 0), CMeasureInfo::Millimetre, kDpi));
    EXPECT_EQ(choice.margin, 12); // 10 raised to the step of 4
    EXPECT_EQ(choice.rotation, 3); // 7 held to 270 degrees
    EXPECT_EQ(choice.number, 4);
}

// keepsNumber keeps a number only if the user chose it and it lies from 1 up to the limit, here 8;
// a filled-in number is never kept.
TEST(NewSheetRulesNumber, OnlyAChosenNumberThatFitsStays)
{
    struct Case
    {
        int number;
        bool chosen;
        bool kept;
    };
    const Case cases[] = { { 5, true, true }, { 8, true, true }, { 9, true, false },
        { 0, true, false }, { 5, false, false } };
    for (const Case &c : cases)
        EXPECT_EQ(Rules::keepsNumber(c.number, c.chosen, 8), c.kept)
            << c.number << (c.chosen ? " chosen" : " filled in");
}

// 436 pixel cells (a 10 pixel margin) would fit four across 1750 pixels; the
// 440 pixel cells of the 12 pixels the sheet keeps fit three.
TEST(NewSheetRulesRecord, TheGridUsesTheCutMarginTheSheetKeeps)
{
    const CRect area { 20, 20, 1770, 1220 };
    Rules::Choice choice;
    choice.sizes = { 416, 532, 48, 400 };
    choice.margin = 10;
    // At margin 12 the outer cell is 440 x 556, which fits three columns in 1750 and two rows in
    // 1200 (three rows need 1668), giving 6. At margin 10 the count would be 4 x 2 = 8, so this
    // result shows maxPhotoCount already uses the raised margin.
    const int most = Rules::maxPhotoCount(choice, area, kDpi);
    EXPECT_EQ(most, 6);

    choice.number = most;
    const CNewSheetInfo info = Rules::makeRecord(1, QStringLiteral("Club"), choice, area);
    EXPECT_EQ(info.GetCutMargin(), 12);
    EXPECT_EQ(info.GetCellWidth(), 416);
    EXPECT_EQ(info.GetCellHeight(), 532);
    // The outer cell is the cell plus the cut margin on each side: 416 + 24 and 532 + 24.
    const CPhotoGrid grid = CIdPhotoGrid::computeGrid(area, QSize(440, 556), most);
    EXPECT_EQ(
        (CPhotoGrid { info.GetRows(), info.GetColumns(), info.GetGapX(), info.GetGapY() }), grid);
    EXPECT_EQ(grid.columns, 3);
}
