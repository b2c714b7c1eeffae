/*
 * Checks CResourceManager, which reads a language code from user_config.ini in the app-data folder
 * and installs the matching program translation. The file name is the program file path plus the
 * code and ".qm". It is first looked for beside the program, then in the translations folder. Qt's
 * own translation for the mapped language is installed only together with a program translation
 * and freed with it. Every folder is redirected into a temporary directory before Init. Each test
 * places its language file and translations there, calls LoadLanguage and checks both the file
 * reported and the text that translation gives.
 */
#include "cresourcemanager.h"

#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The translations under tests/data/translations are made from their .ts files:
//   cd tests/data/translations && /usr/lib/qt6/bin/lrelease program_de.ts qtbase_de.ts

namespace {

using namespace Qt::Literals::StringLiterals;

QString hello()
{
    // The result tells whether a German program translation is installed: "Hallo" with one,
    // "Hello" without.
    return QCoreApplication::translate("CResourceManagerTest", "Hello");
}

class CResourceManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_manager.setAppDataFolder(path(u"appdata"_s));
        // Translations are looked for as bin/Kavelo<code>.qm next to this program file.
        m_manager.setProgramFile(path(u"bin/Kavelo"_s));
        m_manager.setTranslationsFolder(path(u"share"_s));
        m_manager.setQtTranslationsFolder(path(u"qt"_s));
        ASSERT_TRUE(m_manager.Init());
    }

    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    void chooseLanguage(const QByteArray &code)
    {
        // This is the same master file CUserConfigInfo reads under Varnholt/Kavelo.
        ASSERT_TRUE(testfiles::writeBytes(path(u"appdata/Varnholt/Kavelo/user_config.ini"_s),
            "[language]\r\nname=" + code + "\r\n"));
    }

    void placeTranslation(const QString &relative, const QString &fixture = u"program_de.qm"_s)
    {
        ASSERT_TRUE(testfiles::writeBytes(path(relative),
            testfiles::readBytes(testfiles::dataPath(u"translations/"_s + fixture))));
    }

    QTemporaryDir m_dir;
    CResourceManager m_manager;
};

TEST_F(CResourceManagerTest, LoadsAndFreesTheProgramTranslation)
{
    chooseLanguage("DEU");
    placeTranslation(u"bin/KaveloDEU.qm"_s);

    EXPECT_TRUE(m_manager.LoadLanguage());
    EXPECT_EQ(m_manager.loadedLanguageFile(), path(u"bin/KaveloDEU.qm"_s));
    EXPECT_EQ(hello(), u"Hallo"_s);

    EXPECT_TRUE(m_manager.FreeLanguage());
    EXPECT_TRUE(m_manager.loadedLanguageFile().isEmpty());
    // After FreeLanguage no translator is left, so the built-in English text returns.
    EXPECT_EQ(hello(), u"Hello"_s);
}

TEST_F(CResourceManagerTest, WithoutSettingsTheEnglishTranslationIsLookedFor)
{
    // Without a user_config.ini the code is ENU, so KaveloENU.qm is chosen.
    placeTranslation(u"bin/KaveloENU.qm"_s);
    m_manager.LoadLanguage();
    EXPECT_EQ(m_manager.loadedLanguageFile(), path(u"bin/KaveloENU.qm"_s));
}

struct LookupCase
{
    const char *name;
    bool besideProgram;
    bool installed;
    const char16_t *expected; // relative to the test folder; empty for built-in English
};

class CResourceManagerLookupTest : public CResourceManagerTest,
                                   public ::testing::WithParamInterface<LookupCase>
{
};

TEST_P(CResourceManagerLookupTest, LooksBesideTheProgramFirst)
{
    const auto &c = GetParam();
    chooseLanguage("DEU");
    if (c.besideProgram)
        placeTranslation(u"bin/KaveloDEU.qm"_s);
    if (c.installed)
        placeTranslation(u"share/KaveloDEU.qm"_s);

    // LoadLanguage reports success even when no file is found, as the "none" case shows.
    EXPECT_TRUE(m_manager.LoadLanguage());
    const QString expected = QString::fromUtf16(c.expected);
    EXPECT_EQ(m_manager.loadedLanguageFile(), expected.isEmpty() ? QString() : path(expected))
        << c.name;
    EXPECT_EQ(hello(), expected.isEmpty() ? u"Hello"_s : u"Hallo"_s) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, CResourceManagerLookupTest,
    ::testing::Values(LookupCase { "beside the program", true, false, u"bin/KaveloDEU.qm" },
        LookupCase { "installed", false, true, u"share/KaveloDEU.qm" },
        LookupCase { "both", true, true, u"bin/KaveloDEU.qm" },
        LookupCase { "none", false, false, u"" }));

