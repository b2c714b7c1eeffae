/*
 * Drives the new-sheet dialog through its own widgets and checks what it shows, what it enables
 * and the CNewSheetInfo it returns. Each test builds a NewDialog fixture, which wires the sample
 * printer, a scripted prompter and a recording disk check into the dialog before `open()`
 * initializes and shows it. Tests then pick a paper and a name, type into fields with focus loss,
 * and read back texts, enabled states and the accepted result. Helpers write custom-setting files
 * in the dialog's own format and answer the nested save dialog. A timer queued before the click
 * that opens it does the answering.
 */
#include "cfilenameedit.h"
#include "climitededit.h"
#include "cmeasureinfo.h"
#include "cnewsheetdlg.h"
#include "csaveidphotosettingdlg.h"
#include "dialogtestutil.h"
#include "localecases.h"
#include "namecheck.h"
#include "scriptedprompter.h"
#include "testfiles.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

using namespace dialogtest;

namespace {

// The New dialog on the sample printer, shown and ready for typing.
struct NewDialog
{
    // Every setter runs before `open()`, so `initialize()` sees them. A null printer falls back to
    // the sample's printer. The disk check records each requested byte count and answers with
    // `diskHasRoom`, so a test can set that false before saving.
    explicit NewDialog(int unit = CMeasureInfo::Millimetre, const CPrinterInfo *printer = nullptr)
    {
        dialog.SetPrinter(printer ? printer : sample.printer);
        dialog.SetIdPhotoEntry(sample.entry);
        dialog.SetUnit(unit);
        dialog.SetSaveFolder(sample.saveDir.path());
        dialog.SetDiskCheck([this](quint64 bytes) {
            diskChecks << bytes;
            return diskHasRoom;
        });
    }
    bool open()
    {
        // `initialize()` must run before showing. Tests ASSERT on the result, so a dialog that
        // fails to come up stops the test early.
        dialog.initialize();
        return showActive(dialog);
    }
    // Paper and name as the operator gives them: pick, type, leave.
    void choose(int paper, const QString &name)
    {
        // The paper is set before the name. Until both are given every photo control stays
        // disabled (see the first test).
        dialog.paperCombo()->setCurrentIndex(paper);
        typeAndLeave(dialog.nameEdit(), name);
    }
    // A click on the radio button's round mark.
    void chooseType(int type)
    {
        QRadioButton *button = dialog.typeButton(type);
        // The point is 8 pixels from the left edge at half the button's height.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    QLineEdit *field(CNewSheetDlg::SizeField which) const { return dialog.sizeEdit(which); }
    // Returns the four size-field texts in SizeField order: width, height, head line, face size.
    // This is the order of every four-item list the tests compare against.
    QStringList sizeTexts() const
    {
        QStringList texts;
        for (int f = 0; f < CNewSheetDlg::kSizeFieldCount; ++f)
            texts << field(CNewSheetDlg::SizeField(f))->text();
        return texts;
    }
    void pressOk() { QTest::mouseClick(dialog.okButton(), Qt::LeftButton); }
    // Checks both the Accepted result and that the dialog is hidden.
    bool accepted() const { return dialog.result() == QDialog::Accepted && !dialog.isVisible(); }

    // Members are initialized in declaration order. `sample` and `prompter` must come before
    // `dialog`, which takes the prompter in its initializer and uses `sample` in the constructor
    // body.
    SamplePrinter sample;
    ScriptedPrompter prompter;
    CNewSheetDlg dialog { prompter };
    // Filled by the disk-check lambda, one entry per check the dialog asks for.
    QList<quint64> diskChecks;
    bool diskHasRoom = true;
};

// One custom setting per line: name, width, height, head line, face size,
// margin, rotation, number (pixels of the 300 dpi printer).
void writeSettings(const SamplePrinter &sample, const QStringList &settings,
    const QString &printer = QStringLiteral("Varnholt Lumo 40"))
{
    // The header names the printer and 300 dpi. A different printer name makes the dialog refuse
    // the file (the "another printer's file" case).
    QByteArray bytes = "[printer]\r\nname=" + printer.toUtf8() + "\r\ndpi=300\r\n";
    // The key order matches the value order after the name. "mergin" is spelled exactly as the
    // dialog itself writes it (see the save test's expected file).
    const char *keys[] = { "width", "height", "headline", "facesize", "mergin", "rotate", "num" };
    for (const QString &line : settings) {
        // Each line needs eight comma-separated fields. For example, "Tall,600,500,100,450,0,0,2"
        // becomes section [Tall] with name=Tall, width=600, height=500, headline=100,
        // facesize=450, mergin=0, rotate=0, num=2.
        const QStringList values = line.split(u',');
        bytes += "[" + values[0].toUtf8() + "]\r\nname=" + values[0].toUtf8() + "\r\n";
        for (int k = 0; k < 7; ++k)
            bytes += QByteArray(keys[k]) + "=" + values[k + 1].toUtf8() + "\r\n";
    }
    // ASSERT_TRUE in a void helper returns only from the helper; the calling test goes on.
    ASSERT_TRUE(testfiles::writeBytes(sample.settingsPath(), bytes));
}

// A 300 dpi printer with one paper whose printable area is 1800 x 1200.
std::unique_ptr<CPrinterInfo> printerWith1800Width()
{
    // Pixel size 1840 x 1240 with safe rect 20..1820 by 20..1220 leaves 1800 x 1200 printable.
    auto printer = std::make_unique<CPrinterInfo>();
    printer->SetName(QStringLiteral("Varnholt Lumo 40"));
    printer->SetDpi(300);
    auto paper = std::make_unique<CPaperInfo>();
    paper->SetSize(QStringLiteral("4x6"));
    paper->SetModelName(QStringLiteral("L40-46"));
    paper->SetPixelSize(1840, 1240);
    paper->SetSafeRect(CRect { 20, 20, 1820, 1220 });
    printer->AddPaper(std::move(paper));
    return printer;
}

// Runs `answer` on the modal dialog that the next action opens.
void onNextModal(std::function<void(QWidget *)> answer)
{
    // A zero-time single shot fires on the next event-loop pass. That pass is the loop of the
    // modal dialog the following action opens, so this call must come before that action.
    // ASSERT_NE returns from the lambda only.
    QTimer::singleShot(0, [answer] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        answer(modal);
    });
}

void saveSettingAs(NewDialog &t, const QString &name)
{
    onNextModal([name](QWidget *modal) {
        // The cast is null when the active modal window is some other dialog.
        auto *save = qobject_cast<CSaveIDPhotoSettingDlg *>(modal);
        ASSERT_NE(save, nullptr);
        typeInto(save->nameEdit(), name);
        QTest::mouseClick(save->saveButton(), Qt::LeftButton);
    });
    // The click returns only after the save dialog closes, which the queued lambda does.
    QTest::mouseClick(t.dialog.saveSettingButton(), Qt::LeftButton);
}

} // namespace

