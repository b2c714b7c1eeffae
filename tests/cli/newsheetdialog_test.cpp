#include "clitestutil.h"

#include "cfilenameedit.h"
#include "climitededit.h"
#include "cmeasureinfo.h"
#include "cnewsheetdlg.h"
#include "dialogtestutil.h"
#include "scriptedprompter.h"
#include "testfiles.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace clifixture;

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
};

class CliAndNewDialog : public ::testing::TestWithParam<TypedSheet>
{
};

// The dialog's record, saved through the document, and the command line's
// template are the same files.
TEST_P(CliAndNewDialog, MakeTheSameTemplate)
{
    const TypedSheet &c = GetParam();
    dialogtest::SamplePrinter sample;
    ScriptedPrompter prompter;
    CNewSheetDlg dialog(prompter);
    dialog.SetPrinter(sample.printer);
    dialog.SetIdPhotoEntry(sample.entry);
    dialog.SetUnit(c.unit);
    dialog.initialize();
    ASSERT_TRUE(dialogtest::showActive(dialog));
    dialog.paperCombo()->setCurrentIndex(1); // 4x6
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

    QTemporaryDir byDialog;
    QTemporaryDir byCli;
    ASSERT_TRUE(byDialog.isValid() && byCli.isValid());
    QString error;
    ASSERT_TRUE(saveThroughDocument(byDialog.path(), dialog.GetNewSheetInfo(), error))
        << error.toStdString();
    const CliRun run = runCli(QStringList { "new-template" } + workspaceArguments(byCli.path())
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
                "180", "--count", "3" } }),
    [](const auto &info) { return std::string(info.param.name); });

// A custom setting brings its cut margin, rotation and number of photos to
// both: the dialog's list entry and --passport with its name.
TEST(CliAndNewDialogSetting, MakeTheSameTemplateFromACustomSetting)
{
    const QByteArray setting = "[printer]\r\nname=Varnholt Lumo 40\r\ndpi=300\r\n[Visa]\r\n"
                               "name=Visa\r\nwidth=600\r\nheight=600\r\nheadline=75\r\n"
                               "facesize=357\r\nmergin=12\r\nrotate=1\r\nnum=4\r\n";
    dialogtest::SamplePrinter sample;
    ASSERT_TRUE(testfiles::writeBytes(sample.settingsPath(), setting));
    ScriptedPrompter prompter;
    CNewSheetDlg dialog(prompter);
    dialog.SetPrinter(sample.printer);
    dialog.SetIdPhotoEntry(sample.entry);
    dialog.initialize();
    ASSERT_TRUE(dialogtest::showActive(dialog));
    dialog.paperCombo()->setCurrentIndex(2); // 5x7
    dialogtest::typeAndLeave(dialog.nameEdit(), QStringLiteral("Visa4"));
    dialog.sizeCombo()->setCurrentIndex(1); // the custom setting comes first
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialog.GetNewSheetInfo().GetCount(), 4);

    QString error;
    ASSERT_TRUE(saveThroughDocument(sample.saveDir.path(), dialog.GetNewSheetInfo(), error))
        << error.toStdString();
    QTemporaryDir byCli;
    ASSERT_TRUE(byCli.isValid());
    ASSERT_TRUE(
        testfiles::writeBytes(byCli.filePath("Lumo40/IDPhoto/custom_id_setting.txt"), setting));
    const CliRun run = runCli(QStringList { "new-template" } + workspaceArguments(byCli.path())
        + QStringList { "--paper", "5x7", "--name", "Visa4", "--passport", "Visa" });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto made = filesBelow(byCli.path());
    EXPECT_EQ(made.size(), 3);
    EXPECT_EQ(made, filesBelow(sample.saveDir.path()));
}

} // namespace