TEST_F(CResourceManagerTest, AFileThatIsNoTranslationIsPassedOver)
{
    chooseLanguage("DEU");
    ASSERT_TRUE(testfiles::writeBytes(path(u"bin/KaveloDEU.qm"_s), "not a translation"));
    placeTranslation(u"share/KaveloDEU.qm"_s);
    m_manager.LoadLanguage();
    // A file that does not load as a translation is skipped, and the installed copy is used
    // instead.
    EXPECT_EQ(m_manager.loadedLanguageFile(), path(u"share/KaveloDEU.qm"_s));
}

struct CodeCase
{
    const char *code;
    bool loads; // whether the translation at "bin/Kavelo<code>.qm" may be taken
};

class CResourceManagerCodeTest : public CResourceManagerTest,
                                 public ::testing::WithParamInterface<CodeCase>
{
};

TEST_P(CResourceManagerCodeTest, TakesOnlyPlainCodesIntoAFileName)
{
    const auto &c = GetParam();
    chooseLanguage(c.code);
    // Make the name resolve to a real file, even through "..".
    ASSERT_TRUE(QDir().mkpath(path(u"bin/Kavelo"_s)));
    const QString target
        = QDir::cleanPath(path(u"bin/Kavelo"_s + QString::fromUtf8(c.code) + u".qm"_s));
    placeTranslation(QDir(m_dir.path()).relativeFilePath(target));
    ASSERT_TRUE(QFile::exists(path(u"bin/Kavelo"_s + QString::fromUtf8(c.code) + u".qm"_s)));

    EXPECT_TRUE(m_manager.LoadLanguage());
    EXPECT_EQ(!m_manager.loadedLanguageFile().isEmpty(), c.loads) << c.code;
    EXPECT_EQ(hello(), c.loads ? u"Hallo"_s : u"Hello"_s) << c.code;
}

// The empty code loads bin/Kavelo.qm. Codes with a slash, space, dot or non-ASCII bytes are
// refused even though the file exists.
INSTANTIATE_TEST_SUITE_P(Cases, CResourceManagerCodeTest,
    ::testing::Values(CodeCase { "DEU", true }, CodeCase { "deu2", true },
        CodeCase { "", true }, // the bare program name
        CodeCase { "/../../outside/DEU", false }, CodeCase { "/../KaveloDEU", false },
        CodeCase { "DE U", false }, CodeCase { "DEU.x", false }, CodeCase { "D\xC3\x89U", false }));

TEST_F(CResourceManagerTest, QtsOwnTranslationComesWithTheProgramTranslation)
{
    const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    placeTranslation(u"qt/qtbase_de.qm"_s, u"qtbase_de.qm"_s);
    chooseLanguage("DEU");

    // DEU maps to "de", but qt/qtbase_de.qm alone is not installed while the program translation
    // is missing.
    m_manager.LoadLanguage(); // no program translation: nothing at all
    EXPECT_EQ(yes(), u"&Yes"_s);

    placeTranslation(u"bin/KaveloDEU.qm"_s);
    m_manager.LoadLanguage();
    EXPECT_EQ(yes(), u"&Ja"_s);

    m_manager.FreeLanguage();
    EXPECT_EQ(yes(), u"&Yes"_s);
}

TEST(CResourceManagerLanguageTest, MapsCodesToQtLanguages)
{
    EXPECT_EQ(CResourceManager::qtLanguageFor(u"DEU"_s), u"de"_s);
    EXPECT_EQ(CResourceManager::qtLanguageFor(u"CHT"_s), u"zh_TW"_s);
    // ENU maps to no Qt translation, and so does an unknown code.
    EXPECT_TRUE(CResourceManager::qtLanguageFor(u"ENU"_s).isEmpty());
    EXPECT_TRUE(CResourceManager::qtLanguageFor(u"XYZ"_s).isEmpty());
}

} // namespace
