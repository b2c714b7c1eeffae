/*
 * Tests the editor application's start-up, folder joining, disk checks and the commands its main
 * frame drives, all with scripted prompts, dialogs and fake volumes in place of the real ones.
 * InitInstance parses the three launcher arguments, loads the printer from the configuration and
 * reads the custom ID-photo settings below the joined ID-photo folder. Problems are reported
 * through the Prompter passed in or set with setPrompter. The command tests build a CMainFrame
 * after a successful start and attach it with the dialogs. Its New, Open, Save As and
 * recent-template actions then reach the application, which opens documents in the frame and keeps
 * the recent list in a settings file. setPrompter and setVolumes keep pointers, so these objects
 * must outlive their use by the application.
 */
#include "cmoselleditorapp.h"

#include "cchildframe.h"
#include "cidphotopaperinfo.h"
#include "cidphotoprtinfo.h"
#include "cmainframe.h"
#include "cmoselleditorview.h"
#include "cobjectarea.h"
#include "cpaperinfo.h"
#include "cprinterinfo.h"
#include "fakevolumes.h"
#include "scripteddialogs.h"
#include "scriptedprompter.h"
#include "tessmarkstrings.h"
#include "testfiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kPrinter = QStringLiteral("Varnholt Lumo 40");
const QString kConfig = QStringLiteral(SUITE_SAMPLE_CONFIG);

// The arguments Kavelo passes.
QStringList launcherArguments(
    const QString &printer, const QString &saveFolder, const QString &config = kConfig)
{
    // Each value follows its prefix directly with no separator, for example "/prt" + printer name
    // and "/save" + folder.
    return { "/prt" + printer, "/save" + saveFolder, "/cfg" + config };
}

TEST(CMosellEditorAppTest, SetFoldersJoinsWithOneSeparator)
{
    struct Case
    {
        const char *save;
        const char *printer;
        const char *idPhoto;
    } const cases[] = {
        { "/data/Photos/", "/PrinterA", "/data/Photos/PrinterA/IDPhoto/" },
        { "/data/Photos/", "PrinterA/", "/data/Photos/PrinterA/IDPhoto/" },
        { "/data/Photos/", "/PrinterA/", "/data/Photos/PrinterA/IDPhoto/" },
        { "/data/Photos", "PrinterA", "/data/Photos/PrinterA/IDPhoto/" },
        // Written on Windows.
        { "/data/Photos/", "\\PrinterA", "/data/Photos/PrinterA/IDPhoto/" },
        { "/data/Photos/", "Studio\\PrinterA\\", "/data/Photos/Studio/PrinterA/IDPhoto/" },
        { "/media/card/", "//PrinterA//", "/media/card/PrinterA/IDPhoto/" },
        // No printer folder: the ID-photo folder lies right in the save folder.
        { "/data/Photos/", "", "/data/Photos/IDPhoto/" },
        { "/data/Photos/", "\\", "/data/Photos/IDPhoto/" },
        // The root of a card.
        { "/", "Lumo40/", "/Lumo40/IDPhoto/" },
    };
    // SetFolders turns backslashes into slashes and joins save and printer with exactly one slash,
    // dropping repeated or trailing slashes around the printer part. It then appends "IDPhoto/".
    // For example, "/data/Photos" + "PrinterA" gives "/data/Photos/PrinterA/IDPhoto/". The save
    // folder itself is returned exactly as given.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.save) + " + " + c.printer);
        CMosellEditorApp app;
        app.SetFolders(c.save, c.printer);
        EXPECT_EQ(app.GetIdPhotoFolder(), c.idPhoto);
        EXPECT_EQ(app.GetSaveFolder(), c.save);
    }
}

TEST(CMosellEditorAppTest, RefusesWithoutAllThreeValues)
{
    // The cases are: no arguments, no "/prt", no "/cfg", an empty printer after "/prt", and an
    // upper-case "/PRT" that is not taken as the printer prefix. Each one is a missing value.
    const QStringList cases[] = {
        {},
        { "/save/tmp/", "/cfg" SUITE_SAMPLE_CONFIG },
        { "/prtVarnholt Lumo 40", "/save/tmp/" },
        { "/prt", "/save/tmp/", "/cfg" SUITE_SAMPLE_CONFIG },
        { "/PRTVarnholt Lumo 40", "/save/tmp/", "/cfg" SUITE_SAMPLE_CONFIG },
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        CMosellEditorApp app;
        ScriptedPrompter prompter;
        // Every refusal gives exactly one warning with the same fixed text and leaves no ID-photo
        // folder set.
        EXPECT_FALSE(app.InitInstance(arguments, prompter));
        ASSERT_EQ(prompter.messages().size(), 1);
        EXPECT_EQ(prompter.messages().first().icon, Prompter::Icon::Warning);
        EXPECT_EQ(prompter.texts().first(), "Please start from Kavelo utility.");
        EXPECT_TRUE(app.GetIdPhotoFolder().isEmpty());
    }
}

