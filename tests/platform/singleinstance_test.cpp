/*
 * Tests a named lock that lets only one copy of a program run, both within one process and across
 * processes. OtherCopy runs a helper program in a second process and reads the lines it prints. It
 * gives up the lock by closing the helper's standard input, and crashes it by killing it. Each
 * fixture gets a fresh temporary folder, so the lock files of different tests never meet. The
 * cases cover refusal while the lock is held, taking it over after a release or a crash, and an
 * old file time not freeing a live lock. They also show that a program started by the holder does
 * not keep the lock.
 */
#include "singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Bounds every wait on the helper, so a helper that hangs fails the test instead of blocking it.
constexpr int kProcessTimeoutMs = 10000;

// The helper program holding (or failing to take) the lock in a second process.
class OtherCopy
{
public:
    OtherCopy(const QString &folder, const QString &name, const QStringList &more = {})
    {
        m_process.start(QStringLiteral(SINGLEINSTANCE_HELPER), QStringList { folder, name } + more);
    }
    ~OtherCopy()
    {
        // Only a helper still running is killed. Waiting afterwards lets it finish before the
        // QProcess goes away.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kProcessTimeoutMs);
        }
    }

    // "held" or "refused"; empty when the helper did not answer in time.
    QString answer()
    {
        // A line already buffered is read without waiting, so a second call can return the
        // helper's second line at once. Otherwise it waits up to the timeout and returns an empty
        // string if nothing came.
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(kProcessTimeoutMs))
            return {};
        return QString::fromLatin1(m_process.readLine()).trimmed();
    }
    bool release()
    {
        // Closing the helper's standard input ends its read loop, so it exits normally and lets go
        // of the lock.
        m_process.closeWriteChannel();
        return m_process.waitForFinished(kProcessTimeoutMs);
    }
    bool crash()
    {
        // On Unix kill sends SIGKILL, so the helper gets no chance to clean up.
        m_process.kill();
        return m_process.waitForFinished(kProcessTimeoutMs);
    }

private:
    QProcess m_process;
};

class SingleInstanceTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    const QString name = QStringLiteral("Tessmark");
};

TEST_F(SingleInstanceTest, SecondHolderInTheSameProcessIsRefusedUntilTheFirstEnds)
{
    auto first = std::make_unique<SingleInstance>(name, folder.path());
    ASSERT_TRUE(first->tryAcquire());
    SingleInstance second(name, folder.path());
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_FALSE(second.isHeld());

    // Destroying the first holder frees the lock, so the same object that was refused can now take
    // it.
    first.reset();
    EXPECT_TRUE(second.tryAcquire());
    EXPECT_TRUE(second.isHeld());
}

TEST_F(SingleInstanceTest, DifferentNamesDoNotBlockEachOther)
{
    SingleInstance editor(name, folder.path());
    SingleInstance launcher(
        QStringLiteral("UtilitiyLauncherForVarnholtProfessionalPrinter"), folder.path());
    EXPECT_TRUE(editor.tryAcquire());
    EXPECT_TRUE(launcher.tryAcquire());
}

TEST_F(SingleInstanceTest, AnotherProcessIsRefusedWhileWeHoldTheLock)
{
    SingleInstance ours(name, folder.path());
    ASSERT_TRUE(ours.tryAcquire());
    OtherCopy other(folder.path(), name);
    EXPECT_EQ(other.answer(), u"refused");
}

TEST_F(SingleInstanceTest, WeAreRefusedWhileAnotherProcessHoldsTheLockAndTakeItAfterwards)
{
    OtherCopy other(folder.path(), name);
    ASSERT_EQ(other.answer(), u"held");
    SingleInstance ours(name, folder.path());
    EXPECT_FALSE(ours.tryAcquire());

    // A holder that has run for long is still alive: its lock stays valid.
    QFile lockFile(ours.lockFilePath());
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lockFile.setFileTime(
        QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    lockFile.close();
    EXPECT_FALSE(ours.tryAcquire());

    ASSERT_TRUE(other.release());
    EXPECT_TRUE(ours.tryAcquire());
}

TEST_F(SingleInstanceTest, TheLockOfACrashedProcessIsTakenOver)
{
    OtherCopy other(folder.path(), name);
    ASSERT_EQ(other.answer(), u"held");
    ASSERT_TRUE(other.crash());
    SingleInstance ours(name, folder.path());
    ASSERT_TRUE(QFileInfo::exists(ours.lockFilePath())) << "the crash should leave the lock file";
    EXPECT_TRUE(ours.tryAcquire());
}

TEST_F(SingleInstanceTest, AProgramStartedByTheHolderDoesNotKeepTheLock)
{
    // With "child" the helper also starts a detached sleep and prints its process id as a second
    // line.
    OtherCopy launcher(folder.path(), name, { QStringLiteral("child") });
    ASSERT_EQ(launcher.answer(), u"held");
    const qint64 tool = launcher.answer().toLongLong();
    ASSERT_GT(tool, 0);
    // Kills the sleep on every way out of the test, including a failed ASSERT.
    const auto stopTool = qScopeGuard([tool] { ::kill(static_cast<pid_t>(tool), SIGKILL); });
    ASSERT_TRUE(launcher.release());
    // Signal 0 only checks that the process exists, so the sleep is confirmed alive after its
    // launcher exited.
    ASSERT_EQ(::kill(static_cast<pid_t>(tool), 0), 0) << "the started program should still run";

    SingleInstance ours(name, folder.path());
    // The lock is free while the launcher's child still runs, so the child does not keep it.
    EXPECT_TRUE(ours.tryAcquire());
}

TEST(SingleInstanceFolderTest, DefaultsToTheRuntimeFolder)
{
    // Without a folder, the lock file is the name plus ".lock" in the runtime location.
    SingleInstance instance(QStringLiteral("Parvane"));
    EXPECT_EQ(QFileInfo(instance.lockFilePath()).absolutePath(),
        QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).absolutePath());
    EXPECT_EQ(QFileInfo(instance.lockFilePath()).fileName(), u"Parvane.lock");
}

} // namespace
