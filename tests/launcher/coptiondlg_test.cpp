/*
 * Exercises the options dialog with a configuration that lists two languages, a temporary app-data
 * folder, and fakes for messages and file choice. The master settings file sits at a fixed path
 * under app data. On OK the dialog writes the chosen language into the user settings file and that
 * file's path into the master, then calls the language reloader. Tests read the files back byte
 * for byte, including CRLF line ends and the order of sections.
 */
#include "coptiondlg.h"

#include "cconfiginfo.h"
#include "ceditbrowsesavectrl.h"
#include "coptgeneraltabdlg.h"
#include "cuserconfiginfo.h"
#include "kavelostrings.h"
#include "launchertestutil.h"
#include "scriptedprompter.h"
#include "testfiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using launchertest::configXml;
using launchertest::FakeChooser;

namespace {

class OptionDlg : public testing::Test
{
protected:
    OptionDlg()
    {
        // One printer and two languages, each given as "shown name:code".
        m_config.LoadFromBytes(configXml({ QStringLiteral("P1") },
            { QStringLiteral("English:ENU"), QStringLiteral("Deutsch:DEU") }));
    }

    QString masterPath() const
    {
        return m_appData.path() + QStringLiteral("/Varnholt/Kavelo/user_config.ini");
    }
    // Stores a language in the master file, which is also the user-settings file.
    void storeLanguage(const QByteArray &code)
    {
        // Writes only a language section with no application entry, so the master is used as the
        // user file too.
        testfiles::writeBytes(masterPath(), "[language]\r\nname=" + code + "\r\n");
    }
    void openDialog(const CConfigInfo *config = nullptr)
    {
        m_dlg = std::make_unique<COptionDlg>(
            config ? config : &m_config, m_prompter, m_chooser, m_appData.path());
        // Counts reload calls instead of reloading anything.
        m_dlg->setLanguageReloader([this] { ++m_reloads; });
    }
    QComboBox *languageBox() const { return m_dlg->findChild<QComboBox *>(QStringLiteral("1010")); }
    QLineEdit *pathEdit() const
    {
        return m_dlg->findChild<CEditBrowseSaveCtrl *>(QStringLiteral("1012"))->lineEdit();
    }
    void clickOk() { m_dlg->findChild<QPushButton *>(QStringLiteral("1"))->click(); }

