/*
 * Tests how CParvaneApp starts. InitInstance takes /prt, /save and /cfg arguments and reports any
 * problem through a ScriptedPrompter. From those arguments it builds the package and ID-photo
 * folders under the save folder, selects the current printer and reads its application mode.
 * acquireInstance keeps a second instance from running on the same folder, and paperFolderName
 * maps paper sizes to folder names.
 */
#include "cparvaneapp.h"

#include "cprinterinfo.h"
#include "parvanestrings.h"
#include "scriptedprompter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The first three cases each lack one argument. The last spells the printer prefix as /PRT, which
// also counts as missing, so the prefixes match case-sensitively. Every case shows the same single
// message.
TEST(CParvaneAppTest, RefusesWithoutAllThreeValues)
{
    const QStringList cases[] = {
        { "/save/tmp/", "/cfg" SUITE_SAMPLE_CONFIG },
        { "/prtVarnholt Lumo 40", "/save/tmp/" },
        { "/prtVarnholt Lumo 40", "/cfg" SUITE_SAMPLE_CONFIG },
        { "/PRTVarnholt Lumo 40", "/save/tmp/", "/cfg" SUITE_SAMPLE_CONFIG },
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        CParvaneApp app;
        ScriptedPrompter prompter;
        EXPECT_FALSE(app.InitInstance(arguments, prompter));
        EXPECT_EQ(prompter.texts(), QStringList({ "Please start from Kavelo utility." }));
    }
}

// The single message quotes both the printer name that is not found and the configuration path.
TEST(CParvaneAppTest, NamesAPrinterTheConfigurationLacks)
{
    CParvaneApp app;
    ScriptedPrompter prompter;
    EXPECT_FALSE(app.InitInstance(
        { "/prtVarnholt Lumo 99", "/save/tmp/", "/cfg" SUITE_SAMPLE_CONFIG }, prompter));
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.texts().first().contains("\"Varnholt Lumo 99\""));
    EXPECT_TRUE(prompter.texts().first().contains(SUITE_SAMPLE_CONFIG));
}

// A save folder without a trailing slash gets one. The package folder is the save folder, then a
// per-printer folder, then PackagePrint/. The ID-photo folder is the same path with IDPhoto in
// place of PackagePrint. The first printer reads mode 2 and the second mode 1.
TEST(CParvaneAppTest, BuildsTheFoldersAndReadsTheMode)
{
    struct Case
    {
        const char *printer;
        const char *save;
        const char *packageFolder;
        int mode;
    } const cases[] = {
        { "Varnholt Lumo 40", "/data/studio", "/data/studio/Lumo40/PackagePrint/", 2 },
        { "Varnholt Lumo 62", "/data/", "/data/Lumo62/PackagePrint/", 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.printer);
        CParvaneApp app;
        ScriptedPrompter prompter;
        ASSERT_TRUE(app.InitInstance(
            { QString("/prt") + c.printer, QString("/save") + c.save, "/cfg" SUITE_SAMPLE_CONFIG },
            prompter));
        EXPECT_TRUE(prompter.messages().isEmpty());
        EXPECT_EQ(app.GetPackageFolder(), c.packageFolder);
        QString idPhoto = c.packageFolder;
        idPhoto.replace("PackagePrint", "IDPhoto");
        EXPECT_EQ(app.GetIdPhotoFolder(), idPhoto);
        EXPECT_EQ(app.GetApplicationMode(), c.mode);
        ASSERT_NE(app.GetCurrentPrinter(), nullptr);
        EXPECT_EQ(app.GetCurrentPrinter()->GetName(), c.printer);
    }
}

// Both objects use the same folder, so the second is refused while the first holds it.
TEST(CParvaneAppTest, OneCopyOnly)
{
    QTemporaryDir folder;
    CParvaneApp first;
    CParvaneApp second;
    first.setInstanceFolder(folder.path());
    second.setInstanceFolder(folder.path());
    EXPECT_TRUE(first.acquireInstance());
    EXPECT_FALSE(second.acquireInstance());
}

// "3.5x5" becomes the folder "3x5", which the dialog tests use with pathOf. "4x6" stays as it is.
TEST(CParvaneAppTest, PaperFolderNames)
{
    EXPECT_EQ(CParvaneApp::paperFolderName("3.5x5"), "3x5");
    EXPECT_EQ(CParvaneApp::paperFolderName("4x6"), "4x6");
}
