/*
 * Replaces linkat, rename and fsync for the whole test program. Each replacement forwards to the
 * next definition found by dlsym with RTLD_NEXT. One process-wide State, set by FileSystemHook's
 * static calls and reset by clear, holds a one-shot naming trigger and a lasting fsync errno. The
 * trigger is a path prefix, an action and an errno. The state also counts fsync calls on folders
 * and on other files.
 */
#include "filesystemhook.h"

#include <QFile>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

struct State
{
    QByteArray namingPath;
    std::function<void()> namingAction;
    int namingError = 0;
    int syncError = 0;
    int folderSyncs = 0;
    int fileSyncs = 0;
};

State &state()
{
    // A function-local static, built on first use, so a hooked call made before any test set
    // anything still finds valid state.
    static State s;
    return s;
}

template <typename F> F next(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// Runs the action or the failure set for a name; true when the call must fail.
bool beforeNaming(const char *target)
{
    State &s = state();
    // Only the new name is compared, by prefix, so a temporary name beginning with the path also
    // triggers.
    if (s.namingPath.isEmpty() || !target || !QByteArray(target).startsWith(s.namingPath))
        return false;
    // Cleared before the action runs, so renames made by the action itself do not trigger again.
    s.namingPath.clear();
    if (const auto action = std::exchange(s.namingAction, nullptr))
        action();
    if (s.namingError == 0)
        return false;
    // exchange also resets the stored error, so only this one call fails.
    errno = std::exchange(s.namingError, 0);
    return true;
}

} // namespace

extern "C" int linkat(
    int olddirfd, const char *oldpath, int newdirfd, const char *newpath, int flags)
{
    if (beforeNaming(newpath))
        return -1;
    // Looked up once, on the first call through this function.
    static const auto real = next<int (*)(int, const char *, int, const char *, int)>("linkat");
    return real(olddirfd, oldpath, newdirfd, newpath, flags);
}

extern "C" int rename(const char *oldpath, const char *newpath)
{
    if (beforeNaming(newpath))
        return -1;
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    return real(oldpath, newpath);
}

extern "C" int fsync(int fd)
{
    State &s = state();
    struct stat info;
    // A descriptor that fstat cannot read counts as a file. Counting happens before the failure
    // check, so syncs that fail are counted too.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
        ++s.folderSyncs;
    else
        ++s.fileSyncs;
    if (s.syncError != 0) {
        errno = s.syncError;
        return -1;
    }
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

void FileSystemHook::beforeNaming(const QString &path, std::function<void()> action)
{
    state().namingPath = QFile::encodeName(path);
    state().namingAction = std::move(action);
}

void FileSystemHook::failNaming(const QString &path, int error)
{
    state().namingPath = QFile::encodeName(path);
    state().namingError = error;
}

void FileSystemHook::failSync(int error)
{
    state().syncError = error;
}

void FileSystemHook::clear()
{
    // A fresh State clears the triggers, the sync error and both counters together.
    state() = State();
}

int FileSystemHook::folderSyncs()
{
    return state().folderSyncs;
}

int FileSystemHook::fileSyncs()
{
    return state().fileSyncs;
}
