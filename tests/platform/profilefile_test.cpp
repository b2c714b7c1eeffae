/*
 * Tests a reader and writer for sectioned key=value profile files, and its lookup, write, encoding
 * and file-safety rules. Bytes are parsed with ProfileFile::fromBytes and then queried by section
 * and key with case-insensitive, trimmed matching. Quotes are stripped, the first match wins,
 * values are cut at 255 characters and a NUL ends a line. Writes are checked byte for byte against
 * kSample, so a write must change or add exactly one line and leave odd lines, LF-only endings and
 * the trailing NUL alone. Writes that would read back as other lines are refused. The file-based
 * tests use a fixture that can lock a temporary folder, and they cover the size limit, unreadable
 * files and the readBack and keeps helpers.
 */
#include "profilefile.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using Encoding = ProfileFile::Encoding;

// A hand-written template-like file: CR LF lines, odd lines, one NUL at the end.
const QByteArray kSample = "stray line before any section\r\n"
                           "orphan=1\r\n"
                           "[sheet]\r\n"
                           "name=Visa 35x45\r\n"
                           "  Ribbon  =  7  \r\n"
                           "no equals sign here\r\n"
                           "quoted=\"  kept blanks  \"\r\n"
                           "single='x'\r\n"
                           "mixed=\"x'\r\n"
                           "lonequote=\"\r\n"
                           "expr=a=b\r\n"
                           "empty=\r\n"
                           "name=second name is shadowed\r\n"
                           "\r\n"
                           "[ o0 ]\r\n"
                           "type=1700\n"
                           "caption=caf\xE9\r\n"
                           "\r\n"
                           "[SHEET]\r\n"
                           "ribbon=99\r\n"
                           "late=only in the second sheet\r\n"
                           "[]\r\n"
                           "[last]\r\n"
                           "tail=end"
                           "\0"_ba;

// One lookup in kSample: the section and key given to readString, and the text it must return.
struct ReadCase
{
    const char16_t *section;
    const char16_t *key;
    const char16_t *expected; // the default is "<default>"
};

class ProfileFileReadTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ProfileFileReadTest, ReadsStringsWithTheProfileRules)
{
    const auto &c = GetParam();
    // Each case parses the sample afresh, so no case can see state left by another.
    const ProfileFile profile = ProfileFile::fromBytes(kSample);
    // The streamed section and key name the failing case in gtest's output, because the expected
    // text alone is often ambiguous.
    EXPECT_EQ(profile.readString(QStringView(c.section), QStringView(c.key), u"<default>"_s),
        QString::fromUtf16(c.expected))
        << QString::fromUtf16(c.section).toStdString() << "/"
        << QString::fromUtf16(c.key).toStdString();
}

// Some cases need the sample's layout to read. " sheet " and " name " show that the caller's names
// are trimmed too. "[ o0 ]" is found as "o0", so header names are trimmed. The first [sheet]
// shadows [SHEET], so sheet/ribbon gives 7 rather than 99, and "late" is not found. The duplicate
// "name" line gives the first value. The orphan line belongs to no section, so even an empty
// section name misses it.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileFileReadTest,
    ::testing::Values(ReadCase { u"sheet", u"name", u"Visa 35x45" },
        ReadCase { u"SHEET", u"NAME", u"Visa 35x45" },
        ReadCase { u" sheet ", u" name ", u"Visa 35x45" },
        ReadCase { u"sheet", u"ribbon", u"7" }, // blanks around key and value dropped
        ReadCase { u"sheet", u"quoted", u"  kept blanks  " }, // one pair of quotes removed
        ReadCase { u"sheet", u"single", u"x" },
        ReadCase { u"sheet", u"mixed", u"\"x'" }, // quotes that do not match stay
        ReadCase { u"sheet", u"lonequote", u"\"" },
        ReadCase { u"sheet", u"expr", u"a=b" }, // the first "=" ends the key
        ReadCase { u"sheet", u"empty", u"" },
        ReadCase { u"sheet", u"no equals sign here", u"<default>" },
        ReadCase { u"sheet", u"late", u"<default>" }, // the first section of a name wins
        ReadCase { u"sheet", u"type", u"<default>" },
        ReadCase { u"o0", u"type", u"1700" }, // LF-only line
        ReadCase { u"o0", u"caption", u"caf\u00E9" }, // Windows-1252
        ReadCase { u"", u"orphan", u"<default>" }, // lines before the first section
        ReadCase { u"last", u"tail", u"end" }, // the NUL byte is not part of the line
        ReadCase { u"missing", u"name", u"<default>" }));