TEST(CNewSheetDlgTest, NoPaperOrNoNameDisablesEveryPhotoControl)
{
    NewDialog t(CMeasureInfo::Inch);
    ASSERT_TRUE(t.open());
    CNewSheetDlg &d = t.dialog;
    // The sample printer offers three papers. Each item shows model, inch, millimetre and pixel
    // sizes.
    ASSERT_EQ(d.paperCombo()->count(), 3);
    EXPECT_EQ(d.paperCombo()->itemText(0), "L40-35 (5.09x3.49inch) (129x88mm) (1528x1048pixel)");
    // No paper is preselected when the dialog opens.
    EXPECT_EQ(d.paperCombo()->currentIndex(), -1);

    const QList<QWidget *> photoControls { d.typeButton(0), d.typeButton(1), d.typeButton(2),
        d.sizeCombo(), d.preview(), d.sizeEdit(CNewSheetDlg::Width),
        d.sizeEdit(CNewSheetDlg::Height), d.sizeEdit(CNewSheetDlg::HeadLine),
        d.sizeEdit(CNewSheetDlg::FaceSize), d.marginEdit(), d.marginSpin(), d.unitCombo(),
        d.rotationCombo(), d.numberEdit(), d.saveSettingButton(), d.okButton() };
    // Besides being disabled, the controls must be cleared: no type checked, no unit, empty margin
    // and number.
    const auto expectAllDisabled = [&] {
        for (QWidget *control : photoControls)
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        for (int type = 0; type < 3; ++type)
            EXPECT_FALSE(d.typeButton(type)->isChecked());
        EXPECT_EQ(d.unitCombo()->currentIndex(), -1);
        EXPECT_EQ(d.marginEdit()->text(), "");
        EXPECT_EQ(d.numberEdit()->text(), "");
    };
    expectAllDisabled();
    // A paper without a name still leaves everything disabled.
    d.paperCombo()->setCurrentIndex(1);
    expectAllDisabled();

    // A name enables the photo controls with defaults: ID photo type, free size, the constructor's
    // inch unit, rotation 0 and margin 0.0.
    typeInto(d.nameEdit(), "Studio");
    EXPECT_TRUE(d.typeButton(CNewSheetDlg::IdPhoto)->isChecked());
    EXPECT_TRUE(d.sizeCombo()->isEnabled());
    EXPECT_EQ(d.sizeCombo()->currentText(), "-- Free Size");
    EXPECT_EQ(d.unitCombo()->currentText(), "inch");
    EXPECT_EQ(d.rotationCombo()->currentText(), "0");
    EXPECT_TRUE(d.sizeEdit(CNewSheetDlg::FaceSize)->isEnabled());
    EXPECT_EQ(d.marginEdit()->text(), "0.0");
    EXPECT_FALSE(d.okButton()->isEnabled()); // no photo size yet

    // Clearing the name returns every control to the cleared, disabled state.
    typeInto(d.nameEdit(), "");
    expectAllDisabled();

    // Without a printer the lists stay empty and nothing can be chosen.
    NewDialog none;
    // Cleared after construction and before `open()`, so `initialize()` sees no printer.
    none.dialog.SetPrinter(nullptr);
    ASSERT_TRUE(none.open());
    EXPECT_EQ(none.dialog.paperCombo()->count(), 0);
    EXPECT_FALSE(none.dialog.okButton()->isEnabled());
}