// A configuration that cannot be read, or lacks the printer: told with both
// names, and the start ends instead of working below a folder that is not there.
TEST(CMosellEditorAppTest, RefusesAPrinterTheConfigurationLacks)
{
    QTemporaryDir work;
    const QString broken = work.filePath("broken.xml");
    ASSERT_TRUE(testfiles::writeBytes(broken, "<Configuration><PrinterInfo>"));
    const struct
    {
        QString printer;
        QString config;
    } cases[] = {
        { "Varnholt Lumo 99", kConfig },
        { kPrinter, work.filePath("missing.xml") },
        { kPrinter, broken },
    };
    // An unknown printer, a configuration file that does not exist and one cut off mid-element all
    // give the same UnknownPrinter text, filled with the printer and configuration path. The start
    // fails with no printer and no folder.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.config.toStdString());
        CMosellEditorApp app;
        ScriptedPrompter prompter;
        EXPECT_FALSE(
            app.InitInstance(launcherArguments(c.printer, work.path(), c.config), prompter));
        ASSERT_EQ(prompter.messages().size(), 1);
        EXPECT_EQ(prompter.texts().first(),
            TessmarkStrings::sourceText(TessmarkStrings::UnknownPrinter).arg(c.printer, c.config));
        EXPECT_EQ(app.GetPrinter(), nullptr);
        EXPECT_TRUE(app.GetIdPhotoFolder().isEmpty());
    }
}

// A custom settings file too large to be one (here 2 MiB) is named at the
// start, which goes on without its settings.
TEST(CMosellEditorAppTest, StartNamesACustomSettingsFileTooLargeToRead)
{
    QTemporaryDir work;
    // A folder name holding "%1" and "%" is shown as it is.
    const QString save = work.filePath("save %1 100%");
    const QString path = save + "/Lumo40/IDPhoto/custom_id_setting.txt";
    ASSERT_TRUE(testfiles::writeBytes(
        path, "[printer]\r\nname=varnholt lumo 40\r\n" + QByteArray(2 * 1024 * 1024, ';')));
    CMosellEditorApp app;
    ScriptedPrompter prompter;
    // The start still succeeds. The only message names the file, which is neither read nor
    // changed.
    ASSERT_TRUE(app.InitInstance(launcherArguments(kPrinter, save), prompter));
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(prompter.texts().first(),
        "The custom settings file\n" + path
            + "\nis larger than 1048576 bytes, more than any settings file. It is neither read "
              "nor changed.");
}