// A raw value written after "k=", and what readInt returns for it with the default -1.
struct IntCase
{
    const char *value;
    int expected;
};

class ProfileFileIntTest : public ::testing::TestWithParam<IntCase>
{
};

TEST_P(ProfileFileIntTest, ReadsTheLeadingNumber)
{
    const auto &c = GetParam();
    // Each case builds a one-section profile, so nothing but the value differs between cases.
    const ProfileFile profile = ProfileFile::fromBytes("[s]\r\nk=" + QByteArray(c.value) + "\r\n");
    EXPECT_EQ(profile.readInt(u"s", u"k", -1), c.expected) << c.value;
}

// readInt takes the leading number after quotes and blanks are removed: "12abc" gives 12. A value
// with no digits ("abc") gives 0, not the default. Only a value that is empty after quote
// stripping falls back to -1.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileFileIntTest,
    ::testing::Values(IntCase { "42", 42 }, IntCase { "  -7  ", -7 }, IntCase { "12abc", 12 },
        IntCase { "\"5\"", 5 }, IntCase { "abc", 0 },
        IntCase { "", -1 }, // an empty value reads as the default
        IntCase { "\"\"", -1 }));

// A missing key in an existing section and a missing section both yield the caller's default.
TEST(ProfileFileTest, MissingIntegerGivesTheDefault)
{
    const ProfileFile profile = ProfileFile::fromBytes(kSample);
    EXPECT_EQ(profile.readInt(u"sheet", u"object", -1), -1);
    EXPECT_EQ(profile.readInt(u"nosection", u"object", 3), 3);
}

// The expected results pin the order of steps. 255 characters survive whole, and a 259-character
// value keeps its first 255. The quoted 302-character value comes back as 255 z's with no quote,
// so the pair of quotes does not count towards the limit.
TEST(ProfileFileTest, CutsValuesAt255Characters)
{
    const QByteArray exact(255, 'x');
    const QByteArray longer = QByteArray(255, 'y') + "TAIL";
    const QByteArray quoted = '"' + QByteArray(300, 'z') + '"';
    const ProfileFile profile = ProfileFile::fromBytes(
        "[s]\r\nexact=" + exact + "\r\nlonger=" + longer + "\r\nquoted=" + quoted + "\r\n");
    EXPECT_EQ(profile.readString(u"s", u"exact"), QString::fromLatin1(exact));
    EXPECT_EQ(profile.readString(u"s", u"longer"), QString(255, u'y'));
    EXPECT_EQ(profile.readString(u"s", u"quoted"), QString(255, u'z'));
}

TEST(ProfileFileTest, CutNeverSplitsASurrogatePair)
{
    // Worked example: 254 'a's plus one character that takes a UTF-16 surrogate pair at indices
    // 254 and 255. Cutting at 255 would keep a lone high surrogate, so the whole pair is dropped
    // and 254 characters remain.
    const QByteArray value = QByteArray(254, 'a') + "\xF0\x9F\x98\x80"; // U+1F600 at 255/256
    const ProfileFile profile = ProfileFile::fromBytes("[s]\nk=" + value + "\n", Encoding::Utf8);
    EXPECT_EQ(profile.readString(u"s", u"k"), QString(254, u'a'));
}