TEST(CNewSheetDlgTest, FreeStyleConfirmsAtOnceAndGivesNoPhotos)
{
    NewDialog t(CMeasureInfo::Inch);
    ASSERT_TRUE(t.open());
    t.choose(2, "Sheet");
    // Free style disables the size fields, the unit and saving, and lets OK through at once.
    t.chooseType(CNewSheetDlg::FreeStyle);
    EXPECT_FALSE(t.field(CNewSheetDlg::Width)->isEnabled());
    EXPECT_FALSE(t.dialog.unitCombo()->isEnabled());
    EXPECT_FALSE(t.dialog.saveSettingButton()->isEnabled());
    ASSERT_TRUE(t.dialog.okButton()->isEnabled());

    t.pressOk();
    ASSERT_TRUE(t.accepted());
    const CNewSheetInfo &info = t.dialog.GetNewSheetInfo();
    EXPECT_EQ(info.GetPaperIndex(), 2);
    EXPECT_EQ(info.GetName(), "Sheet");
    // A free-style sheet has no photo grid: count, rows, columns, gap and margin are all zero.
    EXPECT_EQ(info.GetCount(), 0);
    EXPECT_EQ(info.GetRows(), 0);
    EXPECT_EQ(info.GetColumns(), 0);
    EXPECT_EQ(info.GetGapX(), 0);
    EXPECT_EQ(info.GetCutMargin(), 0);
    EXPECT_EQ(info.GetRotation(), 0);
    EXPECT_EQ(info.GetIdPhoto(), 0);
    EXPECT_EQ(info.GetOneGroup(), 1);
    // The reported unit is millimetre, although the dialog was built with inches.
    EXPECT_EQ(t.dialog.GetUnit(), CMeasureInfo::Millimetre);
}

TEST(CNewSheetDlgTest, HeightBelowHeadLinePlusFaceSizeDisablesOk)
{
    NewDialog t;
    // 100 + 450 > 500: a setting the file holds but the fields would never give.
    writeSettings(t.sample, { "Tall,600,500,100,450,0,0,2" });
    ASSERT_TRUE(t.open());
    t.choose(0, "Card");
    // Entry 1 is the custom setting from the file, right after the free-size entry. Its pixels
    // shown in millimetres at 300 dpi: 600 → 51, 500 → 42.3 → 42, 100 → 8.5 → 8, 450 → 38.
    t.dialog.sizeCombo()->setCurrentIndex(1);
    EXPECT_EQ(t.sizeTexts(), QStringList({ "51", "42", "8", "38" }));
    // OK and saving stay off while head line plus face size exceeds the height.
    EXPECT_FALSE(t.dialog.okButton()->isEnabled());
    EXPECT_FALSE(t.dialog.saveSettingButton()->isEnabled());

    t.dialog.sizeCombo()->setCurrentIndex(2); // 35 x 45 mm
    EXPECT_TRUE(t.dialog.okButton()->isEnabled());
    EXPECT_TRUE(t.dialog.saveSettingButton()->isEnabled());
}

TEST(CNewSheetDlgTest, CutMarginIsLimitedToTwoMillimetresAndSpinsInHalves)
{
    NewDialog t;
    ASSERT_TRUE(t.open());
    t.choose(1, "Card");
    t.dialog.sizeCombo()->setCurrentIndex(1);
    // 5 mm is above the limit and is shown as the 2 mm limit.
    typeAndLeave(t.dialog.marginEdit(), "5");
    EXPECT_EQ(t.dialog.marginEdit()->text(), "2.0"); // 24 pixels at 300 dpi

    // Up at the limit stays at 2.0, Down steps by 0.5 mm, and Down at 0.0 stays at 0.0.
    const struct
    {
        Qt::Key key;
        const char *text;
    } steps[] = {
        { Qt::Key_Up, "2.0" },
        { Qt::Key_Down, "1.5" },
        { Qt::Key_Down, "1.0" },
        { Qt::Key_Down, "0.5" },
        { Qt::Key_Down, "0.0" },
        { Qt::Key_Down, "0.0" },
        { Qt::Key_Up, "0.5" },
    };
    for (const auto &step : steps) {
        QTest::keyClick(t.dialog.marginSpin(), step.key);
        EXPECT_EQ(t.dialog.marginEdit()->text(), step.text);
    }
}

// Whatever limit changed a typed margin, leaving the field shows the margin in
// use, also when it equals the one before.
TEST(CNewSheetDlgTest, MarginFieldShowsTheMarginInUseAfterEveryLimit)
{
    NewDialog t;
    ASSERT_TRUE(t.open());
    t.choose(1, "Card");
    t.dialog.sizeCombo()->setCurrentIndex(1);
    // Four Up presses in half-millimetre steps take the margin from 0.0 to 2.0.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(t.dialog.marginSpin(), Qt::Key_Up);
    ASSERT_EQ(t.dialog.marginEdit()->text(), "2.0");

    // For example, 1.6 mm is 18.9 px, read as 19 and raised to 20. 20 px is 1.69 mm, shown as
    // "1.7".
    const struct
    {
        const char *typed;
        const char *shown;
    } steps[] = {
        { "5", "2.0" }, // the 2 mm limit, already in use
        { "1.6", "1.7" }, // 19 pixels raised to 20
        { "1.5", "1.7" }, // 18 pixels raised to the 20 in use
        { "1", "1.0" },
        { "1.00", "1.0" },
    };
    for (const auto &step : steps) {
        typeAndLeave(t.dialog.marginEdit(), step.typed);
        EXPECT_EQ(t.dialog.marginEdit()->text(), step.shown) << step.typed;
    }
    t.pressOk();
    ASSERT_TRUE(t.accepted());
    // The last typed "1.00" is 11.8 px, kept as 12.
    EXPECT_EQ(t.dialog.GetNewSheetInfo().GetCutMargin(), 12);
}

