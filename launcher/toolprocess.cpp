/*
 * Starts a tool as a detached process and reports its end through the finished signal. start
 * records the process id and calls watch. watch prefers a process descriptor watched by a socket
 * notifier and falls back to polling the id every 100 ms. onEnded removes whichever watcher is
 * active, clears the id, then emits.
 */
#include "toolprocess.h"

#include "processwait.h"

#include <QProcess>
#include <QSocketNotifier>

#include <cerrno>
#include <unistd.h>

namespace {

constexpr int kPollIntervalMs = 100;

} // namespace

ToolProcess::ToolProcess(QObject *parent)
    : QObject(parent)
{
    m_pollTimer.setInterval(kPollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &ToolProcess::poll);
}

ToolProcess::~ToolProcess()
{
    stopWatching();
}

bool ToolProcess::start(
    const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    if (isRunning() || program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    qint64 pid = 0;
    // A zero or negative id counts as failure because isRunning relies on a positive id.
    if (!process.startDetached(&pid) || pid <= 0)
        return false;
    m_pid = pid;
    watch();
    return true;
}

void ToolProcess::watch()
{
    m_pidfd = openProcessFd(pid_t(m_pid));
    if (m_pidfd >= 0) {
        m_notifier = new QSocketNotifier(m_pidfd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &ToolProcess::onEnded);
        return;
    }
    // ESRCH means no such process, so the tool has already ended.
    if (errno == ESRCH) {
        // Already over; reported from the event loop like any other end.
        QTimer::singleShot(0, this, &ToolProcess::onEnded);
        return;
    }
    // Any other failure to get a descriptor leaves polling as the only way to see the end.
    m_pollTimer.start();
}

void ToolProcess::poll()
{
    if (!isProcessRunning(pid_t(m_pid)))
        onEnded();
}

void ToolProcess::stopWatching()
{
    m_pollTimer.stop();
    delete m_notifier;
    m_notifier = nullptr;
    if (m_pidfd >= 0)
        ::close(m_pidfd);
    m_pidfd = -1;
}

void ToolProcess::onEnded()
{
    // Once the first report has cleared the id, later calls return at once, so finished is emitted
    // once per started tool.
    if (!isRunning())
        return;
    stopWatching();
    // The id is cleared before emitting so that a finished handler can start the next tool, which
    // start refuses while isRunning holds.
    m_pid = 0;
    emit finished();
}