    QTemporaryDir m_appData;
    CConfigInfo m_config;
    ScriptedPrompter m_prompter;
    FakeChooser m_chooser;
    std::unique_ptr<COptionDlg> m_dlg;
    int m_reloads = 0;
};

TEST_F(OptionDlg, HasOneGeneralTab)
{
    openDialog();
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("Options"));
    const auto *tabs = m_dlg->findChild<QTabWidget *>(QStringLiteral("1009"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(languageBox()->count(), 2);
    EXPECT_EQ(languageBox()->itemText(1), QStringLiteral("Deutsch"));
}

struct PreselectCase
{
    const char *name;
    const char *stored; // nullptr: no settings file
    int selected;
};

class Preselection : public OptionDlg, public testing::WithParamInterface<PreselectCase>
{
};

TEST_P(Preselection, MatchesTheStoredCodeExactly)
{
    // Matching is case-sensitive: "deu" does not select DEU. An unknown code, or no file at all,
    // falls back to the first language; the path field defaults to the master file.
    if (GetParam().stored)
        storeLanguage(GetParam().stored);
    openDialog();
    EXPECT_EQ(languageBox()->currentIndex(), GetParam().selected);
    EXPECT_EQ(pathEdit()->text(), masterPath());
}

INSTANTIATE_TEST_SUITE_P(Cases, Preselection,
    testing::Values(PreselectCase { "Second", "DEU", 1 }, PreselectCase { "OtherCase", "deu", 0 },
        PreselectCase { "Unknown", "XYZ", 0 }, PreselectCase { "NoSettings", nullptr, 0 }),
    [](const auto &info) { return info.param.name; });

TEST_F(OptionDlg, OkStoresBothInANewFolderAndReloadsTheLanguage)
{
    openDialog();
    // Neither "new" nor "new/folder" exists yet, so OK must create them.
    const QString userFile = m_appData.path() + QStringLiteral("/new/folder/studio.ini");
    languageBox()->setCurrentIndex(1);
    pathEdit()->setText(userFile);
    clickOk();

    EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
    EXPECT_EQ(m_reloads, 1);
    EXPECT_TRUE(m_prompter.messages().isEmpty());
    EXPECT_EQ(testfiles::readBytes(userFile), "[language]\r\nname=DEU\r\n");
    // The master gains only an application section that points at the user file.
    EXPECT_EQ(testfiles::readBytes(masterPath()),
        "[application]\r\nuser_config=" + userFile.toUtf8() + "\r\n");
}

// A relative path is stored absolute, so a program started from another folder
// reads the same settings file and the language set in it.
TEST_F(OptionDlg, RelativeSettingsPathIsStoredAbsolute)
{
    // Puts the process's current folder back when the test ends, even after a failed assertion,
    // because every later test shares it.
    struct RestoreCurrentFolder
    {
        const QString folder = QDir::currentPath();
        ~RestoreCurrentFolder() { QDir::setCurrent(folder); }
    } const restore;
    QTemporaryDir typedIn;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(typedIn.path()));
    openDialog();
    languageBox()->setCurrentIndex(1);
    // Resolved against typedIn, "studio/../settings/user.ini" becomes typedIn/settings/user.ini,
    // and "studio" never has to exist.
    pathEdit()->setText(QStringLiteral("studio/../settings/user.ini"));
    clickOk();
    const QString stored = typedIn.path() + QStringLiteral("/settings/user.ini");
    EXPECT_EQ(testfiles::readBytes(masterPath()),
        "[application]\r\nuser_config=" + stored.toUtf8() + "\r\n");
    EXPECT_EQ(testfiles::readBytes(stored), "[language]\r\nname=DEU\r\n");

    // Loading from another current folder must still find the same absolute file and its language.
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    CUserConfigInfo settings(m_appData.path());
    EXPECT_TRUE(settings.Load());
    EXPECT_EQ(settings.GetUserConfigPath(), stored);
    EXPECT_EQ(settings.GetLanguage(), "DEU");
}

TEST_F(OptionDlg, UnknownStoredCodeBecomesTheFirstLanguageOnOk)
{
    storeLanguage("XYZ");
    openDialog();
    clickOk();
    // With the master as the user file, one file holds both sections, language first; the unknown
    // XYZ was shown as the first language, so ENU is written.
    EXPECT_EQ(testfiles::readBytes(masterPath()),
        "[language]\r\nname=ENU\r\n[application]\r\nuser_config=" + masterPath().toUtf8() + "\r\n");
}

TEST_F(OptionDlg, CancelLeavesTheFilesUntouched)
{
    storeLanguage("ENU");
    const QByteArray before = testfiles::readBytes(masterPath());
    openDialog();
    languageBox()->setCurrentIndex(1);
    pathEdit()->setText(m_appData.path() + QStringLiteral("/other.ini"));
    m_dlg->findChild<QPushButton *>(QStringLiteral("2"))->click();

    EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
    EXPECT_EQ(testfiles::readBytes(masterPath()), before);
    EXPECT_FALSE(QFile::exists(m_appData.path() + QStringLiteral("/other.ini")));
    EXPECT_EQ(m_reloads, 0);
}

// A settings file that cannot be created is said, and the dialog stays open.
TEST_F(OptionDlg, FailedSaveIsReportedAndKeepsTheDialogOpen)
{
    storeLanguage("ENU");
    const QByteArray before = testfiles::readBytes(masterPath());
    // A plain file where a folder is needed makes creating plainfile/sub fail.
    testfiles::writeBytes(m_appData.path() + QStringLiteral("/plainfile"), "x");
    openDialog();
    // Shown first, so staying visible proves that OK did not close it.
    m_dlg->show();
    languageBox()->setCurrentIndex(1);
    pathEdit()->setText(m_appData.path() + QStringLiteral("/plainfile/sub/user.ini"));
    clickOk();

    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_EQ(m_prompter.texts(),
        QStringList { KaveloStrings::sourceText(KaveloStrings::SettingsNotSaved) });
    EXPECT_EQ(testfiles::readBytes(masterPath()), before);
    EXPECT_EQ(m_reloads, 0);
}

TEST_F(OptionDlg, NoLanguagesKeepsTheStoredOne)
{
    storeLanguage("DEU");
    CConfigInfo empty;
    openDialog(&empty);
    // With no languages the box is empty, and OK leaves name=DEU in place.
    EXPECT_EQ(languageBox()->count(), 0);
    clickOk();
    EXPECT_TRUE(testfiles::readBytes(masterPath()).contains("name=DEU"));
}

TEST_F(OptionDlg, BrowseAsksForAnIniFileToSave)
{
    openDialog();
    auto *ctrl = m_dlg->findChild<CEditBrowseSaveCtrl *>(QStringLiteral("1012"));
    m_chooser.saveFile = m_appData.path() + QStringLiteral("/chosen.ini");
    ctrl->browseButton()->click();
    // Browsing starts at the current path, which is the master file by default, with the table's
    // filter in Qt form and the "ini" suffix.
    EXPECT_EQ(m_chooser.askedInitialPath, masterPath());
    EXPECT_EQ(m_chooser.askedFilter, QStringLiteral("INI file (*.ini)"));
    EXPECT_EQ(m_chooser.askedSuffix, QStringLiteral("ini"));
    EXPECT_EQ(pathEdit()->text(), m_chooser.saveFile);

    // An empty result is a cancelled save choice, which keeps the earlier path.
    m_chooser.saveFile.clear(); // cancelled
    ctrl->browseButton()->click();
    EXPECT_EQ(pathEdit()->text(), m_appData.path() + QStringLiteral("/chosen.ini"));
}

} // namespace
