/*
 * Tests CDirUtil, which decides whether a folder's drive may be written to and has room, reports
 * system errors through a Prompter, and creates the folders leading to a target file below a base
 * folder. Most tests inject a ScriptedPrompter that records every message and a FakeVolumes table
 * of mount points. That table lets each case choose the drive kind, the free space and a failing
 * query. The tmpfs tests use a real mounted volume instead. FileSystemHook counts the folder syncs
 * CreateFolders makes after each new folder and can make them fail.
 */
#include "cdirutil.h"

#include "fakevolumes.h"
#include "filesystemhook.h"
#include "scriptedprompter.h"
#include "testfiles.h"
#include "tmpfsmount.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// Free-space limit in bytes. The fixture's full volume sits exactly at it, and its card volume
// sits one byte above it.
constexpr quint64 kLauncherThreshold = 10240;

using Message = ScriptedPrompter::Message;

// Expected message for a failed system call: a warning carrying the C library's text for the errno
// value, decoded from the local 8-bit encoding.
Message systemError(int error)
{
    return { Prompter::Kind::Warning, Prompter::Icon::Warning,
        QString::fromLocal8Bit(std::strerror(error)) };
}

// Every file and folder below a folder, as relative paths.
QStringList contents(const QString &folder)
{
    QStringList paths;
    // Hidden entries are included so that a leftover dot file would show up, and sorting makes the
    // comparison independent of iteration order.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(folder).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

class CDirUtilTest : public ::testing::Test
{
protected:
    CDirUtilTest()
    {
        // Five volumes: a large root, an optical drive with no free space, and a removable card
        // one byte above the threshold. They also include a fixed disk exactly at the threshold
        // and one whose free-space query fails with EIO.
        volumes.add({ .mountPoint = "/", .freeBytes = 1 << 30 })
            .add({ .mountPoint = "/mnt/cdrom", .optical = true, .freeBytes = 0 })
            .add({ .mountPoint = "/media/card", .removable = true, .freeBytes = 10241 })
            .add({ .mountPoint = "/mnt/full", .freeBytes = 10240 })
            .add({ .mountPoint = "/mnt/broken", .freeSpaceError = EIO });
    }

    ScriptedPrompter prompter;
    FakeVolumes volumes;
    CDirUtil util { prompter, volumes };
};

TEST_F(CDirUtilTest, ShowLastErrorShowsTheSystemTextExceptForAlreadyExists)
{
    // EEXIST counts as success and shows nothing, so an existing folder is not treated as an
    // error.
    EXPECT_TRUE(util.ShowLastError(EEXIST));
    EXPECT_TRUE(prompter.messages().isEmpty());

    EXPECT_FALSE(util.ShowLastError(EACCES));
    EXPECT_EQ(prompter.messages(), QList<Message> { systemError(EACCES) });
}

TEST_F(CDirUtilTest, IsSupportedDrive)
{
    // Only the optical drive, an empty path and paths on no volume are refused, while removable
    // media are accepted. Mount points match whole path components, so /mnt/cdromx belongs to the
    // root volume.
    const struct
    {
        const char *path;
        bool supported;
    } cases[] = {
        { "", false }, { "/mnt/cdrom", false }, { "/mnt/cdrom/DCIM/a.jpg", false },
        { "/mnt/cdromx/a", true }, // a different folder on the root volume
        { "/media/card/", true }, { "/home/studio/Save", true },
        { "relative/folder", true }, // below the current folder, which is on "/"
    };
    for (const auto &c : cases)
        EXPECT_EQ(util.IsSupportedDrive(QString::fromUtf8(c.path)), c.supported) << c.path;

    FakeVolumes cardOnly;
    cardOnly.add({ .mountPoint = "/media/card", .removable = true });
    // Without a root volume, /home/a lies on no known volume and is refused without a message.
    EXPECT_FALSE(CDirUtil(prompter, cardOnly).IsSupportedDrive(QStringLiteral("/home/a")))
        << "a path on no volume";
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(CDirUtilTest, CheckFreeSpaceNeedsMoreThanTheThreshold)
{
    // CheckFreeSpace gives 0 only when free space is strictly greater than the threshold,
    // otherwise 1. So 10240 free against 10240 gives 1, and 10241 free gives 0. The optical drive
    // with 0 free against a threshold of 0 gives 1.
    const struct
    {
        const char *path;
        quint64 threshold;
        int expected;
    } cases[] = {
        { "/mnt/full", kLauncherThreshold, 1 }, // exactly 10240 bytes free
        { "/media/card/IDPhoto/not/yet/made", kLauncherThreshold, 0 }, // 10241 bytes free
        { "/media/card", 10241, 1 }, { "/media/card", 0, 0 }, { "/mnt/cdrom", 0, 1 },
        { "/home", ~quint64(0), 1 }, // compared unsigned: no overflow to a negative number
    };
    for (const auto &c : cases)
        EXPECT_EQ(util.CheckFreeSpace(QString::fromUtf8(c.path), c.threshold), c.expected)
            << c.path << " " << c.threshold;
    EXPECT_TRUE(prompter.messages().isEmpty());
    // The volume is asked, not the folder, which need not exist yet.
    EXPECT_EQ(volumes.freeSpaceQueries().at(1), u"/media/card");
}

TEST_F(CDirUtilTest, AFailingFreeSpaceQueryShowsTheSystemErrorAndGivesMinusOne)
{
    // A failing query shows the system text and returns -1, distinct from the 0 and 1 answers.
    EXPECT_EQ(util.CheckFreeSpace(QStringLiteral("/mnt/broken/a"), kLauncherThreshold), -1);
    EXPECT_EQ(prompter.messages(), QList<Message> { systemError(EIO) });

    FakeVolumes none;
    ScriptedPrompter quiet;
    EXPECT_EQ(CDirUtil(quiet, none).CheckFreeSpace(QStringLiteral("/x"), kLauncherThreshold), -1);
    // A path that lies on no volume is reported as ENOENT.
    EXPECT_EQ(quiet.messages(), QList<Message> { systemError(ENOENT) });
}

// The one check before writing: the program's own text for an unusable or a
// full drive, the system's text when the query fails, nothing when it may write.
TEST_F(CDirUtilTest, CheckFolderTellsWhyAFolderCannotBeWritten)
{
    const QString unsupported = QStringLiteral("The selected drive isn't supported.");
    const QString full = QStringLiteral("Drive is full.");
    const struct
    {
        const char *path;
        bool ok;
        QList<Message> shown;
    } cases[] = {
        { "/media/card/IDPhoto", true, {} },
        { "/mnt/cdrom/x", false,
            { { Prompter::Kind::Warning, Prompter::Icon::Warning, unsupported } } },
        { "", false, { { Prompter::Kind::Warning, Prompter::Icon::Warning, unsupported } } },
        { "/mnt/full/x", false, { { Prompter::Kind::Warning, Prompter::Icon::Warning, full } } },
        { "/mnt/broken/x", false, { systemError(EIO) } },
    };
    for (const auto &c : cases) {
        // A fresh prompter for each case keeps the cases' messages apart. The drive check comes
        // first, so the optical drive, which also has no space, reports the unsupported text
        // rather than the full text.
        ScriptedPrompter local;
        const CDirUtil dirs(local, volumes);
        EXPECT_EQ(
            dirs.CheckFolder(QString::fromUtf8(c.path), kLauncherThreshold, unsupported, full),
            c.ok)
            << c.path;
        EXPECT_EQ(local.messages(), c.shown) << c.path;
    }
}

class TmpfsFreeSpaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!disk.isMounted())
            GTEST_SKIP() << disk.reason().toStdString();
    }
    TmpfsMount disk; // 64 KiB
    ScriptedPrompter prompter;
};

