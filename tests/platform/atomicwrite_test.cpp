#include "atomicwrite.h"

#include "testfiles.h"
#include "tmpfsmount.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    EXPECT_TRUE(AtomicWrite::writeAll(path, QByteArray()));
    EXPECT_EQ(testfiles::readBytes(path), QByteArray());
    EXPECT_EQ(namesIn(folder.path()), QStringList { "Wedding.txt" });
}

TEST(AtomicWriteTest, AMissingFolderIsNotCreated)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("none/Wedding.txt"));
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
    EXPECT_EQ(AtomicWrite::write(path, QByteArray(256 * 1024, 'x')), Result::NotWritten);
    EXPECT_EQ(testfiles::readBytes(path), "old");
    EXPECT_EQ(namesIn(disk.path()), QStringList { "Wedding.txt" });
}
