#include "clitestutil.h"

#include "cfilenameedit.h"
#include "climitededit.h"
#include "cmeasureinfo.h"
#include "cnewsheetdlg.h"
#include "cpaperinfo.h"
#include "cprinterinfo.h"
#include "dialogtestutil.h"
#include "scriptedprompter.h"
#include "testfiles.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace clifixture;

// A printer of the tests' own: 320 dpi, the printable area of its paper
// starts at (21, 21) and is 1760 x 1200.
const Workspace kOddOffsets { testfiles::dataPath(QStringLiteral("config/odd-offsets/config.xml")),
    QStringLiteral("Odd Offsets 320"), QStringLiteral("Odd320/") };

// The same values typed into Tessmark's New dialog and given to new-template.
struct TypedSheet
{
    const char *name;
    int unit;
    int type;
    QStringList sizes; // width, height, head line, face size; empty: not typed
    QString margin;
    int rotation;
    QString number; // empty: the largest count
    QStringList arguments;
    Workspace workspace = kSample;
    int count = 0; // the number the dialog's record holds; 0: not looked at
};

// Index of the paper of that size in the printer's list.
int paperIndexOf(const CPrinterInfo &printer, const QString &size)
{
    for (int index = 0; index < printer.GetPaperCount(); ++index) {
        if (printer.GetPaper(index)->GetSize() == size)
            return index;
    }
    return -1;
}

class CliAndNewDialog : public ::testing::TestWithParam<TypedSheet>
{
};