TEST_F(TmpfsFreeSpaceTest, AnEmptySmallDiskHasRoomAndANearlyFullOneHasNot)
{
    // Built with only a prompter, the utility queries the real mounted volumes.
    const CDirUtil util(prompter);
    const QString save = disk.path() + QStringLiteral("/IDPhoto");
    EXPECT_TRUE(util.IsSupportedDrive(save));
    EXPECT_EQ(util.CheckFreeSpace(save, kLauncherThreshold), 0);

    // Leave two 4 KiB pages: less than 10240 bytes.
    ASSERT_TRUE(
        testfiles::writeBytes(disk.path() + QStringLiteral("/big"), QByteArray(65536 - 8192, 'x')));
    EXPECT_EQ(util.CheckFreeSpace(save, kLauncherThreshold), 1);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

class CreateFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The base exists before each test, so contents() lists only what CreateFolders adds.
        base = dir.filePath(QStringLiteral("save"));
        ASSERT_TRUE(QDir().mkpath(base));
    }

    QTemporaryDir dir;
    QString base;
    ScriptedPrompter prompter;
    FakeVolumes volumes;
    CDirUtil util { prompter, volumes };
};

TEST_F(CreateFoldersTest, CreatesTheFoldersButNotTheFileName)
{
    // The target's last component is taken as a file name and not created; every folder between
    // the base and it is created, one level at a time.
    EXPECT_TRUE(util.CreateFolders(base, base + QStringLiteral("/IDPhoto/none/3x5/name/a.ini")));
    EXPECT_EQ(contents(base),
        (QStringList { "IDPhoto", "IDPhoto/none", "IDPhoto/none/3x5", "IDPhoto/none/3x5/name" }));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(CreateFoldersTest, TakesUncleanAndTrailingSeparatorForms)
{
    // The trailing separator on the base, and the doubled separators and the dot component in the
    // target, are normalised before the target is compared and created.
    EXPECT_TRUE(util.CreateFolders(
        base + QStringLiteral("/"), base + QStringLiteral("//PackagePrint/./3x5//p.txt")));
    EXPECT_EQ(contents(base), (QStringList { "PackagePrint", "PackagePrint/3x5" }));
}

TEST_F(CreateFoldersTest, ExistingFoldersGiveTrueWithoutMessages)
{
    ASSERT_TRUE(QDir(base).mkpath(QStringLiteral("IDPhoto/none")));
    // Targets whose folder already exists, including the base itself passed as the target, give
    // true and create nothing.
    EXPECT_TRUE(util.CreateFolders(base, base + QStringLiteral("/IDPhoto/none/a.ini")));
    EXPECT_TRUE(util.CreateFolders(base, base + QStringLiteral("/a.ini")));
    EXPECT_TRUE(util.CreateFolders(base, base));
    EXPECT_EQ(contents(base), (QStringList { "IDPhoto", "IDPhoto/none" }));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(CreateFoldersTest, ATargetOutsideTheBaseCreatesNothing)
{
    // Each target lies outside the base once normalised. This includes one whose text merely
    // begins with the base's characters, so the check compares whole path components. A relative
    // target is also rejected. Each target is refused with EINVAL.
    const QString targets[] = {
        base + QStringLiteral("/../escaped/a.ini"),
        base + QStringLiteral("/IDPhoto/../../escaped/a.ini"),
        base + QStringLiteral("x/escaped/a.ini"), // shares the base's leading characters only
        dir.filePath(QStringLiteral("escaped/a.ini")),
        QStringLiteral("../escaped/a.ini"),
    };
    for (const QString &target : targets) {
        ScriptedPrompter local;
        EXPECT_FALSE(CDirUtil(local, volumes).CreateFolders(base, target)) << target.toStdString();
        EXPECT_EQ(local.messages(), QList<Message> { systemError(EINVAL) }) << target.toStdString();
    }
    EXPECT_EQ(contents(dir.path()), QStringList { "save" });
}

TEST_F(CreateFoldersTest, AFailureShowsTheSystemErrorAndStops)
{
    // A file where a folder belongs.
    ASSERT_TRUE(testfiles::writeBytes(base + QStringLiteral("/IDPhoto"), "x"));
    // Only one message appears: the ENOTDIR from the file blocking the path.
    EXPECT_FALSE(util.CreateFolders(base, base + QStringLiteral("/IDPhoto/none/a.ini")));
    EXPECT_EQ(prompter.messages(), QList<Message> { systemError(ENOTDIR) });

    ScriptedPrompter quiet;
    // A base that does not exist is not created, and the attempt fails with ENOENT.
    const QString missingBase = dir.filePath(QStringLiteral("missing"));
    EXPECT_FALSE(CDirUtil(quiet, volumes)
                     .CreateFolders(missingBase, missingBase + QStringLiteral("/a/b.ini")));
    EXPECT_EQ(quiet.messages(), QList<Message> { systemError(ENOENT) });
}

TEST_F(CreateFoldersTest, EachNewFolderIsOnTheDiskBeforeTrue)
{
    FileSystemHook::Guard hook;
    // IDPhoto exists beforehand, so only the two deeper folders are new and each is synced.
    ASSERT_TRUE(QDir(base).mkpath(QStringLiteral("IDPhoto")));
    EXPECT_TRUE(util.CreateFolders(base, base + QStringLiteral("/IDPhoto/none/3x5/a.ini")));
    EXPECT_EQ(FileSystemHook::folderSyncs(), 2); // the entries of "none" and of "3x5"

    // A disk that refuses to keep the new entry: the system's error, no success.
    FileSystemHook::failSync(EIO);
    // The first new folder's sync fails, so the call reports the EIO text instead of succeeding.
    EXPECT_FALSE(util.CreateFolders(base, base + QStringLiteral("/PackagePrint/3x5/p.txt")));
    EXPECT_EQ(prompter.messages(), QList<Message> { systemError(EIO) });
}

TEST_F(CreateFoldersTest, AnEmptyPathGivesFalse)
{
    // Either path being empty gives false, and nothing is created under the base.
    EXPECT_FALSE(util.CreateFolders(QString(), base + QStringLiteral("/a/b.ini")));
    EXPECT_FALSE(util.CreateFolders(base, QString()));
    EXPECT_TRUE(contents(base).isEmpty());
}

} // namespace
