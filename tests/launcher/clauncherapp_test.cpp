/*
 * Tests CLauncherApp's wait for a previous copy named by "/waitterminate" and a process id, using
 * child processes that are always ended when a test ends. Other tests run real Kavelo processes on
 * the offscreen platform, each with private runtime and settings folders. A copy that finds the
 * instance lock file ends at once, with code 0 and no output. A copy restarted with the switch
 * waits for the named process to end and then keeps running in its place.
 */
#include "clauncherapp.h"

#include "launchertestutil.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using launchertest::waitFor;

namespace {

// The upper bound for each process start and finish wait in these tests.
constexpr int kProcessTimeoutMs = 20000;

// A process that is ended and reaped however the test ends.
class Child
{
public:
    // Waits up to the timeout for the start, so the test can check at once that the child is
    // running.
    Child(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
        const QString &folder = QString())
    {
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(folder);
        m_process.start(program, arguments);
        m_process.waitForStarted(kProcessTimeoutMs);
    }
    // Kills and reaps any child still running, so a failed assertion leaves no process behind.
    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kProcessTimeoutMs);
        }
    }
    QProcess &process() { return m_process; }
    // The process id as a decimal string, ready to follow "/waitterminate".
    QString pid() { return QString::number(m_process.processId()); }

private:
    QProcess m_process;
};

TEST(LauncherAppWait, WithoutTheSwitchThereIsNoWait)
{
    CLauncherApp app;
    // A missing switch, or a switch with no id after it, means no wait and success.
    EXPECT_TRUE(app.WaitForPreviousInstance({}));
    EXPECT_TRUE(app.WaitForPreviousInstance({ QStringLiteral("/waitterminate") }));
}

TEST(LauncherAppWait, PreviousCopyEndingInTimeLetsTheStartGoOn)
{
    Child previous(QStringLiteral("sleep"), { QStringLiteral("0.3") });
    ASSERT_EQ(previous.process().state(), QProcess::Running);
    CLauncherApp app;
    // The 0.3 s sleep ends far inside the 10 s limit. Finishing in under 5 s shows the call
    // returned when the child ended, not when the limit ran out.
    app.setRestartWaitLimit(10000);
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(app.WaitForPreviousInstance({ QStringLiteral("/waitterminate"), previous.pid() }));
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(LauncherAppWait, PreviousCopyOutlivingTheLimitEndsTheStart)
{
    Child previous(QStringLiteral("sleep"), { QStringLiteral("30") });
    ASSERT_EQ(previous.process().state(), QProcess::Running);
    CLauncherApp app;
    app.setRestartWaitLimit(300);
    QElapsedTimer timer;
    timer.start();
    // A 300 ms limit against a 30 s sleep gives false. The lower bound of 290 allows for timer
    // granularity. The capitals and "-" prefix show the switch is matched loosely.
    EXPECT_FALSE(app.WaitForPreviousInstance({ QStringLiteral("-WaitTerminate"), previous.pid() }));
    EXPECT_GE(timer.elapsed(), 290);
    EXPECT_LT(timer.elapsed(), 5000);
}

// Real Kavelo processes on the offscreen platform, with their own settings
// and runtime folders.
class KaveloProcess : public testing::Test
{
protected:
    // The sample configuration is copied into the working folder. The offscreen platform needs no
    // display. A private XDG_RUNTIME_DIR keeps each test's lock file apart, and that folder is
    // limited to its owner.
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(SUITE_SAMPLE_CONFIG), m_work.filePath(QStringLiteral("config.xml"))));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        m_environment.insert(
            QStringLiteral("XDG_CONFIG_HOME"), m_work.filePath(QStringLiteral("home")));
        QFile::setPermissions(
            m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    std::unique_ptr<Child> start(const QStringList &arguments = {})
    {
        return std::make_unique<Child>(
            QStringLiteral(KAVELO_PROGRAM), arguments, m_environment, m_work.path());
    }
    // The lock file in the runtime folder whose presence shows that a copy holds the instance.
    QString lockFile() const
    {
        return QDir(m_runtime.path())
            .filePath(CLauncherApp::kInstanceName.toString() + QStringLiteral(".lock"));
    }

    QTemporaryDir m_work;
    QTemporaryDir m_runtime;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(KaveloProcess, SecondCopyEndsAtOnceAndSilently)
{
    auto first = start();
    // The second copy must start only after the first one holds the lock.
    ASSERT_TRUE(waitFor([&] { return QFile::exists(lockFile()); }, kProcessTimeoutMs));
    auto second = start();
    ASSERT_TRUE(second->process().waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(second->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->process().exitCode(), 0);
    EXPECT_EQ(second->process().readAllStandardOutput(), QByteArray());
    EXPECT_EQ(first->process().state(), QProcess::Running);
}

TEST_F(KaveloProcess, RestartedCopyStartsOnceThePreviousOneHasEnded)
{
    // The previous copy holds the instance lock: a copy that did not wait for
    // it to end would end at once, as a second copy does.
    auto previous = start();
    ASSERT_TRUE(waitFor([&] { return QFile::exists(lockFile()); }, kProcessTimeoutMs));
    auto restarted = start({ QStringLiteral("/waitterminate"), previous->pid() });
    // Still running after 1.5 s, so the restarted copy is waiting rather than ending as a second
    // copy would.
    EXPECT_FALSE(restarted->process().waitForFinished(1500));
    previous->process().kill();
    ASSERT_TRUE(previous->process().waitForFinished(kProcessTimeoutMs));
    // Once the previous copy is gone, the restarted one keeps running instead of ending.
    EXPECT_FALSE(restarted->process().waitForFinished(1500));
    EXPECT_EQ(restarted->process().state(), QProcess::Running);
    // Now the restarted copy holds the lock.
    auto another = start();
    ASSERT_TRUE(another->process().waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(another->process().exitCode(), 0);
    EXPECT_EQ(restarted->process().state(), QProcess::Running);
}

} // namespace