// Names are deduplicated case-insensitively, and the first spelling is kept: "sheet", not "SHEET".
// "[ o0 ]" is trimmed, and the empty header "[]" is not listed.
TEST(ProfileFileTest, ListsSectionNamesInFileOrderOnce)
{
    const ProfileFile profile = ProfileFile::fromBytes(kSample);
    EXPECT_EQ(profile.sectionNames(), QStringList({ u"sheet"_s, u"o0"_s, u"last"_s }));
    EXPECT_TRUE(ProfileFile::fromBytes("no sections\r\n").sectionNames().isEmpty());
}

TEST(ProfileFileTest, VeryLongLinesAreReadWithoutHarm)
{
    // A 1 MiB line stands in each awkward place: before any section, inside [s] without "=", as a
    // value, and as a final "[" with no closing bracket. Only "s" is listed, so that last line is
    // not taken as a header.
    const QByteArray huge(1024 * 1024, 'w');
    const ProfileFile profile
        = ProfileFile::fromBytes(huge + "\r\n[s]\r\n" + huge + "\r\nk=" + huge + "\r\n[" + huge);
    EXPECT_EQ(profile.readString(u"s", u"k").size(), ProfileFile::kMaxValueLength);
    EXPECT_EQ(profile.sectionNames(), QStringList { u"s"_s });
}

// Writing: the file is the sample with exactly one line changed or added.
struct WriteCase
{
    const char *name;
    const char16_t *section;
    const char16_t *key;
    const char16_t *value;
    const char *before; // the bytes of kSample to find ...
    const char *after; // ... and what they become
};

class ProfileFileWriteTest : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(ProfileFileWriteTest, ChangesOnlyWhatIsWritten)
{
    const auto &c = GetParam();
    // A fresh copy of the sample per case, because writeString changes the profile in place.
    ProfileFile profile = ProfileFile::fromBytes(kSample);
    ASSERT_TRUE(
        profile.writeString(QStringView(c.section), QStringView(c.key), QStringView(c.value)));

    QByteArray expected = kSample;
    // The fragment must occur exactly once in kSample. Otherwise replace() would change several
    // places and the expected bytes would be wrong.
    ASSERT_EQ(expected.count(c.before), 1) << c.name;
    expected.replace(c.before, c.after);
    // The whole byte array is compared, so any change to other lines, line endings or the trailing
    // NUL fails the case.
    EXPECT_EQ(profile.toBytes(), expected) << c.name;
    // A write also has to read back as exactly the written value.
    EXPECT_EQ(
        profile.readString(QStringView(c.section), QStringView(c.key)), QString::fromUtf16(c.value))
        << c.name;
}

// An in-place write rewrites the line as key=value with the file's spelling of the key ("Ribbon")
// and without the old blanks, and it keeps that line's own ending. A new key goes after the
// section's last non-blank line, so the blank separator stays. An unterminated last line is ended
// with CR LF before anything is appended, and the trailing NUL stays after the new text.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileFileWriteTest,
    ::testing::Values(WriteCase { "in place, file spelling of the key kept", u"SHEET", u"RIBBON",
                          u"12", "  Ribbon  =  7  \r\n", "Ribbon=12\r\n" },
        WriteCase {
            "in place on an LF line", u"o0", u"type", u"1900", "type=1700\n", "type=1900\n" },
        WriteCase { "in place, Windows-1252 bytes", u"o0", u"caption", u"\u00C5se \u20AC",
            "caption=caf\xE9\r\n", "caption=\xC5se \x80\r\n" },
        WriteCase { "appended before the blank line that ends the section", u"sheet", u"object",
            u"3", "shadowed\r\n\r\n[ o0 ]", "shadowed\r\nobject=3\r\n\r\n[ o0 ]" },
        WriteCase { "appended to the unterminated last line, NUL kept last", u"last", u"more", u"x",
            "tail=end", "tail=end\r\nmore=x\r\n" },
        WriteCase { "new section at the end", u"print1", u"layout", u"Full bleed", "tail=end",
            "tail=end\r\n[print1]\r\nlayout=Full bleed\r\n" }));