class NewDialogLocale : public ::testing::TestWithParam<localecases::LocaleCase>
{
};

// The size fields and the margin take "." and "," alike; every number shown,
// in the fields and in the size list, has the locale's separator.
TEST_P(NewDialogLocale, DecimalFieldsTakeBothSeparatorsAndShowTheLocales)
{
    const localecases::LocaleCase &locale = GetParam();
    const localecases::LocaleScope scope(locale.locale());
    // Expected texts are written with '.' and passed through `shown` for the case's locale.
    const auto shown = [&locale](const char *text) { return localecases::shown(locale, text); };
    NewDialog t(CMeasureInfo::Inch);
    ASSERT_TRUE(t.open());
    t.choose(1, "Card");
    t.dialog.sizeCombo()->setCurrentIndex(1);
    EXPECT_EQ(
        t.sizeTexts(), QStringList({ shown("1.38"), shown("1.77"), shown("0.16"), shown("1.34") }));
    EXPECT_EQ(t.dialog.sizeCombo()->itemText(1),
        "35 x 45 mm  ( " + shown("1.38") + "inch x " + shown("1.77") + "inch )");

    // Both separators run on the same dialog, one after the other.
    for (const char *point : { ".", "," }) {
        SCOPED_TRACE(point);
        const auto typed = [point](const char *whole, const char *fraction) {
            return QString::fromLatin1(whole) + QLatin1String(point) + QLatin1String(fraction);
        };
        t.dialog.unitCombo()->setCurrentIndex(CMeasureInfo::Inch);
        // A different value is typed first, so the typed 1.5 is a change from a known value in
        // both passes.
        typeAndLeave(t.field(CNewSheetDlg::Width), "1");
        // 1.5 inch is 450 px, raised to 452, and 452/300 is shown as 1.51.
        typeAndLeave(t.field(CNewSheetDlg::Width), typed("1", "5"));
        EXPECT_EQ(t.field(CNewSheetDlg::Width)->text(), shown("1.51")); // 452 pixels
        typeAndLeave(t.dialog.marginEdit(), "1");
        typeAndLeave(t.dialog.marginEdit(), typed("1", "5"));
        EXPECT_EQ(t.dialog.marginEdit()->text(), shown("1.7"));

        // Millimetres are shown whole but may be typed with a fraction.
        t.dialog.unitCombo()->setCurrentIndex(CMeasureInfo::Millimetre);
        typeAndLeave(t.field(CNewSheetDlg::Width), "30");
        typeAndLeave(t.field(CNewSheetDlg::Width), typed("35", "5"));
        EXPECT_EQ(t.field(CNewSheetDlg::Width)->text(), "36"); // 419 pixels raised to 420
    }
    t.pressOk();
    ASSERT_TRUE(t.accepted());
    EXPECT_EQ(t.dialog.GetNewSheetInfo().GetCellWidth(), 420);
    // The margin last typed, 1.5 mm, ends up as 20 px, and the width as 420.
    EXPECT_EQ(t.dialog.GetNewSheetInfo().GetCutMargin(), 20);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, NewDialogLocale, ::testing::ValuesIn(localecases::kLocales), localecases::localeName);

TEST(CNewSheetDlgTest, WidthAndHeightAreLimitedToThePrintableArea)
{
    // 4x6: 1804 x 1200 printable; turned photos are limited the other way round.
    const struct
    {
        int rotation;
        const char *width;
        const char *height;
    } cases[] = { { 0, "1804", "1200" }, { 1, "1200", "1804" }, { 2, "1804", "1200" },
        { 3, "1200", "1804" } };
    // A fresh dialog per rotation. Indexes 1 and 3 swap the width and height limits.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rotation);
        NewDialog t(CMeasureInfo::Pixel);
        ASSERT_TRUE(t.open());
        t.choose(1, "Card");
        t.dialog.rotationCombo()->setCurrentIndex(c.rotation);
        // 9999 exceeds both limits, so each field shows its limit.
        typeAndLeave(t.field(CNewSheetDlg::Width), "9999");
        typeAndLeave(t.field(CNewSheetDlg::Height), "9999");
        EXPECT_EQ(t.field(CNewSheetDlg::Width)->text(), c.width);
        EXPECT_EQ(t.field(CNewSheetDlg::Height)->text(), c.height);
    }
}

TEST(CNewSheetDlgTest, GuidesFollowTheHeightAndOnePixelReadsAsTwo)
{
    NewDialog t(CMeasureInfo::Pixel);
    ASSERT_TRUE(t.open());
    t.choose(1, "Card");
    typeAndLeave(t.field(CNewSheetDlg::HeadLine), "50"); // no height yet: dropped
    EXPECT_EQ(t.field(CNewSheetDlg::HeadLine)->text(), "");
    typeAndLeave(t.field(CNewSheetDlg::Width), "1");
    typeAndLeave(t.field(CNewSheetDlg::Height), "500");
    typeAndLeave(t.field(CNewSheetDlg::FaceSize), "450");
    // Here 100 + 450 > 500, so the face size drops to 400.
    typeAndLeave(t.field(CNewSheetDlg::HeadLine), "100"); // the face size gives way
    EXPECT_EQ(t.sizeTexts(), QStringList({ "4", "500", "100", "400" }));
    typeAndLeave(t.field(CNewSheetDlg::Height), "300"); // both guides give way
    EXPECT_EQ(t.sizeTexts(), QStringList({ "4", "300", "0", "300" }));
}

