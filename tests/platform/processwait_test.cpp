/*
 * Checks waitForProcess, which waits up to a limit in milliseconds for a process to end and
 * reports Ended, TimedOut or NoSuchProcess. Every test runs once with ProcessWaitMethod::Best and
 * once with Polling. Children are a QProcess running sleep, or a forked child that exits at once
 * and is either reaped or left as a zombie.
 */
#include "processwait.h"

#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Bounds the wait for a sleep child to start and, after kill, to finish.
constexpr int kProcessTimeoutMs = 10000;

// A `sleep` child that is always gone when the test ends.
class Sleeper
{
public:
    explicit Sleeper(const QString &seconds)
    {
        m_process.start(QStringLiteral("sleep"), { seconds });
        m_started = m_process.waitForStarted(kProcessTimeoutMs);
    }
    ~Sleeper()
    {
        // Killing and waiting here means no child outlives its test.
        m_process.kill();
        m_process.waitForFinished(kProcessTimeoutMs);
    }
    bool started() const { return m_started; }
    pid_t pid() const { return pid_t(m_process.processId()); }

private:
    QProcess m_process;
    bool m_started = false;
};

// A child that has already exited; reaped or left as a zombie.
pid_t endedChild(bool reap)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    if (reap)
        ::waitpid(pid, nullptr, 0);
    else
        ::waitid(P_PID, id_t(pid), nullptr, WEXITED | WNOWAIT); // ended, but not reaped
    return pid;
}

class ProcessWaitTest : public ::testing::TestWithParam<ProcessWaitMethod>
{
};

TEST_P(ProcessWaitTest, AProcessEndingWithinTheLimitIsReportedAsEnded)
{
    Sleeper child(QStringLiteral("0.3"));
    ASSERT_TRUE(child.started());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(waitForProcess(child.pid(), 5000, GetParam()), ProcessWaitResult::Ended);
    // The lower bound shows the call really waited for the 0.3 s child.
    EXPECT_GE(clock.elapsed(), 200) << "returned before the child ended";
    EXPECT_LT(clock.elapsed(), 4000);
}

TEST_P(ProcessWaitTest, AProcessOutlivingTheLimitTimesOut)
{
    Sleeper child(QStringLiteral("30"));
    ASSERT_TRUE(child.started());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(waitForProcess(child.pid(), 200, GetParam()), ProcessWaitResult::TimedOut);
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_P(ProcessWaitTest, AProcessThatIsGoneIsNoSuchProcess)
{
    EXPECT_EQ(waitForProcess(endedChild(true), 1000, GetParam()), ProcessWaitResult::NoSuchProcess);
}

TEST_P(ProcessWaitTest, AnEndedButUnreapedChildCountsAsEndedAtOnce)
{
    const pid_t pid = endedChild(false);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(waitForProcess(pid, 3000, GetParam()), ProcessWaitResult::Ended);
    EXPECT_LT(clock.elapsed(), 1000);
    ::waitpid(pid, nullptr, 0);
}

// None of 0, -1 and -2 names a single process; kill() would take -2 as process group 2.
TEST_P(ProcessWaitTest, IdsNamingNoSingleProcessAreNoSuchProcess)
{
    // kill() would read these as our process group and as every process.
    for (const pid_t pid : { pid_t(0), pid_t(-1), pid_t(-2) })
        EXPECT_EQ(waitForProcess(pid, 200, GetParam()), ProcessWaitResult::NoSuchProcess) << pid;
}

INSTANTIATE_TEST_SUITE_P(Methods, ProcessWaitTest,
    ::testing::Values(ProcessWaitMethod::Best, ProcessWaitMethod::Polling),
    [](const auto &info) { return info.param == ProcessWaitMethod::Best ? "Best" : "Polling"; });

} // namespace