// New sections appear in the order of their first write, later keys join their own section, and
// every written line ends in CR LF.
TEST(ProfileFileTest, WritesIntoAnEmptyProfile)
{
    ProfileFile profile = ProfileFile::fromBytes({});
    ASSERT_TRUE(profile.writeString(u"print1", u"layout", u"Full bleed"));
    ASSERT_TRUE(profile.writeString(u"print1", u"location", u"printer"));
    ASSERT_TRUE(profile.writeString(u"print2", u"layout", u"MyCard"));
    EXPECT_EQ(profile.toBytes(),
        "[print1]\r\nlayout=Full bleed\r\nlocation=printer\r\n"
        "[print2]\r\nlayout=MyCard\r\n");
}

// A write that writeString must refuse.
struct RefusedCase
{
    const char16_t *section;
    const char16_t *key;
    const char16_t *value;
};

class ProfileFileRefusedWriteTest : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(ProfileFileRefusedWriteTest, RefusesWhatWouldReadBackAsOtherLines)
{
    const auto &c = GetParam();
    ProfileFile profile = ProfileFile::fromBytes(kSample);
    EXPECT_FALSE(
        profile.writeString(QStringView(c.section), QStringView(c.key), QStringView(c.value)));
    // A refused write must leave every byte of the profile unchanged.
    EXPECT_EQ(profile.toBytes(), kSample);
}

// An empty or blank section, an empty key, a key holding "=" (the first "=" would end it), a key
// shaped like a header, and any CR or LF in a name or value are all refused. Each would read back
// as a different key or as extra lines.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileFileRefusedWriteTest,
    ::testing::Values(RefusedCase { u"", u"k", u"v" }, RefusedCase { u"  ", u"k", u"v" },
        RefusedCase { u"sheet", u"", u"v" }, RefusedCase { u"sheet", u"a=b", u"v" },
        RefusedCase { u"sheet", u"[x]", u"v" },
        RefusedCase { u"sheet", u"name", u"two\r\n[lines]" },
        RefusedCase { u"sheet", u"name", u"lf\nonly" },
        RefusedCase { u"new\nsection", u"k", u"v" }));

TEST(ProfileFileTest, RefusesANulCharacter)
{
    ProfileFile profile = ProfileFile::fromBytes(kSample);
    // The explicit length of 3 keeps the embedded NUL in the view. The write is refused because a
    // NUL ends the line's text on reading, as the next test shows.
    EXPECT_FALSE(profile.writeString(u"sheet", u"name", QStringView(u"a\0b", 3)));
    EXPECT_EQ(profile.toBytes(), kSample);
}

TEST(ProfileFileTest, ANulByteEndsTheLinesText)
{
    const struct
    {
        QByteArray line;
        QString expected;
    } cases[] = {
        { "k=ab\0cd"_ba, u"ab"_s },
        { "k=\0\0\0"_ba, u""_s }, // only NULs: an empty value, not three blanks
        { "k= ab \0 cd"_ba, u"ab"_s }, // blanks before the NUL are dropped as at a line's end
        { "k=\"ab\0\""_ba, u"\"ab"_s }, // the closing quote lies beyond the NUL
        { "k\0=ab"_ba, u"<default>"_s }, // the key's line has no "=" before the NUL
    };
    for (const auto &c : cases) {
        // Each line is wrapped in its own [s] section, so only the value text differs between
        // cases.
        const ProfileFile profile = ProfileFile::fromBytes("[s]\r\n"_ba + c.line + "\r\n");
        EXPECT_EQ(profile.readString(u"s", u"k", u"<default>"_s), c.expected)
            << c.line.toPercentEncoding().toStdString();
    }
}