TEST(CNewSheetDlgTest, NumberAboveTheLargestCountIsReplaced)
{
    NewDialog t;
    ASSERT_TRUE(t.open());
    t.choose(1, "Card");
    // 413 x 531 px on 1804 x 1200 fits 1804/413 → 4 columns and 1200/531 → 2 rows, so 8.
    t.dialog.sizeCombo()->setCurrentIndex(1); // 35 x 45 mm: 4 x 2 on 4x6
    EXPECT_EQ(t.dialog.numberEdit()->text(), "8");
    typeAndLeave(t.dialog.numberEdit(), "20");
    EXPECT_EQ(t.dialog.numberEdit()->text(), "8");

    // A smaller number stays, also when the largest count changes (turned: 3 x 2).
    typeAndLeave(t.dialog.numberEdit(), "5");
    // Turned, the cell is 531 x 413: 1804/531 → 3 columns and 1200/413 → 2 rows, so 6. That is
    // still at least 5, so 5 stays.
    t.dialog.rotationCombo()->setCurrentIndex(1);
    EXPECT_EQ(t.dialog.numberEdit()->text(), "5");
    t.pressOk();
    ASSERT_TRUE(t.accepted());
    EXPECT_EQ(t.dialog.GetNewSheetInfo().GetCount(), 5);
}

TEST(CNewSheetDlgTest, PassportSizeKeepsMarginAndRotationCustomSettingRestoresThem)
{
    NewDialog t;
    writeSettings(t.sample, { "Visa,600,600,75,357,12,1,4" });
    ASSERT_TRUE(t.open());
    // The list holds the free-size entry, one custom setting and seven built-in sizes.
    ASSERT_EQ(t.dialog.sizeCombo()->count(), 1 + 1 + 7);
    EXPECT_EQ(t.dialog.sizeCombo()->itemText(1), "Visa  ( 51mm x 51mm )");
    t.choose(2, "Card");
    typeAndLeave(t.dialog.marginEdit(), "1.5");
    EXPECT_EQ(t.dialog.marginEdit()->text(), "1.7"); // 18 pixels raised to 20
    t.dialog.rotationCombo()->setCurrentIndex(2);

    // A built-in size keeps the margin and rotation the operator chose, and sets the number to the
    // largest count.
    t.dialog.sizeCombo()->setCurrentIndex(2); // 35 x 45 mm
    EXPECT_EQ(t.sizeTexts(), QStringList({ "35", "45", "4", "34" }));
    EXPECT_EQ(t.dialog.marginEdit()->text(), "1.7");
    EXPECT_EQ(t.dialog.rotationCombo()->currentText(), "180");
    EXPECT_EQ(t.dialog.numberEdit()->text(), QString::number(t.dialog.GetMaxPhotoCount()));

    t.dialog.sizeCombo()->setCurrentIndex(1); // Visa
    EXPECT_EQ(t.sizeTexts(), QStringList({ "51", "51", "6", "30" }));
    EXPECT_EQ(t.dialog.marginEdit()->text(), "1.0");
    EXPECT_EQ(t.dialog.rotationCombo()->currentText(), "90");
    EXPECT_EQ(t.dialog.numberEdit()->text(), "4");
    t.pressOk();
    ASSERT_TRUE(t.accepted());
    const CNewSheetInfo &info = t.dialog.GetNewSheetInfo();
    EXPECT_EQ(info.GetCount(), 4);
    EXPECT_EQ(info.GetCutMargin(), 12);
    EXPECT_EQ(info.GetRotation(), 1);
    // The file's pixel values come out unchanged, not re-read from the rounded millimetre texts.
    EXPECT_EQ(info.GetHeadLine(), 75);
    EXPECT_EQ(info.GetFaceSize(), 357);
}

TEST(CNewSheetDlgTest, UnitSwitchRewritesTheFieldsAndTheSizeList)
{
    NewDialog t;
    ASSERT_TRUE(t.open());
    t.choose(1, "Card");
    t.dialog.sizeCombo()->setCurrentIndex(1);
    typeAndLeave(t.dialog.marginEdit(), "1");
    EXPECT_EQ(t.sizeTexts(), QStringList({ "35", "45", "4", "34" }));
    EXPECT_EQ(t.dialog.sizeCombo()->itemText(1), "35 x 45 mm  ( 35mm x 45mm )");

    // Switching the unit rewrites the four fields and every list label, and keeps the selected
    // entry.
    t.dialog.unitCombo()->setCurrentIndex(CMeasureInfo::Inch);
    EXPECT_EQ(t.sizeTexts(), QStringList({ "1.38", "1.77", "0.16", "1.34" }));
    EXPECT_EQ(t.dialog.sizeCombo()->itemText(1), "35 x 45 mm  ( 1.38inch x 1.77inch )");
    EXPECT_EQ(t.dialog.sizeCombo()->currentIndex(), 1);
    EXPECT_EQ(t.dialog.marginEdit()->text(), "1.0"); // always millimetres

    // In pixels: 35 x 45 mm is 413 x 531 with guides 47 and 402, and 2 x 2 inch is 600 x 600.
    t.dialog.unitCombo()->setCurrentIndex(CMeasureInfo::Pixel);
    EXPECT_EQ(t.sizeTexts(), QStringList({ "413", "531", "47", "402" }));
    EXPECT_EQ(t.dialog.sizeCombo()->itemText(2), "2 x 2 inch  ( 600pixel x 600pixel )");
    t.pressOk();
    ASSERT_TRUE(t.accepted());
    EXPECT_EQ(t.dialog.GetUnit(), CMeasureInfo::Pixel);
    // The cell keeps the entry's pixels, not a value re-read from the texts.
    EXPECT_EQ(t.dialog.GetNewSheetInfo().GetCellWidth(), 413);
    EXPECT_EQ(t.dialog.GetNewSheetInfo().GetCellHeight(), 531);
}

