/*
 * Tests for the passport-size chooser dialog. It is given an ID-photo entry and a dpi, then a
 * display unit, and initialize() fills a two-column list: the entry's custom settings first, then
 * its passport sizes, each size written in that unit. Choosing a row enables OK, and a double
 * click accepts the dialog with that row's template. With no entry the list stays empty and
 * accept() does not accept.
 */
#include "cmeasureinfo.h"
#include "copenpassportdlg.h"
#include "dialogtestutil.h"

#include <QPushButton>
#include <QTreeWidget>

using namespace dialogtest;

TEST(COpenPassportDlgTest, ListsCustomSettingsThenPassportSizesInTheDisplayUnit)
{
    SamplePrinter sample;
    auto custom = std::make_unique<CIdPhotoPassportTemplate>();
    custom->SetName("Visa");
    custom->SetWidth(600);
    custom->SetHeight(-1); // not set: an empty value
    custom->SetCustom(true);
    sample.entry->GetCustomTemplateInfo().Add(std::move(custom));

    // At 300 dpi, Visa's 600 pixels are 50.8 mm, shown as 51, or 2.00 inch. 35 x 45 mm is 413.4 x
    // 531.5 pixels, shown as 413 x 531, or 1.38 x 1.77 inch. The unset height leaves an empty
    // value, hence two blanks before the unit.
    const struct
    {
        int unit;
        const char *visa;
        const char *passport;
    } cases[] = {
        { CMeasureInfo::Millimetre, "51 x  mm", "35 x 45 mm" },
        { CMeasureInfo::Inch, "2.00 x  inch", "1.38 x 1.77 inch" },
        { CMeasureInfo::Pixel, "600 x  pixel", "413 x 531 pixel" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        COpenPassportDlg dialog;
        dialog.SetIdPhotoEntry(sample.entry, sample.printer->GetDpi());
        dialog.SetUnit(c.unit);
        dialog.initialize();
        const QTreeWidget *list = dialog.sizeList();
        EXPECT_EQ(list->headerItem()->text(0), "Passport Name");
        EXPECT_EQ(list->headerItem()->text(1), "Size");
        // One custom setting, then the seven passport sizes of the sample printer.
        ASSERT_EQ(list->topLevelItemCount(), 1 + 7);
        EXPECT_EQ(list->topLevelItem(0)->text(0), "Visa");
        EXPECT_EQ(list->topLevelItem(0)->text(1), c.visa);
        EXPECT_EQ(list->topLevelItem(1)->text(0), "35 x 45 mm");
        EXPECT_EQ(list->topLevelItem(1)->text(1), c.passport);
        // No row is chosen after initialize(), so OK starts disabled.
        EXPECT_FALSE(dialog.okButton()->isEnabled());
    }
}

TEST(COpenPassportDlgTest, DoubleClickChoosesTheRow)
{
    SamplePrinter sample;
    COpenPassportDlg dialog;
    dialog.SetIdPhotoEntry(sample.entry, 300);
    dialog.initialize();
    ASSERT_TRUE(showActive(dialog));
    QTreeWidget *list = dialog.sizeList();
    // Row 2 is the third passport size. 33 x 48 mm at 300 dpi is 389.8 x 566.9 pixels, which
    // GetSelection() returns rounded as 390 x 567.
    const QRect rect = list->visualItemRect(list->topLevelItem(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.GetSelection().has_value());
    EXPECT_EQ(dialog.GetSelection()->GetName(), "33 x 48 mm");
    EXPECT_EQ(dialog.GetSelection()->GetWidth(), 390);
    EXPECT_EQ(dialog.GetSelection()->GetHeight(), 567);
}

TEST(COpenPassportDlgTest, WithoutAnIdPhotoEntryTheListIsEmpty)
{
    COpenPassportDlg dialog;
    dialog.SetIdPhotoEntry(nullptr, 300);
    dialog.initialize();
    EXPECT_EQ(dialog.sizeList()->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.GetSelection().has_value());
}