TEST(ProfileFileTest, Utf8ProfileReadsAndWritesUtf8)
{
    // Worked example: the UTF-8 bytes C3 BC read back as the single character ü.
    ProfileFile profile = ProfileFile::fromBytes(
        "[application]\nuser_config=/home/j\xC3\xBCrgen/a.ini\n", Encoding::Utf8);
    EXPECT_EQ(profile.readString(u"application", u"user_config"), u"/home/j\u00FCrgen/a.ini"_s);
    ASSERT_TRUE(profile.writeString(u"language", u"name", u"\u00C5\u4E2D"));
    // The file uses LF, yet the appended section uses CR LF, so new lines do not copy the file's
    // line endings.
    EXPECT_TRUE(profile.toBytes().endsWith("[language]\r\nname=\xC3\x85\xE4\xB8\xAD\r\n"));
}

TEST(ProfileFileTest, ByteOrderMarkMeansUtf8AndIsKept)
{
    // The byte order mark overrides the Ansi argument. The header after it is still found, the
    // value is decoded as UTF-8, and a write keeps the mark at the front.
    ProfileFile profile
        = ProfileFile::fromBytes("\xEF\xBB\xBF[s]\r\nk=\xC3\xA9\r\n", Encoding::Ansi);
    EXPECT_EQ(profile.sectionNames(), QStringList { u"s"_s });
    EXPECT_EQ(profile.readString(u"s", u"k"), u"\u00E9"_s);
    ASSERT_TRUE(profile.writeString(u"s", u"k", u"\u00E8"));
    EXPECT_EQ(profile.toBytes(), "\xEF\xBB\xBF[s]\r\nk=\xC3\xA8\r\n");
}

// A fixture that can make its temporary folder refuse new files. TearDown undoes the lock before
// m_dir is destroyed, so the folder can still be removed.
class ProfileFileSaveTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (!m_lockedFolder.isEmpty())
            unlockFolder(m_lockedFolder);
    }

    // Makes a folder refuse new files: by its permissions, or, for root, whom
    // permissions do not stop, by the immutable flag. False when neither works.
    bool lockFolder(const QString &folder)
    {
        // The folder is recorded first, so TearDown undoes even a lock that only half worked.
        m_lockedFolder = folder;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        // The immutable flag is tried only if the permissions alone still let a probe file be
        // created.
        if (!canCreateFileIn(folder))
            return true;
        setImmutable(folder, true);
        return !canCreateFileIn(folder);
    }

    static void unlockFolder(const QString &folder)
    {
        // The flag is cleared first, because Linux refuses a permission change while it is set.
        setImmutable(folder, false);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    static bool canCreateFileIn(const QString &folder)
    {
        // A real create-and-remove probe gives the answer that counts, whichever mechanism did the
        // locking.
        QFile probe(folder + u"/probe"_s);
        const bool created = probe.open(QIODevice::WriteOnly);
        if (created)
            probe.remove();
        return created;
    }

    static void setImmutable(const QString &folder, bool on)
    {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        // An open failure is ignored here; lockFolder sees it through the probe and returns false.
        if (fd < 0)
            return;
        int flags = 0;
        // Read, modify, write, so flags other than FS_IMMUTABLE_FL keep their values. The result
        // of the set call is not checked, because the probe decides.
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }

    // Each test gets its own folder, removed when the fixture is destroyed.
    QTemporaryDir m_dir;
    QString m_lockedFolder;
};

TEST_F(ProfileFileSaveTest, OneShotCallsCreateReadAndUpdateAFile)
{
    const QString path = m_dir.filePath(u"custom_id_setting.txt"_s);
    // The file does not exist yet; the first one-shot write creates it.
    ASSERT_TRUE(ProfileFile::writeProfileString(path, u"printer", u"name", u"Lumo 40"));
    ASSERT_TRUE(ProfileFile::writeProfileString(path, u"Visa", u"width", u"413"));
    // "PRINTER" matches the existing [printer], so dpi joins that section and the file keeps the
    // first spelling.
    ASSERT_TRUE(ProfileFile::writeProfileString(path, u"PRINTER", u"dpi", u"300"));
    EXPECT_EQ(testfiles::readBytes(path),
        "[printer]\r\nname=Lumo 40\r\ndpi=300\r\n[Visa]\r\nwidth=413\r\n");
    EXPECT_EQ(ProfileFile::readProfileString(path, u"printer", u"NAME", {}), u"Lumo 40"_s);
    EXPECT_EQ(ProfileFile::readProfileInt(path, u"visa", u"width", -1), 413);
    // A file that does not exist reads as the default.
    EXPECT_EQ(
        ProfileFile::readProfileInt(m_dir.filePath(u"missing.txt"_s), u"visa", u"width", -1), -1);
}

