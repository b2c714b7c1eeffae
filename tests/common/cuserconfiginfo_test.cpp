/*
 * Checks CUserConfigInfo, which reads a master file at <app data>/Varnholt/Kavelo/user_config.ini.
 * The master's [application] user_config entry may point to another file holding the [language]
 * name; without one, the master file serves as the user file. Missing or "_NoValue_" entries fall
 * back to the master path and the language ENU. Save writes the user path into the master file and
 * the language into the user file, creating folders as needed. Each test builds its own app-data
 * tree in a temporary directory.
 */
#include "cuserconfiginfo.h"

#include "testfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

class CUserConfigInfoTest : public ::testing::Test
{
protected:
    QString appData() const { return m_dir.filePath(u"appdata"_s); }
    QString masterPath() const { return appData() + u"/Varnholt/Kavelo/user_config.ini"_s; }
    void writeMaster(const QByteArray &bytes)
    {
        ASSERT_TRUE(testfiles::writeBytes(masterPath(), bytes));
    }

    QTemporaryDir m_dir;
};

TEST_F(CUserConfigInfoTest, NoMasterFileMeansMasterPathAndEnglish)
{
    CUserConfigInfo info(appData());
    ASSERT_TRUE(info.Load());
    EXPECT_EQ(info.GetUserConfigPath(), masterPath());
    // Even with no master file, Load succeeds with the defaults.
    EXPECT_EQ(info.GetLanguage(), u"ENU"_s);
}

TEST_F(CUserConfigInfoTest, UserFileWithoutLanguageMeansEnglish)
{
    const QString userPath = m_dir.filePath(u"shared/studio.ini"_s);
    ASSERT_TRUE(testfiles::writeBytes(userPath, "[other]\r\nname=DEU\r\n"));
    // The master's own [language] is ignored once user_config names another file. That file has no
    // [language] section, so the result is ENU.
    writeMaster(
        "[application]\r\nuser_config=" + userPath.toUtf8() + "\r\n[language]\r\nname=FRA\r\n");

    CUserConfigInfo info(appData());
    ASSERT_TRUE(info.Load());
    EXPECT_EQ(info.GetUserConfigPath(), userPath);
    EXPECT_EQ(info.GetLanguage(), u"ENU"_s);
}

TEST_F(CUserConfigInfoTest, EmptyUserConfigEntryMeansTheMasterFile)
{
    // An empty user_config value falls back to the master file, which then supplies DEU.
    writeMaster("[application]\r\nuser_config=\r\n[language]\r\nname=DEU\r\n");
    CUserConfigInfo info(appData());
    ASSERT_TRUE(info.Load());
    EXPECT_EQ(info.GetUserConfigPath(), masterPath());
    EXPECT_EQ(info.GetLanguage(), u"DEU"_s);
}

struct LanguageCase
{
    const char *stored; // the line in [language], or nullptr for none
    const char16_t *expected;
};

class CUserConfigInfoLanguageTest : public CUserConfigInfoTest,
                                    public ::testing::WithParamInterface<LanguageCase>
{
};

TEST_P(CUserConfigInfoLanguageTest, ReadsTheLanguageCode)
{
    const auto &c = GetParam();
    writeMaster("[language]\r\n" + QByteArray(c.stored) + "\r\n");
    CUserConfigInfo info(appData());
    ASSERT_TRUE(info.Load());
    EXPECT_EQ(info.GetLanguage(), QString::fromUtf16(c.expected)) << c.stored;
}

// Key case and spaces around key and value do not matter ("NAME = JPN "). An empty value counts as
// a value. _NoValue_, bare or quoted, counts as absent, but only in that letter case.
INSTANTIATE_TEST_SUITE_P(Cases, CUserConfigInfoLanguageTest,
    ::testing::Values(LanguageCase { "name=DEU", u"DEU" }, LanguageCase { "NAME = JPN ", u"JPN" },
        LanguageCase { "name=", u"" }, // an empty value is a value
        LanguageCase { "name=_NoValue_", u"ENU" }, // counts as absent
        LanguageCase { "name=\"_NoValue_\"", u"ENU" },
        LanguageCase { "name=_novalue_", u"_novalue_" }, LanguageCase { "other=DEU", u"ENU" }));

TEST_F(CUserConfigInfoTest, AbsentValueLeavesTheOutputUnchanged)
{
    writeMaster("[application]\r\nuser_config=_NoValue_\r\n");
    CUserConfigInfo info(appData());
    ASSERT_TRUE(info.Load());
    QString value = u"unchanged"_s;
    // An absent value and a missing key both return false without touching the output string.
    EXPECT_FALSE(info.ReadMasterValue(u"application"_s, u"user_config"_s, value));
    EXPECT_FALSE(info.ReadUserValue(u"application"_s, u"missing"_s, value));
    EXPECT_EQ(value, u"unchanged"_s);
    EXPECT_EQ(info.GetUserConfigPath(), masterPath());
}

