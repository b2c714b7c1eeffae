// The real Tessmark program on the offscreen platform, with its own runtime
// folder for the single-instance lock.
#include "cmoselleditorapp.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// One 20-second bound is used for starting, finishing and waiting for the lock file.
constexpr int kProcessTimeoutMs = 20000;

// A Tessmark process that is ended and reaped however the test ends.
class TessmarkProcess
{
public:
    // The result of waitForStarted is not checked; a failed start shows up as a failing wait
    // later.
    TessmarkProcess(const QStringList &arguments, const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(TESSMARK_PROGRAM), arguments);
        m_process.waitForStarted(kProcessTimeoutMs);
    }
    // Killing and then waiting reaps the process before the temporary folders, declared earlier in
    // the test, are removed.
    ~TessmarkProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kProcessTimeoutMs);
        }
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

// Polls every 20 ms and returns false once the deadline passes without the file.
bool waitForFile(const QString &path, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!QFile::exists(path)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

TEST(TessmarkProcessTest, SecondCopyEndsAtOnceAndSilently)
{
    QTemporaryDir work;
    QTemporaryDir runtime;
    // Qt expects the runtime folder to be owner-only; otherwise it warns on stderr, which would
    // break the empty-stderr check.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("home")));
    const QStringList arguments
        = { QStringLiteral("/prtVarnholt Lumo 40"), "/save" + work.filePath(QStringLiteral("save")),
              QStringLiteral("/cfg" SUITE_SAMPLE_CONFIG) };

    TessmarkProcess first(arguments, environment);
    const QString lock
        = QDir(runtime.path()).filePath(CMosellEditorApp::kInstanceName.toString() + ".lock");
    // The second copy starts only once the lock exists, so the first copy is sure to own it.
    ASSERT_TRUE(waitForFile(lock, kProcessTimeoutMs));

    QElapsedTimer timer;
    timer.start();
    TessmarkProcess second(arguments, environment);
    ASSERT_TRUE(second.process().waitForFinished(kProcessTimeoutMs));
    // The second copy must exit within 5 seconds, normally, with code 0 and no output, while the
    // first copy keeps running.
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 0);
    EXPECT_EQ(second.process().readAllStandardOutput(), QByteArray());
    EXPECT_EQ(second.process().readAllStandardError(), QByteArray());
    EXPECT_EQ(first.process().state(), QProcess::Running);
}

} // namespace
