#include "processwait.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kPollInterval { 10 };

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
    return int(std::max<milliseconds::rep>(left.count(), 0));
}

// An ended child that nobody has reaped yet still answers kill(pid, 0).
bool isZombie(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state follows the command name, which is in parentheses and may hold any byte.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && line.at(close + 2) == 'Z';
}

enum class Presence { Gone, Ended, Running };

Presence presence(pid_t pid)
{
    // EPERM: the process exists but belongs to another user.
    if (pid < 1 || (::kill(pid, 0) != 0 && errno != EPERM))
        return Presence::Gone;
    return isZombie(pid) ? Presence::Ended : Presence::Running;
}

ProcessWaitResult waitByPolling(pid_t pid, Clock::time_point deadline)
{
    switch (presence(pid)) {
    case Presence::Gone:
        return ProcessWaitResult::NoSuchProcess;
    case Presence::Ended:
        return ProcessWaitResult::Ended;
    case Presence::Running:
        break;
    }
    for (;;) {
        const int left = remainingMs(deadline);
        if (left == 0)
            return ProcessWaitResult::TimedOut;
        const auto pause = std::min(milliseconds(left), kPollInterval);
        const timespec ts { 0, long(std::chrono::nanoseconds(pause).count()) };
        ::nanosleep(&ts, nullptr);
        if (presence(pid) != Presence::Running)
            return ProcessWaitResult::Ended;
    }
}

// None when the kernel offers no pidfd for this process; then polling decides.
std::optional<ProcessWaitResult> waitByPidfd(pid_t pid, Clock::time_point deadline)
{
    const int fd = openProcessFd(pid);
    if (fd < 0)
        return errno == ESRCH ? std::optional(ProcessWaitResult::NoSuchProcess) : std::nullopt;
    std::optional<ProcessWaitResult> result;
    for (;;) {
        pollfd entry { fd, POLLIN, 0 };
        const int rc = ::poll(&entry, 1, remainingMs(deadline));
        if (rc > 0) {
            result = ProcessWaitResult::Ended;
            break;
        }
        if (rc == 0) {
            result = ProcessWaitResult::TimedOut;
            break;
        }
        if (errno != EINTR)
            break;
    }
    ::close(fd);
    return result;
}

} // namespace

int openProcessFd(pid_t pid)
{
    // 0 and negative ids name process groups or "all" to the kernel.
    if (pid < 1) {
        errno = ESRCH;
        return -1;
    }
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    errno = ENOSYS;
    return -1;
#endif
}

bool isProcessRunning(pid_t pid)
{
    return presence(pid) == Presence::Running;
}

ProcessWaitResult waitForProcess(pid_t pid, int timeoutMs, ProcessWaitMethod method)
{
    // kill() and pidfd_open() read 0 and negative ids as process groups or "all".
    if (pid < 1)
        return ProcessWaitResult::NoSuchProcess;
    const auto deadline = Clock::now() + milliseconds(std::max(timeoutMs, 0));
    if (method == ProcessWaitMethod::Best) {
        if (auto result = waitByPidfd(pid, deadline))
            return *result;
    }
    return waitByPolling(pid, deadline);
}