TEST_F(CUserConfigInfoTest, SaveCreatesMissingFoldersAndBothFiles)
{
    const QString userPath = m_dir.filePath(u"new/folder/j\u00FCrgen.ini"_s);
    CUserConfigInfo info(appData());
    info.SetUserConfigPath(userPath);
    info.SetLanguage(u"DEU"_s);
    // Save creates the missing new/folder path, and the non-ASCII file name round-trips through
    // the UTF-8 written into the master.
    ASSERT_TRUE(info.Save());

    EXPECT_EQ(testfiles::readBytes(masterPath()),
        "[application]\r\nuser_config=" + userPath.toUtf8() + "\r\n");
    EXPECT_EQ(testfiles::readBytes(userPath), "[language]\r\nname=DEU\r\n");

    CUserConfigInfo reloaded(appData());
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.GetUserConfigPath(), userPath);
    EXPECT_EQ(reloaded.GetLanguage(), u"DEU"_s);
}

TEST_F(CUserConfigInfoTest, SaveIntoTheMasterFileKeepsItsOtherLines)
{
    writeMaster("; kept\r\n[language]\r\nname=ENU\r\n");
    CUserConfigInfo info(appData());
    ASSERT_TRUE(info.Load());
    info.SetLanguage(u"DEU"_s);
    ASSERT_TRUE(info.Save());
    // With the master as the user file, the comment line stays, the language is replaced in place,
    // and the [application] section is added at the end.
    EXPECT_EQ(testfiles::readBytes(masterPath()),
        "; kept\r\n[language]\r\nname=DEU\r\n[application]\r\nuser_config=" + masterPath().toUtf8()
            + "\r\n");
}

TEST_F(CUserConfigInfoTest, SaveMakesAReadOnlyUserFileWritable)
{
    const QString userPath = m_dir.filePath(u"readonly.ini"_s);
    ASSERT_TRUE(testfiles::writeBytes(userPath, "[language]\r\nname=ENU\r\n"));
    // With only owner read permission, Save must make the file writable before it can replace the
    // language.
    QFile::setPermissions(userPath, QFile::ReadOwner);
    CUserConfigInfo info(appData());
    info.SetUserConfigPath(userPath);
    info.SetLanguage(u"DEU"_s);
    ASSERT_TRUE(info.Save());
    EXPECT_TRUE(QFileInfo(userPath).permissions() & QFile::WriteOwner);
    EXPECT_EQ(testfiles::readBytes(userPath), "[language]\r\nname=DEU\r\n");
}

TEST_F(CUserConfigInfoTest, SaveThatCannotCreateAFolderFailsAndWritesNothing)
{
    const QString blocker = m_dir.filePath(u"blocker"_s); // a file where a folder should be
    ASSERT_TRUE(testfiles::writeBytes(blocker, "x"));

    CUserConfigInfo info(appData());
    info.SetUserConfigPath(blocker + u"/user.ini"_s);
    info.SetLanguage(u"DEU"_s);
    // The user folder cannot be made because a file has its name, and the master file is not
    // written either.
    EXPECT_FALSE(info.Save());
    EXPECT_FALSE(QFileInfo::exists(masterPath()));

    CUserConfigInfo blockedAppData(blocker);
    blockedAppData.SetUserConfigPath(m_dir.filePath(u"user.ini"_s));
    // Here the app-data folder is itself the file, so the master cannot be written and the user
    // file is not created.
    EXPECT_FALSE(blockedAppData.Save());
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(u"user.ini"_s)));
}

TEST_F(CUserConfigInfoTest, NoApplicationDataFolderFails)
{
    // An empty app-data folder makes Load, Save and GetSpecialFolder fail; GetSpecialFolder also
    // clears its output.
    CUserConfigInfo info { QString() };
    EXPECT_FALSE(info.Load());
    EXPECT_TRUE(info.GetLanguage().isEmpty());
    EXPECT_TRUE(info.GetUserConfigPath().isEmpty());
    info.SetUserConfigPath(m_dir.filePath(u"user.ini"_s));
    EXPECT_FALSE(info.Save());
    QString folder = u"x"_s;
    EXPECT_FALSE(info.GetSpecialFolder(folder, true));
    EXPECT_TRUE(folder.isEmpty());
}

} // namespace

TEST_F(CUserConfigInfoTest, ProgramSettingsLieBesideTheMasterFile)
{
    // The settings file goes under the same Varnholt/Kavelo folder as the master, with spaces and
    // non-ASCII in the base kept as given.
    EXPECT_EQ(
        CUserConfigInfo::programSettingsPath(u"Parvane.ini", u"/home/J\u00FCrgen K/.config"_s),
        u"/home/J\u00FCrgen K/.config/Varnholt/Kavelo/Parvane.ini"_s);
    // An empty base folder gives an empty path rather than a relative one.
    EXPECT_EQ(CUserConfigInfo::programSettingsPath(u"Parvane.ini", QString()), QString());
}