// The dialog's record, saved through the document, and the command line's
// template are the same files.
TEST_P(CliAndNewDialog, MakeTheSameTemplate)
{
    const TypedSheet &c = GetParam();
    dialogtest::SamplePrinter sample(c.workspace.printer, c.workspace.config);
    ASSERT_TRUE(sample.printer);
    ScriptedPrompter prompter;
    CNewSheetDlg dialog(prompter);
    dialog.SetPrinter(sample.printer);
    dialog.SetIdPhotoEntry(sample.entry);
    dialog.SetUnit(c.unit);
    dialog.initialize();
    ASSERT_TRUE(dialogtest::showActive(dialog));
    dialog.paperCombo()->setCurrentIndex(paperIndexOf(*sample.printer, kPaper));
    dialogtest::typeAndLeave(dialog.nameEdit(), QStringLiteral("Typed"));
    QRadioButton *type = dialog.typeButton(c.type);
    QTest::mouseClick(type, Qt::LeftButton, {}, QPoint(8, type->height() / 2));
    dialog.rotationCombo()->setCurrentIndex(c.rotation);
    for (int field = 0; field < c.sizes.size(); ++field) {
        if (!c.sizes.at(field).isEmpty())
            dialogtest::typeAndLeave(
                dialog.sizeEdit(CNewSheetDlg::SizeField(field)), c.sizes.at(field));
    }
    dialogtest::typeAndLeave(dialog.marginEdit(), c.margin);
    if (!c.number.isEmpty())
        dialogtest::typeAndLeave(dialog.numberEdit(), c.number);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    if (c.count != 0) {
        EXPECT_EQ(dialog.GetNewSheetInfo().GetCount(), c.count);
    }

    QTemporaryDir byDialog;
    QTemporaryDir byCli;
    ASSERT_TRUE(byDialog.isValid() && byCli.isValid());
    QString error;
    ASSERT_TRUE(saveThroughDocument(byDialog.path(), dialog.GetNewSheetInfo(), error, c.workspace))
        << error.toStdString();
    const CliRun run
        = runCli(QStringList { "new-template" } + workspaceArguments(byCli.path(), c.workspace)
            + QStringList { "--paper", kPaper, "--name", "Typed" } + c.arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto made = filesBelow(byCli.path());
    EXPECT_EQ(made.size(), 2);
    EXPECT_EQ(made, filesBelow(byDialog.path()));
}

INSTANTIATE_TEST_SUITE_P(Cli, CliAndNewDialog,
    ::testing::Values(TypedSheet { "IdPhotoInMillimetresTurned", CMeasureInfo::Millimetre,
                          CNewSheetDlg::IdPhoto, { "35", "45", "4", "34" }, "1", 1, "",
                          { "--size", "35x45", "--head", "4", "--face", "34", "--margin", "1",
                              "--rotate", "90" } },
        TypedSheet { "PortraitInInches", CMeasureInfo::Inch, CNewSheetDlg::Portrait, { "2", "3" },
            "0.5", 0, "2",
            { "--portrait", "--unit", "inch", "--size", "2x3", "--margin", "0.5", "--count",
                "2" } },
        TypedSheet { "IdPhotoInPixelsWithGuidesCut", CMeasureInfo::Pixel, CNewSheetDlg::IdPhoto,
            { "401", "500", "300", "300" }, "0", 2, "3",
            { "--unit", "pixel", "--size", "401x500", "--head", "300", "--face", "300", "--rotate",
                "180", "--count", "3" } },
        // 33 x 42 mm at 320 dpi with a 1 mm margin: 440 x 556 cells, 4 x 2 of them.
        TypedSheet { "IdPhotoInMillimetresOnOddOffsets", CMeasureInfo::Millimetre,
            CNewSheetDlg::IdPhoto, { "33", "42", "4", "31" }, "1", 0, "",
            { "--size", "33x42", "--head", "4", "--face", "31", "--margin", "1" }, kOddOffsets,
            8 }),
    [](const auto &info) { return std::string(info.param.name); });

QByteArray settingsFile(const Workspace &workspace, int dpi, const QByteArray &section)
{
    return "[printer]\r\nname=" + workspace.printer.toUtf8() + "\r\ndpi=" + QByteArray::number(dpi)
        + "\r\n" + section;
}

// A passport size or custom setting chosen in the dialog's size list and
// given to new-template with --passport.
struct PresetSheet
{
    const char *name;
    Workspace workspace;
    QByteArray settings; // custom_id_setting.txt; empty: none
    int paperIndex;
    QString paper;
    int entry; // in the size list; the custom settings come first
    QString passport;
    QString margin; // typed after the choice; empty: as the choice leaves it
    int count; // the number the dialog's record holds
    QByteArray firstPhoto = {}; // the first photo's viewport line; empty: not looked at
};

void PrintTo(const PresetSheet &sheet, std::ostream *os)
{
    *os << sheet.name;
}

class CliAndNewDialogPreset : public ::testing::TestWithParam<PresetSheet>
{
};

// A custom setting brings its cut margin, rotation and number of photos to
// both, a passport size its size; the two make the same files.
TEST_P(CliAndNewDialogPreset, MakeTheSameTemplate)
{
    const PresetSheet &c = GetParam();
    dialogtest::SamplePrinter sample(c.workspace.printer, c.workspace.config);
    ASSERT_TRUE(sample.printer);
    if (!c.settings.isEmpty()) {
        ASSERT_TRUE(testfiles::writeBytes(sample.settingsPath(), c.settings));
    }
    ScriptedPrompter prompter;
    CNewSheetDlg dialog(prompter);
    dialog.SetPrinter(sample.printer);
    dialog.SetIdPhotoEntry(sample.entry);
    dialog.initialize();
    ASSERT_TRUE(dialogtest::showActive(dialog));
    dialog.paperCombo()->setCurrentIndex(c.paperIndex);
    dialogtest::typeAndLeave(dialog.nameEdit(), QStringLiteral("Preset"));
    dialog.sizeCombo()->setCurrentIndex(c.entry);
    if (!c.margin.isEmpty())
        dialogtest::typeAndLeave(dialog.marginEdit(), c.margin);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetNewSheetInfo().GetCount(), c.count);

    QString error;
    ASSERT_TRUE(
        saveThroughDocument(sample.saveDir.path(), dialog.GetNewSheetInfo(), error, c.workspace))
        << error.toStdString();
    QTemporaryDir byCli;
    ASSERT_TRUE(byCli.isValid());
    if (!c.settings.isEmpty()) {
        ASSERT_TRUE(testfiles::writeBytes(
            byCli.filePath(c.workspace.printerFolder + "IDPhoto/custom_id_setting.txt"),
            c.settings));
    }
    QStringList arguments = QStringList { "new-template" }
        + workspaceArguments(byCli.path(), c.workspace)
        + QStringList { "--paper", c.paper, "--name", "Preset", "--passport", c.passport };
    if (!c.margin.isEmpty())
        arguments << "--margin" << c.margin;
    const CliRun run = runCli(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto made = filesBelow(byCli.path());
    EXPECT_EQ(made.size(), c.settings.isEmpty() ? 2 : 3);
    EXPECT_EQ(made, filesBelow(sample.saveDir.path()));
    if (!c.firstPhoto.isEmpty()) {
        const QByteArray ini = made.value(QDir(byCli.path()).relativeFilePath(run.out.trimmed()));
        EXPECT_TRUE(ini.contains("[o0]\r\n") && ini.contains("\r\n" + c.firstPhoto + "\r\n"))
            << ini.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, CliAndNewDialogPreset,
    ::testing::Values(PresetSheet { "CustomSetting", kSample,
                          settingsFile(kSample, 300,
                              "[Visa]\r\nname=Visa\r\nwidth=600\r\nheight=600\r\nheadline=75\r\n"
                              "facesize=357\r\nmergin=12\r\nrotate=1\r\nnum=4\r\n"),
                          2, "5x7", 1, "Visa", "", 4 },
        // 10 pixels is kept as 12 by the sheet: both lay the grid out with 12.
        PresetSheet { "CustomSettingMarginOffTheStepOfFour", kSample,
            settingsFile(kSample, 300,
                "[Visa]\r\nname=Visa\r\nwidth=600\r\nheight=600\r\nheadline=75\r\n"
                "facesize=357\r\nmergin=10\r\nrotate=1\r\nnum=4\r\n"),
            2, "5x7", 1, "visa", "", 4 },
        PresetSheet { "PassportSize", kSample, {}, 1, "4x6", 1, "35 x 45 mm", "1", 8 },
        // 440 x 556 cells: 4 x 2 on the 1760 x 1200 area at (21, 21).
        // The first column moves from x = 21 to 20 as every area's left edge is made even.
        PresetSheet { "PassportSizeOnOddOffsets", kOddOffsets, {}, 0, "4x6", 1, "35 x 44 mm", "", 8,
            "viewport=20,48,440,556" },
        PresetSheet { "CustomSettingOnOddOffsets", kOddOffsets,
            settingsFile(kOddOffsets, 320,
                "[Odd]\r\nname=Odd\r\nwidth=416\r\nheight=532\r\nheadline=48\r\n"
                "facesize=400\r\nmergin=10\r\nrotate=0\r\nnum=8\r\n"),
            0, "4x6", 1, "Odd", "", 8, "viewport=20,48,440,556" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
