#pragma once

#include <QString>

#include <functional>

// Acts on the file system calls of the test program itself: linkat, rename
// and fsync are interposed here, so the code under test runs unchanged while
// a test pulls the card at the moment a file gets its name, or has the disk
// refuse a sync. Every test that sets something calls clear() (a Guard does).
class FileSystemHook
{
public:
    // Runs action once, right before a file is given path as its name (or a
    // temporary name beginning with path), then makes that call.
    static void beforeNaming(const QString &path, std::function<void()> action);
    // That call fails with error instead (the kernel turned the disk read-only).
    static void failNaming(const QString &path, int error);
    // Every fsync fails with error from now on.
    static void failSync(int error);
    static void clear();

    // The fsync calls seen since clear(): of folders and of other files.
    static int folderSyncs();
    static int fileSyncs();

    struct Guard
    {
        Guard() { clear(); }
        ~Guard() { clear(); }
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
    };
};