TEST(CMosellEditorAppTest, StartsOnThePrinterWithItsFoldersAndCustomSettings)
{
    QTemporaryDir work;
    const QString save = work.filePath("save");
    const QString idPhoto = save + "/Lumo40/IDPhoto/";
    ASSERT_TRUE(testfiles::writeBytes(idPhoto + "custom_id_setting.txt",
        "[printer]\r\nname=varnholt lumo 40\r\ndpi=300\r\n"
        "[Visa]\r\nname=Visa\r\nwidth=600\r\nheight=600\r\nheadline=60\r\nfacesize=360\r\n"
        "mergin=8\r\nrotate=1\r\nnum=4\r\n"));

    CMosellEditorApp app;
    ScriptedPrompter prompter;
    ASSERT_TRUE(app.InitInstance(launcherArguments(kPrinter, save), prompter));
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(app.GetPrinterName(), kPrinter);
    // The save folder gains a trailing slash. The printer folder "Lumo40" comes from the
    // configuration, not from the printer's display name.
    EXPECT_EQ(app.GetSaveFolder(), save + "/");
    EXPECT_EQ(app.GetIdPhotoFolder(), idPhoto);
    ASSERT_NE(app.GetPrinter(), nullptr);
    EXPECT_EQ(app.GetPrinter()->GetName(), kPrinter);

    ASSERT_NE(app.FindPaperById(2), nullptr);
    EXPECT_EQ(app.FindPaperById(2)->GetSize(), "4x6");
    // Paper 5 belongs to another printer of the configuration, so lookups are limited to the
    // started printer's papers.
    EXPECT_EQ(app.FindPaperById(5), nullptr); // a paper of another printer
    ASSERT_NE(app.GetIdPhotoPaper(0), nullptr);
    EXPECT_EQ(app.GetIdPhotoPaper(0)->GetPixelSize(), "1568x1088");
    EXPECT_EQ(app.GetIdPhotoPaper(3), nullptr);
    EXPECT_EQ(app.GetTextAreaCount("4x6"), 2);
    EXPECT_EQ(app.GetTextAreaCount("8x10"), 0);
    ASSERT_NE(app.GetTextArea("4x6", 1), nullptr);
    EXPECT_EQ(app.GetTextArea("4x6", 1)->text, "Date");
    EXPECT_EQ(app.GetTextArea("4x6", 2), nullptr);

    ASSERT_NE(app.GetIdPhotoEntry(), nullptr);
    EXPECT_EQ(app.GetIdPhotoEntry()->GetPassportInfo().GetCount(), 7);
    const CIdPhotoCustomTemplateInfo &custom = app.GetIdPhotoEntry()->GetCustomTemplateInfo();
    EXPECT_EQ(custom.GetFilePath(), idPhoto + "custom_id_setting.txt");
    ASSERT_EQ(custom.GetCount(), 1);
    // The section stored as "Visa" is found as "VISA", so the lookup ignores case. The printer
    // name in the file is lower case too and still matches.
    ASSERT_NE(custom.FindByName("VISA"), nullptr);
    EXPECT_EQ(custom.FindByName("VISA")->GetNumber(), 4);
    EXPECT_TRUE(custom.FindByName("VISA")->IsCustom());
}

TEST(CMosellEditorAppTest, GetNewSheetInfoNeedsARecord)
{
    CMosellEditorApp app;
    // A null record is refused. A fresh application fills a given record with empty values,
    // overwriting the name "old".
    EXPECT_FALSE(app.GetNewSheetInfo(nullptr));
    CNewSheetInfo info;
    info.SetName("old");
    EXPECT_TRUE(app.GetNewSheetInfo(&info));
    EXPECT_EQ(info.GetName(), QString());
}

