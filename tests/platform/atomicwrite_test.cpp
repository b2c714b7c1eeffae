/*
 * Checks AtomicWrite::write, which reports Written, NotCreated or NotWritten, and writeAll, which
 * reports success as a bool. A file is replaced whole: after a failure the previous content stays
 * and no temporary file is left beside it. Faults come from a small tmpfs mount that can be made
 * read-only or pulled away, and from FileSystemHook, which counts syncs and can make a sync or the
 * naming step fail. Tests skip when the mount cannot be made.
 */
#include "atomicwrite.h"

#include "filesystemhook.h"
#include "testfiles.h"
#include "tmpfsmount.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

using Result = AtomicWrite::Result;

// The names in a folder, hidden ones included (a temporary file left behind shows).
QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

TEST(AtomicWriteTest, WritesANewFileAndReplacesAnOldOneWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Wedding.txt"));
    EXPECT_EQ(AtomicWrite::write(path, "[print1]\r\nlayout=A\r\n"), Result::Written);
    EXPECT_EQ(testfiles::readBytes(path), "[print1]\r\nlayout=A\r\n");
    EXPECT_EQ(AtomicWrite::write(path, "x"), Result::Written);
    EXPECT_EQ(testfiles::readBytes(path), "x");
    // An empty array still counts as a write and leaves an empty file.
    EXPECT_TRUE(AtomicWrite::writeAll(path, QByteArray()));
    EXPECT_EQ(testfiles::readBytes(path), QByteArray());
    EXPECT_EQ(namesIn(folder.path()), QStringList { "Wedding.txt" });
}

TEST(AtomicWriteTest, AMissingFolderIsNotCreated)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("none/Wedding.txt"));
    // The missing folder is not made, so nothing appears in the temporary directory.
    EXPECT_EQ(AtomicWrite::write(path, "x"), Result::NotCreated);
    EXPECT_FALSE(AtomicWrite::writeAll(path, "x"));
    EXPECT_TRUE(namesIn(folder.path()).isEmpty());
}

TEST(AtomicWriteTest, AWriteThatDoesNotFitKeepsThePreviousFile)
{
    TmpfsMount disk; // 64 KiB
    if (!disk.isMounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString path = QDir(disk.path()).filePath(QStringLiteral("Wedding.txt"));
    ASSERT_EQ(AtomicWrite::write(path, "old"), Result::Written);
    // 256 KiB cannot fit on the 64 KiB mount, so the result is NotWritten rather than NotCreated,
    // and the old bytes survive.
    EXPECT_EQ(AtomicWrite::write(path, QByteArray(256 * 1024, 'x')), Result::NotWritten);
    EXPECT_EQ(testfiles::readBytes(path), "old");
    EXPECT_EQ(namesIn(disk.path()), QStringList { "Wedding.txt" });
}

TEST(AtomicWriteTest, SyncsTheFileAndItsFolderBeforeReportingSuccess)
{
    FileSystemHook::Guard hook;
    QTemporaryDir folder;
    ASSERT_EQ(AtomicWrite::write(folder.filePath("Wedding.txt"), "x"), Result::Written);
    // The file may be synced more than once, the folder exactly once.
    EXPECT_GE(FileSystemHook::fileSyncs(), 1);
    EXPECT_EQ(FileSystemHook::folderSyncs(), 1);
}

namespace {

// What happens to the save folder, and when.
enum class Fault {
    ReadOnlyBefore,
    PulledBefore,
    SyncRefused, // the disk reports an error when the data should be on it
    ReadOnlyAtRename, // the kernel turned the disk read-only (a remount is refused while writing)
    PulledAtRename,
};

struct FaultCase
{
    const char *name;
    Fault fault;
    Result result;
};

// Prints a case by its name in gtest's messages.
void PrintTo(const FaultCase &c, std::ostream *out)
{
    *out << c.name;
}

class AtomicWriteFaultTest : public ::testing::TestWithParam<FaultCase>
{
};

} // namespace

TEST_P(AtomicWriteFaultTest, FailsAndKeepsThePreviousFileWithoutATemporary)
{
    const FaultCase &c = GetParam();
    FileSystemHook::Guard hook;
    TmpfsMount disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.reason().toStdString();
    // A name with an umlaut, an apostrophe and spaces goes through the same path handling as a
    // plain one.
    const QString path = QDir(disk.path()).filePath(QString::fromUtf8("Hochzeit Müller's.txt"));
    ASSERT_EQ(AtomicWrite::write(path, "old"), Result::Written);

    switch (c.fault) {
    case Fault::ReadOnlyBefore:
        ASSERT_TRUE(disk.remountReadOnly());
        break;
    case Fault::PulledBefore:
        ASSERT_TRUE(disk.pull());
        break;
    case Fault::SyncRefused:
        FileSystemHook::failSync(EIO);
        break;
    case Fault::ReadOnlyAtRename:
        FileSystemHook::failNaming(path, EROFS);
        break;
    case Fault::PulledAtRename:
        // The mount is pulled just before the file is named, so naming meets a vanished disk.
        FileSystemHook::beforeNaming(path, [&disk] { ASSERT_TRUE(disk.pull()); });
        break;
    }
    EXPECT_EQ(AtomicWrite::write(path, "new"), c.result);
    FileSystemHook::clear();
    // A pulled disk leaves no mount point behind, so there is nothing to read back.
    if (disk.isMounted()) {
        EXPECT_EQ(testfiles::readBytes(path), "old");
        EXPECT_EQ(namesIn(disk.path()), QStringList { QFileInfo(path).fileName() });
    } else {
        EXPECT_FALSE(QFileInfo::exists(disk.path()));
    }
}

// Faults set before the write give NotCreated; a refused sync and faults at naming give
// NotWritten. Test names come from each case's name.
INSTANTIATE_TEST_SUITE_P(Disk, AtomicWriteFaultTest,
    ::testing::Values(FaultCase { "ReadOnlyBefore", Fault::ReadOnlyBefore, Result::NotCreated },
        FaultCase { "PulledBefore", Fault::PulledBefore, Result::NotCreated },
        FaultCase { "SyncRefused", Fault::SyncRefused, Result::NotWritten },
        FaultCase { "ReadOnlyAtRename", Fault::ReadOnlyAtRename, Result::NotWritten },
        FaultCase { "PulledAtRename", Fault::PulledAtRename, Result::NotWritten }),
    [](const auto &info) { return std::string(info.param.name); });
