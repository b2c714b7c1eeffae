/*
 * Tests that StandardTemplateDialogs runs each template dialog against the state of a started
 * program: its printer, its ID-photo folder, its save drive and its prompter. StartedApp starts
 * the program with a printer, save folder and configuration on the command line, plus a fake
 * volume reporting a given free space. Because the dialogs are modal, onNextModal queues the
 * operator's actions before each run call. Those actions execute once the dialog's own event loop
 * is running, and the run call then returns the dialog's outcome.
 */
#include "cfilenameedit.h"
#include "cmoselleditorapp.h"
#include "cnewsheetdlg.h"
#include "copendlg.h"
#include "copenpassportdlg.h"
#include "csaveasdlg.h"
#include "csaveidphotosettingdlg.h"
#include "dialogtestutil.h"
#include "fakevolumes.h"
#include "scriptedprompter.h"
#include "standardtemplatedialogs.h"
#include "testfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace dialogtest;

namespace {

// Tessmark started as Kavelo starts it, on a save folder whose drive has
// `freeBytes` free.
struct StartedApp
{
    // The fake root volume reports freeBytes free, so the disk check on saving a custom setting
    // reads this value.
    explicit StartedApp(quint64 freeBytes)
    {
        volumes.add({ QStringLiteral("/"), false, false, freeBytes, 0 });
        app.setVolumes(&volumes);
        app.setPrompter(&prompter);
        // Each argument joins a switch and its value: the printer's name after /prt, the temporary
        // save folder after /save and the sample configuration after /cfg.
        ok = app.InitInstance({ QStringLiteral("/prtVarnholt Lumo 40"), "/save" + save.path(),
                                  QStringLiteral("/cfg" SUITE_SAMPLE_CONFIG) },
            prompter);
    }
    // The destructor body runs before any member is destroyed, so the app drops its pointer to
    // prompter before either of them goes.
    ~StartedApp() { app.setPrompter(nullptr); }

    QTemporaryDir save;
    FakeVolumes volumes;
    ScriptedPrompter prompter;
    CMosellEditorApp app;
    bool ok = false;
};

// Runs `answer` on the modal dialog that the next call opens, once it has the keyboard.
template <typename Dialog> void onNextModal(std::function<void(Dialog &)> answer)
{
    // A zero-delay timer fires only once an event loop runs. Here that is the modal dialog's own
    // loop, started by the run call, so activeModalWidget() is then that dialog.
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, 5000));
        answer(*dialog);
    });
}

} // namespace

TEST(StandardTemplateDialogsTest, NewRunsOnTheProgramsPrinterAndChecksItsDisk)
{
    StartedApp started(50000); // less than a custom setting needs
    ASSERT_TRUE(started.ok);
    StandardTemplateDialogs dialogs(started.app, started.prompter);

    onNextModal<CNewSheetDlg>([](CNewSheetDlg &dialog) {
        EXPECT_EQ(dialog.paperCombo()->count(), 3);
        dialog.paperCombo()->setCurrentIndex(1);
        typeAndLeave(dialog.nameEdit(), "Card");
        EXPECT_EQ(dialog.unitCombo()->currentText(), "inch");
        dialog.sizeCombo()->setCurrentIndex(1);
        // Queued from inside the first answer, so it fires on the Save settings dialog that the
        // button opens while the sheet dialog stays open.
        onNextModal<CSaveIDPhotoSettingDlg>([](CSaveIDPhotoSettingDlg &save) {
            typeInto(save.nameEdit(), "Visa");
            QTest::keyClick(save.nameEdit(), Qt::Key_Return);
        });
        QTest::mouseClick(dialog.saveSettingButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    // runNew's second argument is the unit the dialog opens in; 1 appears as inch here.
    const std::optional<TemplateDialogs::NewSheet> sheet = dialogs.runNew(nullptr, 1);
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->unit, 1);
    EXPECT_EQ(sheet->info.GetPaperIndex(), 1);
    EXPECT_EQ(sheet->info.GetCount(), 8);
    // The 50000 free bytes fail the disk check, so the setting is not written. The sheet dialog
    // still accepts.
    EXPECT_EQ(started.prompter.texts(), QStringList({ "The selected drive has no capacity." }));
    EXPECT_FALSE(QFileInfo::exists(started.app.GetIdPhotoFolder() + "custom_id_setting.txt"));

    // Escape cancels.
    onNextModal<CNewSheetDlg>(
        [](CNewSheetDlg &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(dialogs.runNew(nullptr, 0).has_value());
}

TEST(StandardTemplateDialogsTest, OpenSaveAsAndPassportSizesUseTheProgramsFolderAndEntry)
{
    StartedApp started(quint64(1) << 30);
    ASSERT_TRUE(started.ok);
    StandardTemplateDialogs dialogs(started.app, started.prompter);
    const QString card = started.app.GetIdPhotoFolder() + "none/4x6/Card/1844x1240/Card.ini";
    ASSERT_TRUE(testfiles::writeBytes(card, "[sheet]\r\n"));

    onNextModal<COpenDlg>([](COpenDlg &dialog) {
        // Size index 1 lists the Card template written above, the only one in that folder.
        dialog.sizeCombo()->setCurrentIndex(1);
        ASSERT_EQ(dialog.templateList()->topLevelItemCount(), 1);
        dialog.templateList()->topLevelItem(0)->setSelected(true);
        QTest::keyClick(dialog.templateList(), Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.runOpen(nullptr), card);

    onNextModal<CSaveAsDlg>([](CSaveAsDlg &dialog) {
        QTest::keyClicks(dialog.nameEdit(), "Card2");
        QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
    });
    // The Save As dialog starts from card, so only the name parts change.
    EXPECT_EQ(dialogs.runSaveAs(nullptr, card),
        started.app.GetIdPhotoFolder() + "none/4x6/Card2/1844x1240/Card2.ini");

    onNextModal<COpenPassportDlg>([](COpenPassportDlg &dialog) {
        // In unit 1 the first row, 35 x 45 mm, reads 1.38 x 1.77 inch.
        EXPECT_EQ(dialog.sizeList()->topLevelItem(0)->text(1), "1.38 x 1.77 inch");
        dialog.sizeList()->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    const std::optional<CIdPhotoPassportTemplate> size = dialogs.runPassportSize(nullptr, 1);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->GetName(), "35 x 45 mm");

    EXPECT_EQ(
        StandardTemplateDialogs::logoFileFilter(), "Picture Files (*.bmp *.jpg *.jpeg *.jpe)");
    // None of the runs told the operator anything.
    EXPECT_TRUE(started.prompter.messages().isEmpty());
}