TEST_F(ProfileFileSaveTest, FailedSaveLeavesTheOldFileAndReportsFalse)
{
    const QString folder = m_dir.filePath(u"locked"_s);
    const QString path = folder + u"/package.txt"_s;
    const QByteArray old = "[print1]\r\nlayout=Old\r\n";
    ASSERT_TRUE(testfiles::writeBytes(path, old));
    // The test is skipped only when neither permissions nor the immutable flag can lock the
    // folder.
    if (!lockFolder(folder))
        GTEST_SKIP() << "cannot make a folder read-only here";

    // Only the folder is locked; package.txt itself keeps its permissions. The write is still
    // expected to fail and report false.
    EXPECT_FALSE(ProfileFile::writeProfileString(path, u"print1", u"layout", u"New"));
    // Unlocked before checking, so the old file can be read back and the folder listed.
    unlockFolder(folder);
    EXPECT_EQ(testfiles::readBytes(path), old);
    // The failed save must leave no other file behind in the folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList { u"package.txt"_s });
}

TEST_F(ProfileFileSaveTest, PathThatIsAFolderOrHasNoFolderFails)
{
    const QString folder = m_dir.filePath(u"a folder.ini"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    // A directory at the target path is not replaced, and the write reports false.
    EXPECT_FALSE(ProfileFile::writeProfileString(folder, u"s", u"k", u"v"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Missing parent folders are not created.
    EXPECT_FALSE(
        ProfileFile::writeProfileString(m_dir.filePath(u"no/such/folder.ini"_s), u"s", u"k", u"v"));
    EXPECT_FALSE(ProfileFile::fromBytes("[s]\r\n").save()); // no path to save to
}

// A file one byte over the limit (here a 2 MiB package) is not read whole:
// it reads as empty, says why, and is never saved over; one of exactly the
// limit is read.
TEST_F(ProfileFileSaveTest, FileLargerThanTheLimitIsRefusedAndKept)
{
    const QByteArray head = "[print1]\r\nlayout=Passport\r\n";
    // The sizes are exactly the limit, one byte over it, and twice it.
    for (const qint64 size : { ProfileFile::kMaxFileSize, ProfileFile::kMaxFileSize + 1,
             qint64(2) * ProfileFile::kMaxFileSize }) {
        const QString path = m_dir.filePath(u"package %1.txt"_s.arg(size));
        // The filler bytes form one line with no "=", so only the header and layout lines matter,
        // and the file is exactly `size` bytes long.
        const QByteArray bytes = head + QByteArray(size - head.size(), ';');
        ASSERT_TRUE(testfiles::writeBytes(path, bytes));
        const bool tooLarge = size > ProfileFile::kMaxFileSize;
        // Construction from a path is where the size check happens.
        const ProfileFile profile(path);
        EXPECT_EQ(profile.isTooLarge(), tooLarge) << size;
        // A file that is too large reads as empty, so the lookup gives a null QString.
        EXPECT_EQ(profile.readString(u"print1", u"layout"), tooLarge ? QString() : u"Passport"_s)
            << size;
        // A write to a file that is too large is refused, since saving would drop the part that
        // was never read.
        EXPECT_EQ(ProfileFile::writeProfileString(path, u"print1", u"qty", u"2"), !tooLarge)
            << size;
        if (tooLarge) {
            EXPECT_EQ(testfiles::readBytes(path), bytes) << size;
        }
    }
    // The reason is shared by all instances and names the limit in bytes.
    EXPECT_EQ(ProfileFile::tooLargeReason(), u"the file is larger than 1048576 bytes"_s);
}

TEST_F(ProfileFileSaveTest, FileThatCannotBeReadIsNeverOverwritten)
{
    const QString path = m_dir.filePath(u"secret.ini"_s);
    const QByteArray old = "[s]\r\nkeep=this\r\n";
    ASSERT_TRUE(testfiles::writeBytes(path, old));
    // Write-only permissions make the read fail without stopping a write.
    QFile::setPermissions(path, QFile::WriteOwner);
    // Where permissions do not stop reading (for example when run as root), the test is skipped.
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "permissions do not stop reading here";

    // The write must fail: saving a file whose content could not be read would replace it with
    // only k=v.
    EXPECT_FALSE(ProfileFile::writeProfileString(path, u"s", u"k", u"v"));
    // Read permission is restored so the contents can be checked and the folder can be cleaned up.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(testfiles::readBytes(path), old);
}

} // namespace

// One string run through the readBack and keeps helpers for one encoding.
struct ReadBackCase
{
    const char *name;
    QString value;
    // None means the string cannot be written at all, for example one holding a line break.
    std::optional<QString> expected; // what the reader gives back; none: cannot be written
    // Whether the string would come back unchanged when used as a section name.
    bool keptAsSection;
    Encoding encoding = Encoding::Ansi;
};

class ProfileFileReadBackTest : public ::testing::TestWithParam<ReadBackCase>
{
};

TEST_P(ProfileFileReadBackTest, TellsWhatTheReaderGivesBack)
{
    const auto &c = GetParam();
    EXPECT_EQ(ProfileFile::readBack(c.value, c.encoding), c.expected);
    // keepsValue must be true exactly when the value reads back identical to itself.
    EXPECT_EQ(ProfileFile::keepsValue(c.value, c.encoding), c.expected == c.value);
    EXPECT_EQ(ProfileFile::keepsSectionName(c.value, c.encoding), c.keptAsSection);
}

// Trimming and quote stripping make readBack differ from the input. As a section name, " Summer "
// fails because headers are trimmed, while quotes and 256 x's survive. Letters the ANSI encoding
// cannot hold come back as one '?' each, but survive under UTF-8. The last argument names each
// case by its CamelCase name in gtest's output.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileFileReadBackTest,
    ::testing::Values(ReadBackCase { "Plain", u"Summer"_s, u"Summer"_s, true },
        ReadBackCase { "BlanksAround", u" Summer "_s, u"Summer"_s, false },
        ReadBackCase { "SingleQuotes", u"'Summer'"_s, u"Summer"_s, true },
        ReadBackCase { "DoubleQuotes", u"\"Summer\""_s, u"Summer"_s, true },
        ReadBackCase { "QuotesOnly", u"''"_s, u""_s, true },
        ReadBackCase { "OneSidedQuote", u"'Summer"_s, u"'Summer"_s, true },
        ReadBackCase { "UnmatchedQuotes", u"'Summer\""_s, u"'Summer\""_s, true },
        ReadBackCase { "EqualsSign", u"a=b"_s, u"a=b"_s, true },
        ReadBackCase { "Semicolon", u";a"_s, u";a"_s, true },
        ReadBackCase { "Brackets", u"[a]"_s, u"[a]"_s, true },
        ReadBackCase { "Longest", QString(255, u'x'), QString(255, u'x'), true },
        ReadBackCase { "TooLong", QString(256, u'x'), QString(255, u'x'), true },
        ReadBackCase { "Accents", u"Caf\u00e9 \u20ac"_s, u"Caf\u00e9 \u20ac"_s, true },
        ReadBackCase { "NonLatin", u"\u043b\u043e\u0433\u043e"_s, u"????"_s, false },
        ReadBackCase { "NonLatinInUtf8", u"\u043b\u043e\u0433\u043e"_s,
            u"\u043b\u043e\u0433\u043e"_s, true, Encoding::Utf8 },
        ReadBackCase { "LineBreak", u"a\nb"_s, std::nullopt, false }),
    [](const auto &info) { return std::string(info.param.name); });