// Grids worked out by hand: cell = photo turned + 2 margins; rows by the
// largest leftover product; gap = leftover / (cells + 1), made even.
TEST(CNewSheetDlgTest, OkLaysPassportSizesOutOnTheSamplePapers)
{
    const struct
    {
        const char *label;
        int paper; // 0 3.5x5 (1528 x 1048), 1 4x6 (1804 x 1200), 2 5x7 (2098 x 1508)
        int sizeEntry; // 1 35x45 mm, 2 2x2 inch, 3 33x48 mm
        const char *margin;
        int rotation;
        const char *number; // empty: the largest count the dialog offers
        int count, rows, columns, gapX, gapY, cellWidth, cellHeight, cutMargin;
    } cases[] = {
        // 413 x 531: 4 x 2; leftover 152 x 138 -> gaps 30, 46.
        { "35x45 on 4x6", 1, 1, "", 0, "", 8, 2, 4, 30, 46, 413, 531, 0 },
        // 5 mm is 2 mm = 24 px: cell 461 x 579, 3 x 2; leftover 421 x 42 -> 105 -> 104, 14.
        { "35x45, 5 mm, on 4x6", 1, 1, "5", 0, "", 6, 2, 3, 104, 14, 413, 531, 24 },
        // 600 x 600: 2 x 1; leftover 328 x 448 -> 109 -> 108, 224.
        { "2x2 inch on 3.5x5", 0, 2, "", 0, "", 2, 1, 2, 108, 224, 600, 600, 0 },
        // Turned with 1 mm (12 px): cell 555 x 437, 3 x 3; leftover 433 x 197 -> 108, 49 -> 48.
        { "35x45 turned, 1 mm, on 5x7", 2, 1, "1", 1, "", 9, 3, 3, 108, 48, 531, 413, 12 },
        // 390 x 567, two asked: 1 row; leftover 748 x 481 -> 249 -> 248, 240.
        { "33x48, two, on 3.5x5", 0, 3, "", 0, "2", 2, 1, 2, 248, 240, 390, 567, 0 },
    };
    // A fresh dialog per case, so no choice carries over.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        NewDialog t;
        ASSERT_TRUE(t.open());
        t.choose(c.paper, "Card");
        t.dialog.sizeCombo()->setCurrentIndex(c.sizeEntry);
        // An empty margin or number leaves the dialog's own value.
        if (*c.margin)
            typeAndLeave(t.dialog.marginEdit(), c.margin);
        t.dialog.rotationCombo()->setCurrentIndex(c.rotation);
        if (*c.number)
            typeAndLeave(t.dialog.numberEdit(), c.number);
        t.pressOk();
        ASSERT_TRUE(t.accepted());
        const CNewSheetInfo &info = t.dialog.GetNewSheetInfo();
        EXPECT_EQ(info.GetPaperIndex(), c.paper);
        EXPECT_EQ(info.GetCount(), c.count);
        EXPECT_EQ(info.GetRows(), c.rows);
        EXPECT_EQ(info.GetColumns(), c.columns);
        EXPECT_EQ(info.GetGapX(), c.gapX);
        EXPECT_EQ(info.GetGapY(), c.gapY);
        EXPECT_EQ(info.GetCellWidth(), c.cellWidth);
        EXPECT_EQ(info.GetCellHeight(), c.cellHeight);
        EXPECT_EQ(info.GetCutMargin(), c.cutMargin);
        EXPECT_EQ(info.GetRotation(), c.rotation);
        EXPECT_EQ(info.GetIdPhoto(), 1);
        EXPECT_EQ(info.GetOneGroup(), 1);
    }
}

TEST(CNewSheetDlgTest, PortraitHasNoGuidesAndItsFaceSizeIsTheCellHeight)
{
    NewDialog t(CMeasureInfo::Pixel);
    ASSERT_TRUE(t.open());
    t.choose(1, "Family");
    // Portrait has no size list or head line. The two labels are looked up by their object names.
    t.chooseType(CNewSheetDlg::Portrait);
    EXPECT_FALSE(t.dialog.sizeCombo()->isEnabled());
    EXPECT_FALSE(t.field(CNewSheetDlg::HeadLine)->isEnabled());
    EXPECT_FALSE(t.dialog.findChild<QLabel *>("1068")->isEnabled());
    EXPECT_TRUE(t.dialog.findChild<QLabel *>("1067")->isEnabled());
    typeAndLeave(t.field(CNewSheetDlg::Width), "800");
    typeAndLeave(t.field(CNewSheetDlg::Height), "500");
    // Rotation 3 turns the 800 x 500 photo, giving a 500 x 800 cell.
    t.dialog.rotationCombo()->setCurrentIndex(3);
    EXPECT_FALSE(t.dialog.saveSettingButton()->isEnabled());
    t.pressOk();
    ASSERT_TRUE(t.accepted());
    const CNewSheetInfo &info = t.dialog.GetNewSheetInfo();
    EXPECT_EQ(info.GetIdPhoto(), 0);
    EXPECT_EQ(info.GetCellWidth(), 500);
    EXPECT_EQ(info.GetCellHeight(), 800);
    EXPECT_EQ(info.GetHeadLine(), 0);
    EXPECT_EQ(info.GetFaceSize(), 800);
    // Face size equals the cell height, 800, and the head line is 0.
    EXPECT_EQ(info.GetCount(), 3); // 500 x 800 cells: 3 x 1 on 1804 x 1200
}