TEST(CMosellEditorAppTest, CheckDiskTellsWhyTheDriveCannotBeUsed)
{
    const QString folder = QStringLiteral("/studio/save/Lumo40/IDPhoto/");
    struct Case
    {
        const char *name;
        FakeVolumes::Volume volume;
        quint64 bytes;
        bool ok;
        QString message;
    } const cases[] = {
        { "room", { "/studio", false, false, 10241 }, 10240, true, {} },
        { "full", { "/studio", false, false, 10240 }, 10240, false,
            "The selected drive has no capacity." },
        { "optical", { "/studio", true, false, 1 << 30 }, 10240, false,
            "The selected drive isn't supported." },
        { "unmounted", { "/elsewhere", false, false, 1 << 30 }, 10240, false,
            "The selected drive isn't supported." },
        // The system's error is shown by the check itself, once.
        { "query fails", { "/studio", false, false, 0, EIO }, 10240, false,
            QString::fromLocal8Bit(strerror(EIO)) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeVolumes volumes;
        volumes.add(c.volume);
        ScriptedPrompter prompter;
        CMosellEditorApp app;
        app.setPrompter(&prompter);
        app.setVolumes(&volumes);
        app.SetFolders("/studio/save/", "Lumo40");
        ASSERT_EQ(app.GetIdPhotoFolder(), folder);
        // The ID-photo folder checked is the one SetFolders built. The prompter records the
        // check's messages, at most one per case.
        EXPECT_EQ(app.CheckDisk(c.bytes), c.ok);
        EXPECT_EQ(
            prompter.texts(), c.message.isEmpty() ? QStringList() : QStringList { c.message });
    }
}

// The application started on the sample configuration's first printer with a
// main window, scripted dialogs and a roomy fake volume under the save folder.
class AppCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One GiB free at the work folder lets CheckDisk pass for New, Open and Save As. The
        // prompter and volumes are set before InitInstance.
        volumes.add({ work.path(), false, false, quint64(1) << 30 });
        app.setPrompter(&prompter);
        app.setVolumes(&volumes);
        ASSERT_TRUE(app.InitInstance(launcherArguments(kPrinter, work.filePath("save")), prompter));
        // The frame is created after a successful start and attached before any action is
        // triggered, so its actions reach this application and the scripted dialogs.
        frame = std::make_unique<CMainFrame>(prompter, dialogs);
        app.attach(*frame, dialogs);
    }
    void TearDown() override
    {
        // Closing asks nothing of the scripted prompter: nothing was changed.
        frame.reset();
    }

    // The golden template where Tessmark keeps the templates of the 4x6 paper.
    QString placeGoldenTemplate()
    {
        const QString path = app.GetIdPhotoFolder() + "none/4x6/Passport/1844x1240/Passport.ini";
        EXPECT_TRUE(testfiles::writeBytes(
            path, testfiles::readBytes(testfiles::dataPath("templates/Passport.ini"))));
        return path;
    }

    QTemporaryDir work;
    FakeVolumes volumes;
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    CMosellEditorApp app;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(AppCommandTest, NewOpensTheDocumentOfTheDialogsRecordInItsUnit)
{
    CNewSheetInfo info;
    info.SetPaperIndex(1); // 4x6
    info.SetName("Wedding");
    // The dialog returns this record and unit 2.
    dialogs.newSheet = TemplateDialogs::NewSheet { info, 2 };
    const int unit = frame->GetUnit();

    frame->newAction()->trigger();

    // The dialog was asked with the frame's current unit and given the frame as parent. The
    // returned unit becomes the frame's, and the record is stored in the application.
    EXPECT_EQ(dialogs.newUnits, QList<int>({ unit }));
    EXPECT_EQ(dialogs.parents, QList<QWidget *>({ frame.get() }));
    EXPECT_EQ(frame->GetUnit(), 2);
    CNewSheetInfo stored;
    ASSERT_TRUE(app.GetNewSheetInfo(&stored));
    EXPECT_EQ(stored.GetName(), "Wedding");
    ASSERT_NE(frame->GetActiveView(), nullptr);
    const CMosellEditorDoc &document = frame->GetActiveView()->GetDocument();
    EXPECT_EQ(
        document.GetPathName(), app.GetIdPhotoFolder() + "none/4x6/Wedding/1844x1240/Wedding.ini");
    EXPECT_EQ(document.GetPaperSize(), QSize(1844, 1240));
    // The file-information boxes of the paper; a free-style sheet has no photos.
    EXPECT_EQ(document.GetAreaCount(CObjectArea::kTypeText), 2);
    EXPECT_TRUE(document.IsNeverSaved());
    EXPECT_TRUE(prompter.messages().isEmpty());
    // Cleared so that closing the frame in TearDown asks no save question of the scripted
    // prompter.
    frame->GetActiveView()->GetDocument().SetModifiedFlag(false);
}

TEST_F(AppCommandTest, NewStopsOnAFullDriveOrACancel)
{
    // The application keeps a pointer to this member, so assigning a new FakeVolumes changes what
    // its next disk check sees.
    volumes = FakeVolumes();
    volumes.add({ work.path(), false, false, 10240 });
    frame->newAction()->trigger();
    // With exactly 10240 bytes free, the disk check fails before the dialog, and the one message
    // is "no capacity".
    EXPECT_TRUE(dialogs.newUnits.isEmpty()); // the dialog never opened
    EXPECT_EQ(prompter.texts(), QStringList({ "The selected drive has no capacity." }));

    volumes = FakeVolumes();
    volumes.add({ work.path(), false, false, 10241 });
    // With room on the disk but no newSheet scripted, the dialog is cancelled. No view opens and
    // no second message is added.
    frame->newAction()->trigger(); // cancelled
    EXPECT_EQ(dialogs.newUnits.size(), 1);
    EXPECT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(frame->GetActiveView(), nullptr);
}

