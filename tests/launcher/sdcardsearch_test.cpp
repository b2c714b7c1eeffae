/*
 * Checks two things about the memory-card search: how it reads the APPMODE value from a card's
 * settings file, and how it picks a card among the mounted volumes. readAppMode is driven by a
 * parameterised table. Each case writes its bytes to a file in a temporary folder and compares the
 * returned mode, expecting kNotSetUp whenever the section, the key or a number is missing.
 * findCard is driven by a fixture that creates one folder per card and registers it with
 * FakeVolumes, so no real drives are involved.
 */
#include "sdcardsearch.h"

#include "fakevolumes.h"
#include "testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One table row. name becomes the test's suffix through the name generator below, file holds the
// raw bytes written as the settings file, and mode is the value readAppMode must return for them.
struct ModeCase
{
    const char *name;
    QByteArray file;
    int mode;
};

class AppMode : public testing::TestWithParam<ModeCase>
{
};

TEST_P(AppMode, IsReadFromSectionVendor)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CONFIG"));
    ASSERT_TRUE(testfiles::writeBytes(path, GetParam().file));
    EXPECT_EQ(SdCardSearch::readAppMode(path), GetParam().mode);
}

// The lambda names each instance after its case, for example Cases/AppMode.NamesIgnoreCase. Case
// names must therefore stay unique and be valid test-name characters.
INSTANTIATE_TEST_SUITE_P(Cases, AppMode,
    testing::Values(ModeCase { "Printer", "[Vendor]\r\nAPPMODE=0\r\n", 0 },
        ModeCase { "Camera", "[Vendor]\r\nAPPMODE=4\r\n", 4 },
        ModeCase { "Other", "[Vendor]\r\nAPPMODE=2\r\n", 2 },
        ModeCase { "NamesIgnoreCase", "[vendor]\nappmode = 4\n", 4 },
        ModeCase { "TrailingText", "[Vendor]\nAPPMODE=0 ; printer\n", 0 },
        // Present but not a number: not set up, never printer mode.
        ModeCase { "Empty", "[Vendor]\nAPPMODE=\n", SdCardSearch::kNotSetUp },
        ModeCase { "NotANumber", "[Vendor]\nAPPMODE=printer\n", SdCardSearch::kNotSetUp },
        ModeCase { "MissingKey", "[Vendor]\nOTHER=0\n", SdCardSearch::kNotSetUp },
        ModeCase { "MissingSection", "[WLANSD]\nAPPMODE=0\n", SdCardSearch::kNotSetUp }),
    [](const auto &info) { return info.param.name; });

TEST(SdCardSearch, MissingFileIsNotSetUp)
{
    EXPECT_EQ(SdCardSearch::readAppMode(QStringLiteral("/nonexistent/SD_WLAN/CONFIG")),
        SdCardSearch::kNotSetUp);
}

class CardSearch : public testing::Test
{
protected:
    // Makes a folder named name in the temporary directory. Unless settingsPath is empty, it
    // writes a printer-mode settings file at that path relative to the folder. It then registers
    // the folder with the third field true and 1 MiB of room; the skipped-volumes test below uses
    // false in that field for a fixed volume.
    QString card(const QString &name, const QString &settingsPath)
    {
        const QString root = m_dir.filePath(name);
        QDir().mkpath(root);
        if (!settingsPath.isEmpty())
            testfiles::writeBytes(root + u'/' + settingsPath, "[Vendor]\r\nAPPMODE=0\r\n");
        m_volumes.add({ root, false, true, 1 << 20 });
        return root;
    }

    QTemporaryDir m_dir;
    FakeVolumes m_volumes;
};

// "e" is registered after "f" yet is found, so the search orders volumes by mount point rather
// than by the order they were added. The returned root ends in a slash.
TEST_F(CardSearch, FirstCardInMountPointOrderWins)
{
    card(QStringLiteral("f"), QStringLiteral("SD_WLAN/CONFIG"));
    const QString e = card(QStringLiteral("e"), QStringLiteral("SD_WLAN/CONFIG"));
    const auto found = SdCardSearch::findCard(m_volumes);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, e + u'/');
    EXPECT_EQ(found->configPath, e + QStringLiteral("/SD_WLAN/CONFIG"));
}

TEST_F(CardSearch, NamesMatchWithoutRegardToCase)
{
    const QString root = card(QStringLiteral("card"), QStringLiteral("sd_wlan/Config"));
    const auto found = SdCardSearch::findCard(m_volumes);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->configPath, root + QStringLiteral("/sd_wlan/Config"));
}

// Neither a-plain, which has no settings file, nor b-fixed, which is registered with the third
// field false, is reported. Adding c-card afterwards yields a result, which shows the earlier
// volumes were skipped rather than ending the search.
TEST_F(CardSearch, VolumesWithoutSettingsAndFixedVolumesAreSkipped)
{
    card(QStringLiteral("a-plain"), QString());
    const QString fixed = m_dir.filePath(QStringLiteral("b-fixed"));
    testfiles::writeBytes(fixed + QStringLiteral("/SD_WLAN/CONFIG"), "[Vendor]\r\nAPPMODE=0\r\n");
    m_volumes.add({ fixed, false, false, 1 << 20 });
    EXPECT_FALSE(SdCardSearch::findCard(m_volumes));

    const QString c = card(QStringLiteral("c-card"), QStringLiteral("SD_WLAN/CONFIG"));
    const auto found = SdCardSearch::findCard(m_volumes);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, c + u'/');
}

} // namespace