// The name becomes a folder and a file name; text pasted into the field
// bypasses the key filter. OK refuses it and says why.
TEST(CNewSheetDlgTest, OkRefusesANameThatCannotBeAFileName)
{
    // The names include a path separator, a trailing dot, quotes and non-Latin letters. The
    // expected prompt comes from NameCheck for that name.
    for (const QString &name : { QStringLiteral("../x"), QStringLiteral("Studio."),
             QStringLiteral("'Summer'"), QStringLiteral("\u043b\u043e\u0433\u043e") }) {
        SCOPED_TRACE(name.toStdString());
        NewDialog t;
        ASSERT_TRUE(t.open());
        t.choose(0, "Studio");
        t.chooseType(CNewSheetDlg::FreeStyle);
        ASSERT_TRUE(t.dialog.okButton()->isEnabled());
        // `setText` skips the key filter, as a paste would.
        t.dialog.nameEdit()->setText(name); // pasted
        // Return triggers OK. The refused name keeps the dialog open, shows exactly one prompt and
        // puts focus back on the name.
        QTest::keyClick(t.dialog.nameEdit(), Qt::Key_Return);
        EXPECT_TRUE(t.dialog.isVisible());
        EXPECT_NE(t.dialog.result(), QDialog::Accepted);
        EXPECT_EQ(t.prompter.texts(), QStringList { NameCheck::message(NameCheck::check(name)) });
        EXPECT_TRUE(t.dialog.nameEdit()->hasFocus());
    }
}

TEST(CNewSheetDlgTest, PortraitNumberAboveTheLargestCountIsRefused)
{
    NewDialog t(CMeasureInfo::Pixel);
    ASSERT_TRUE(t.open());
    t.choose(0, "Family");
    t.chooseType(CNewSheetDlg::Portrait);
    typeAndLeave(t.field(CNewSheetDlg::Width), "600");
    typeAndLeave(t.field(CNewSheetDlg::Height), "600");
    // 600 x 600 on the 1528 x 1048 area fits 2 x 1, so the number is 2.
    EXPECT_EQ(t.dialog.numberEdit()->text(), "2");

    // Confirmed with Return without leaving the field: 9 would not fit.
    typeInto(t.dialog.numberEdit(), "9");
    QTest::keyClick(t.dialog.numberEdit(), Qt::Key_Return);
    EXPECT_TRUE(t.dialog.isVisible());
    EXPECT_FALSE(t.dialog.okButton()->isEnabled());

    // Leaving the field replaces 20 with the largest count, 2.
    typeAndLeave(t.dialog.numberEdit(), "20");
    EXPECT_EQ(t.dialog.numberEdit()->text(), "2");
    t.pressOk();
    ASSERT_TRUE(t.accepted());
    EXPECT_EQ(t.dialog.GetNewSheetInfo().GetCount(), 2);
    EXPECT_EQ(t.dialog.GetNewSheetInfo().GetColumns(), 2);
}

// A field shows its value rounded to the unit; reading that text back would
// move the value again, so OK reads only what the operator typed since.
TEST(CNewSheetDlgTest, OkDoesNotReadBackTheDialogsOwnText)
{
    // One printer is shared by both cases and outlives them.
    const auto printer = printerWith1800Width();
    const struct
    {
        int unit;
        const char *typed;
        const char *shown;
        int pixels;
    } cases[] = {
        { CMeasureInfo::Inch, "1.5", "1.51", 452 }, // 450 raised to 452; "1.51" would read 456
        { CMeasureInfo::Millimetre, "200", "152", 1800 }, // limited; "152" would read 1796
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        NewDialog t(c.unit, printer.get());
        ASSERT_TRUE(t.open());
        t.choose(0, "Family");
        t.chooseType(CNewSheetDlg::Portrait);
        // A small height is set first, so only the width is in question.
        typeAndLeave(t.field(CNewSheetDlg::Height), c.unit == CMeasureInfo::Inch ? "1" : "30");
        typeAndLeave(t.field(CNewSheetDlg::Width), c.typed);
        EXPECT_EQ(t.field(CNewSheetDlg::Width)->text(), c.shown);
        t.pressOk();
        ASSERT_TRUE(t.accepted());
        // The cell width is the typed value, 452 or 1800. It is not a re-read of "1.51" (456) or
        // "152" (1796).
        EXPECT_EQ(t.dialog.GetNewSheetInfo().GetCellWidth(), c.pixels);
    }
}