TEST_F(AppCommandTest, OpenShowsTheChosenTemplate)
{
    const QString path = placeGoldenTemplate();
    dialogs.openPath = path;
    frame->openAction()->trigger();

    EXPECT_TRUE(prompter.messages().isEmpty());
    ASSERT_NE(frame->GetActiveView(), nullptr);
    const CMosellEditorDoc &document = frame->GetActiveView()->GetDocument();
    EXPECT_EQ(document.GetPathName(), path);
    EXPECT_EQ(document.GetTitle(), "Passport");
    EXPECT_EQ(document.GetPaperSize(), QSize(1844, 1240));
    // Five image areas: two photos and three copies.
    EXPECT_EQ(document.GetAreaCount(CObjectArea::kTypeImage), 5); // two photos, three copies
    EXPECT_FALSE(document.IsModified());

    // The same template again: its window comes to the front, no second copy
    // whose save would overwrite the first one's changes.
    frame->openAction()->trigger();
    // Opening the same path again fronts the existing window instead of adding a second one.
    EXPECT_EQ(frame->documentWindows().size(), 1);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(AppCommandTest, OpenRefusesWhatItCannotShow)
{
    const QString folder = app.GetIdPhotoFolder() + "none/4x6/Broken/1844x1240/";
    QByteArray foreign = testfiles::readBytes(testfiles::dataPath("templates/Passport.ini"));
    foreign.replace("ribbon=2", "ribbon=5"); // 8x10: a paper of another printer
    QByteArray rotated = testfiles::readBytes(testfiles::dataPath("templates/Passport.ini"));
    rotated.replace("rot=0", "rot=4");
    // The message stays the one operators know; the details name the rule.
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString details;
    } cases[] = {
        { "damaged", QByteArray("[sheet]\r\nobject=1\r\n", 19),
            "[sheet] name \"\" differs from the file name \"Passport\"" },
        { "rotation", rotated, "[o0] rot 4 is not 0 to 3" },
        { "another printer's paper", foreign,
            "[sheet] ribbon 5 is no paper of printer \"Varnholt Lumo 40\"" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter told;
        app.setPrompter(&told);
        // Each case overwrites the same file, so the details always refer to the template name
        // "Passport".
        ASSERT_TRUE(testfiles::writeBytes(folder + "Passport.ini", c.bytes));
        dialogs.openPath = folder + "Passport.ini";
        frame->openAction()->trigger();
        // The main text stays the same for every cause. Only the details name the broken rule, and
        // no window opens.
        EXPECT_EQ(told.messages(),
            QList<ScriptedPrompter::Message>({ { Prompter::Kind::Warning, Prompter::Icon::Warning,
                "Failed to open the file. Invalid format.", c.details } }));
        EXPECT_TRUE(frame->documentWindows().isEmpty());
    }

    ScriptedPrompter told;
    app.setPrompter(&told);
    dialogs.openPath.reset(); // cancelled
    frame->openAction()->trigger();
    EXPECT_TRUE(told.messages().isEmpty());
    EXPECT_TRUE(frame->documentWindows().isEmpty());
    // told is local and dies with this test while the application keeps a pointer to it, so the
    // fixture's prompter is put back.
    app.setPrompter(&prompter);
}

TEST_F(AppCommandTest, AboutAndSaveAsGoThroughTheDialogs)
{
    emit frame->aboutRequested();
    // The About request goes to the dialogs and adds the frame as one parent.
    EXPECT_EQ(dialogs.aboutCalls, 1);

    // A document asks the dialog for its Save As path; a cancel gives none.
    const CMosellEditorDoc::Environment environment = app.MakeDocumentEnvironment();
    EXPECT_EQ(environment.printer, app.GetPrinter());
    EXPECT_EQ(environment.idPhotoConfig, &app.GetIdPhotoConfig());
    EXPECT_EQ(environment.idPhotoFolder, app.GetIdPhotoFolder());
    EXPECT_EQ(environment.saveRoot, app.GetSaveFolder());
    EXPECT_EQ(environment.prompter, &prompter);
    EXPECT_EQ(environment.volumes, &volumes);
    const QString proposed = app.GetIdPhotoFolder() + "none/4x6/A/1844x1240/A.ini";
    // With no saveAsPath scripted, the dialog is cancelled and the environment returns an empty
    // path.
    EXPECT_EQ(environment.askSavePath(proposed), QString());
    dialogs.saveAsPath = app.GetIdPhotoFolder() + "none/4x6/B/1844x1240/B.ini";
    EXPECT_EQ(environment.askSavePath(proposed), *dialogs.saveAsPath);
    EXPECT_EQ(dialogs.saveAsProposals, QStringList({ proposed, proposed }));
    // Three parents so far: the About dialog and the two Save As requests, each one on the frame.
    EXPECT_EQ(dialogs.parents, QList<QWidget *>({ frame.get(), frame.get(), frame.get() }));

    QString path = proposed;
    dialogs.saveAsPath.reset();
    // AskSaveAsName reports a cancel as false and leaves the path as it was.
    EXPECT_FALSE(app.AskSaveAsName(path));
    EXPECT_EQ(path, proposed);
}

// Templates reached through the File menu's recent list, kept in a settings
// file of the test's own.
class RecentTemplatesAppTest : public AppCommandTest
{
protected:
    void SetUp() override
    {
        AppCommandTest::SetUp();
        // The settings path is set after the fixture's start and attach. Every later change of the
        // list is written to this file, which a restarted application can read.
        app.setRecentSettingsPath(settings());
    }

    QString settings() const { return work.filePath("config/Varnholt/Kavelo/Tessmark.ini"); }
    // The golden template saved under another name (Windows-1252 in the file).
    QString placeTemplate(const QString &name)
    {
        const QString path
            = app.GetIdPhotoFolder() + "none/4x6/" + name + "/1844x1240/" + name + ".ini";
        QByteArray bytes = testfiles::readBytes(testfiles::dataPath("templates/Passport.ini"));
        // toLatin1 writes each accented character as one byte, as the file name field is kept.
        bytes.replace("name=Passport", "name=" + name.toLatin1());
        EXPECT_TRUE(testfiles::writeBytes(path, bytes));
        return path;
    }
    void open(const QString &path)
    {
        dialogs.openPath = path;
        frame->openAction()->trigger();
    }
    // The texts of the visible recent entries.
    static QStringList recentTexts(const CMainFrame &window)
    {
        QStringList texts;
        // Only visible actions count. The frame keeps a fixed set of recent actions and hides the
        // unused ones.
        for (const QAction *action : window.recentActions())
            if (action->isVisible())
                texts.append(action->text());
        return texts;
    }
};

TEST_F(RecentTemplatesAppTest, TheListOutlivesTheMainFrame)
{
    EXPECT_TRUE(recentTexts(*frame).isEmpty());
    EXPECT_TRUE(frame->noRecentAction()->isVisible());
    // A name an older program may have written: a blank and accents.
    const QString anna = placeTemplate("Café Müller");
    const QString ben = placeTemplate("Ben");
    open(anna);
    open(ben);
    // Newest first, each entry as "&N name (paper size)", with the number giving the menu key.
    EXPECT_EQ(recentTexts(*frame), QStringList({ "&1 Ben (4x6)", "&2 Café Müller (4x6)" }));
    EXPECT_FALSE(frame->noRecentAction()->isVisible());
    frame.reset();

    // The program started again.
    CMosellEditorApp again;
    again.setPrompter(&prompter);
    again.setVolumes(&volumes);
    // A second application on the same arguments and settings path shows the same list in a new
    // window.
    ASSERT_TRUE(again.InitInstance(launcherArguments(kPrinter, work.filePath("save")), prompter));
    again.setRecentSettingsPath(settings());
    CMainFrame window(prompter, dialogs);
    again.attach(window, dialogs);
    EXPECT_EQ(recentTexts(window), QStringList({ "&1 Ben (4x6)", "&2 Café Müller (4x6)" }));
    EXPECT_FALSE(window.noRecentAction()->isVisible());

    // Chosen from the menu: opened, and on top of the list.
    window.recentActions().at(1)->trigger();
    ASSERT_NE(window.GetActiveView(), nullptr);
    EXPECT_EQ(window.GetActiveView()->GetDocument().GetPathName(), anna);
    EXPECT_EQ(recentTexts(window), QStringList({ "&1 Café Müller (4x6)", "&2 Ben (4x6)" }));
    // Chosen again: the open window comes to the front, no second one.
    window.recentActions().at(0)->trigger();
    EXPECT_EQ(window.documentWindows().size(), 1);
    // Recent entries open without the Open dialog, so only the two earlier opens count.
    EXPECT_EQ(dialogs.openCalls, 2); // the two opens before the restart
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(RecentTemplatesAppTest, KeepsFourAndMovesAReopenedOneToTheTop)
{
    // Five templates opened: the list keeps the four newest and drops Anna.
    for (const char *name : { "Anna", "Ben", "Carl", "Dora", "Tom&Jerry" })
        open(placeTemplate(name));
    // An ampersand of a name is shown, not taken as the entry's key.
    EXPECT_EQ(recentTexts(*frame),
        QStringList({ "&1 Tom&&Jerry (4x6)", "&2 Dora (4x6)", "&3 Carl (4x6)", "&4 Ben (4x6)" }));
    // Opening Carl again adds no window (there are still five) but moves Carl to the top.
    open(placeTemplate("Carl")); // already open: brought to the front
    EXPECT_EQ(recentTexts(*frame),
        QStringList({ "&1 Carl (4x6)", "&2 Tom&&Jerry (4x6)", "&3 Dora (4x6)", "&4 Ben (4x6)" }));
    EXPECT_EQ(frame->documentWindows().size(), 5);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// A template saved under a new name is the most recent one.
TEST_F(RecentTemplatesAppTest, SaveAsPutsTheNewNameOnTop)
{
    open(placeTemplate("Anna"));
    dialogs.saveAsPath = app.GetIdPhotoFolder() + "none/4x6/Carl/1844x1240/Carl.ini";
    frame->saveAsAction()->trigger();
    ASSERT_TRUE(QFile::exists(*dialogs.saveAsPath));
    EXPECT_EQ(recentTexts(*frame), QStringList({ "&1 Carl (4x6)", "&2 Anna (4x6)" }));
    // The action's data holds the full path of the new file, which is what triggering it opens.
    EXPECT_EQ(frame->recentActions().first()->data().toString(), *dialogs.saveAsPath);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// A template deleted, or on a card taken out, is dropped with a message; a
// template that is there but damaged is refused as File > Open refuses it.
TEST_F(RecentTemplatesAppTest, AGoneTemplateIsDroppedWithAMessage)
{
    const QString anna = placeTemplate("Anna");
    const QString ben = placeTemplate("Ben");
    open(anna);
    open(ben);
    frame->closeAction()->trigger();
    frame->closeAction()->trigger();
    ASSERT_TRUE(frame->documentWindows().isEmpty());

    ASSERT_TRUE(QFile::remove(anna));
    // Ben was opened last, so index 1 is Anna. Its missing file gives one warning with the name
    // and path and no details, and it is dropped from the menu and from the settings file.
    frame->recentActions().at(1)->trigger();
    EXPECT_EQ(prompter.messages(),
        QList<ScriptedPrompter::Message>({ { Prompter::Kind::Warning, Prompter::Icon::Warning,
            "The template Anna is no longer there:\n" + anna
                + "\nIt may have been deleted or moved, or its card taken out. It is removed "
                  "from the list of recent templates.",
            {} } }));
    EXPECT_TRUE(frame->documentWindows().isEmpty());
    EXPECT_EQ(recentTexts(*frame), QStringList({ "&1 Ben (4x6)" }));
    RecentTemplates stored(settings());
    stored.load();
    EXPECT_EQ(stored.paths(), QStringList({ ben }));

    // The whole card gone: the last entry goes too.
    ASSERT_TRUE(QDir(work.filePath("save")).removeRecursively());
    // With the whole save folder gone, Ben is dropped the same way, leaving only the "no recent"
    // action shown.
    frame->recentActions().at(0)->trigger();
    EXPECT_EQ(prompter.messages().size(), 2);
    EXPECT_TRUE(recentTexts(*frame).isEmpty());
    EXPECT_TRUE(frame->noRecentAction()->isVisible());
}

TEST_F(RecentTemplatesAppTest, ADamagedTemplateIsRefusedAndStaysListed)
{
    const QString anna = placeTemplate("Anna");
    open(anna);
    frame->closeAction()->trigger();
    // The file is still there but damaged, so it is refused with the Open message and kept in the
    // list.
    ASSERT_TRUE(testfiles::writeBytes(anna, "[sheet]\r\nobject=1\r\n"));
    frame->recentActions().at(0)->trigger();
    ASSERT_EQ(prompter.texts(), QStringList({ "Failed to open the file. Invalid format." }));
    EXPECT_TRUE(frame->documentWindows().isEmpty());
    EXPECT_EQ(recentTexts(*frame), QStringList({ "&1 Anna (4x6)" }));
}

} // namespace
