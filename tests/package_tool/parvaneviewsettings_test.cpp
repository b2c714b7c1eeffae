/*
 * Checks ParvaneViewSettings, the stored choice to show thumbnails. The tests cover how its ini
 * file is parsed, that a saved choice is read back by a new instance without losing other
 * sections, and how a missing or unwritable file behaves.
 */
#include "parvaneviewsettings.h"

#include "testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ReadCase
{
    // Suffix for the generated test name, used by the naming lambda of the instantiation.
    const char *name;
    QByteArray file; // empty: no file at all
    bool shown;
};

class ParvaneViewSettingsReadTest : public ::testing::TestWithParam<ReadCase>
{
};

} // namespace

// Only a plain "0" hides the thumbnails: no file, another program's entries or
// a damaged value leave the default.
TEST_P(ParvaneViewSettingsReadTest, ReadsTheChoiceOrShowsThumbnails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Parvane.ini");
    // Nothing is written for an empty case, so the file is absent.
    if (!GetParam().file.isEmpty())
        ASSERT_TRUE(testfiles::writeBytes(path, GetParam().file));
    EXPECT_EQ(ParvaneViewSettings(path).thumbnailsShown(), GetParam().shown);
}

// Section and key match regardless of surrounding blanks and case. In the binary case, the
// explicit length keeps the embedded NUL bytes that would end a plain C string.
INSTANTIATE_TEST_SUITE_P(Cases, ParvaneViewSettingsReadTest,
    ::testing::Values(ReadCase { "none", {}, true },
        ReadCase { "hidden", "[View]\r\nthumbnails=0\r\n", false },
        ReadCase { "shown", "[View]\r\nthumbnails=1\r\n", true },
        ReadCase { "blanksAndCase", "[ view ]\r\n Thumbnails = 0 \r\n", false },
        ReadCase { "junk", "[View]\r\nthumbnails=no\r\n", true },
        ReadCase { "empty", "[View]\r\nthumbnails=\r\n", true },
        ReadCase { "otherSection", "[Other]\r\nthumbnails=0\r\n", true },
        ReadCase { "binary", QByteArray("\xFF\xFE\0[View]\0thumbnails=0", 23), true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ParvaneViewSettingsTest, TheChoiceOutlivesTheRunAndKeepsOtherEntries)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder beside the user settings may not exist yet.
    const QString path = dir.filePath("Varnholt/Kavelo/Parvane.ini");
    // Writing creates the missing folders, and a fresh instance reads the value back.
    ASSERT_TRUE(ParvaneViewSettings(path).setThumbnailsShown(false));
    EXPECT_FALSE(ParvaneViewSettings(path).thumbnailsShown());
    // Appends another section to the written file, then rewrites the choice to see that section
    // kept.
    ASSERT_TRUE(
        testfiles::writeBytes(path, testfiles::readBytes(path) + "[Other]\r\nkey=kept\r\n"));
    ASSERT_TRUE(ParvaneViewSettings(path).setThumbnailsShown(true));
    EXPECT_TRUE(ParvaneViewSettings(path).thumbnailsShown());
    EXPECT_TRUE(testfiles::readBytes(path).contains("[Other]\r\nkey=kept\r\n"));
}

TEST(ParvaneViewSettingsTest, WithoutAWritableFileTheChoiceHoldsForTheRun)
{
    // A default-built instance has no file; it keeps the choice in memory and reports success.
    ParvaneViewSettings memory;
    EXPECT_TRUE(memory.setThumbnailsShown(false));
    EXPECT_FALSE(memory.thumbnailsShown());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file stands where the folder would be.
    ASSERT_TRUE(testfiles::writeBytes(dir.filePath("Varnholt"), "not a folder"));
    ParvaneViewSettings blocked(dir.filePath("Varnholt/Kavelo/Parvane.ini"));
    // The folder cannot be created, so writing fails, yet the instance still reports the new
    // choice for the rest of the run.
    EXPECT_FALSE(blocked.setThumbnailsShown(false));
    EXPECT_FALSE(blocked.thumbnailsShown());
}