TEST(CNewSheetDlgTest, SaveIdPhotoSettingWritesTheTypedValuesAndSelectsTheSetting)
{
    NewDialog t(CMeasureInfo::Inch);
    ASSERT_TRUE(t.open());
    t.choose(1, "Card");
    typeAndLeave(t.field(CNewSheetDlg::Width), "1.5");
    typeAndLeave(t.field(CNewSheetDlg::Height), "2");
    typeAndLeave(t.field(CNewSheetDlg::HeadLine), "0.2");
    typeAndLeave(t.field(CNewSheetDlg::FaceSize), "1.2");
    typeAndLeave(t.dialog.marginEdit(), "1");
    t.dialog.rotationCombo()->setCurrentIndex(1);
    typeAndLeave(t.dialog.numberEdit(), "3");
    ASSERT_TRUE(t.dialog.saveSettingButton()->isEnabled());

    saveSettingAs(t, "Visa");
    // Saving asks for exactly one disk check, for kSettingDiskSpace bytes.
    EXPECT_EQ(t.diskChecks, QList<quint64>({ CNewSheetDlg::kSettingDiskSpace }));
    EXPECT_TRUE(t.prompter.messages().isEmpty());
    const QByteArray file = testfiles::readBytes(t.sample.settingsPath());
    // The file holds pixels, in the key order `writeSettings` also uses.
    EXPECT_TRUE(file.contains("[Visa]\r\nname=Visa\r\nwidth=452\r\nheight=600\r\nheadline=60\r\n"
                              "facesize=360\r\nmergin=12\r\nrotate=1\r\nnum=3\r\n"))
        << file.toStdString();
    // The new setting is selected at index 1, labelled in inches: 452/300 → 1.51.
    EXPECT_EQ(t.dialog.sizeCombo()->currentIndex(), 1);
    EXPECT_EQ(t.dialog.sizeCombo()->currentText(), "Visa  ( 1.51inch x 2.00inch )");

    // The setting in use is offered under its name; the same name asks first.
    t.prompter.queueAnswer(Prompter::Answer::Yes);
    onNextModal([](QWidget *modal) {
        auto *save = qobject_cast<CSaveIDPhotoSettingDlg *>(modal);
        ASSERT_NE(save, nullptr);
        // The save dialog is prefilled with the name of the setting in use.
        EXPECT_EQ(save->nameEdit()->text(), "Visa");
        QTest::mouseClick(save->saveButton(), Qt::LeftButton);
    });
    QTest::mouseClick(t.dialog.saveSettingButton(), Qt::LeftButton);
    EXPECT_EQ(
        t.prompter.texts(), QStringList({ "Visa\nAlready exists.\nDo you want to overwrite it?" }));
    // Overwriting leaves a single custom template.
    EXPECT_EQ(t.sample.entry->GetCustomTemplateInfo().GetCount(), 1);
}

TEST(CNewSheetDlgTest, SaveIdPhotoSettingFailures)
{
    const QString readOnly = "Failed to save. This file is read only.\r\nPlease change the "
                             "attribute or template name";
    const QString invalid = "Failed to open the file. Invalid format.";
    // Each case prepares the fixture before `open()` and lists the prompts it expects. The full
    // disk shows none.
    const struct
    {
        const char *label;
        std::function<void(NewDialog &)> prepare;
        QStringList messages;
    } cases[] = {
        { "read-only file",
            [](NewDialog &t) {
                writeSettings(t.sample, {});
                // Owner and user read bits only, so the file can't be written.
                QFile::setPermissions(t.sample.settingsPath(), QFile::ReadOwner | QFile::ReadUser);
            },
            { readOnly } },
        { "another printer's file",
            [](NewDialog &t) { writeSettings(t.sample, {}, QStringLiteral("Varnholt Lumo 62")); },
            { invalid } },
        { "full disk", [](NewDialog &t) { t.diskHasRoom = false; }, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        NewDialog t;
        c.prepare(t);
        ASSERT_TRUE(t.open());
        // The file bytes are taken after `open()` and must be unchanged after the failed save.
        const QByteArray before = testfiles::readBytes(t.sample.settingsPath());
        t.choose(1, "Card");
        t.dialog.sizeCombo()->setCurrentIndex(1);
        saveSettingAs(t, "Visa");
        EXPECT_EQ(t.prompter.texts(), c.messages);
        EXPECT_EQ(testfiles::readBytes(t.sample.settingsPath()), before);
        EXPECT_EQ(t.sample.entry->GetCustomTemplateInfo().GetCount(), 0);
        // No custom entry was added: only free size plus the seven built-in sizes.
        EXPECT_EQ(t.dialog.sizeCombo()->count(), 1 + 7);
    }
}

TEST(CNewSheetDlgTest, KeyboardAlone)
{
    NewDialog t;
    ASSERT_TRUE(t.open());
    // With no paper chosen, Down selects index 0. Tab order then runs paper, name, type button,
    // size list.
    t.dialog.paperCombo()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(t.dialog.paperCombo(), Qt::Key_Down);
    QTest::keyClick(t.dialog.paperCombo(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), t.dialog.nameEdit());
    QTest::keyClicks(t.dialog.nameEdit(), "Card");
    QTest::keyClick(t.dialog.nameEdit(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), t.dialog.typeButton(CNewSheetDlg::IdPhoto));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), t.dialog.sizeCombo());
    QTest::keyClick(t.dialog.sizeCombo(), Qt::Key_Down); // 35 x 45 mm
    // Return in the size list accepts the whole dialog.
    QTest::keyClick(t.dialog.sizeCombo(), Qt::Key_Return);
    ASSERT_TRUE(t.accepted());
    EXPECT_EQ(t.dialog.GetNewSheetInfo().GetPaperIndex(), 0);
    EXPECT_EQ(t.dialog.GetNewSheetInfo().GetCellWidth(), 413);
}
