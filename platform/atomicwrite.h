#pragma once

#include <QByteArray>
#include <QString>

#include <span>

class QSaveFile;

// Writes a file whole or not at all: the bytes go to a temporary file beside
// it, which is renamed over the file only when every byte was written and is
// on the disk, so a failure leaves the previous file as it was. Success is
// reported only once the file and its folder entry are on the disk: a card
// pulled or a power cut right after a save keeps what the operator was told.
class AtomicWrite
{
public:
    enum class Result {
        Written,
        NotCreated, // the temporary file could not be made (no folder, no rights)
        NotWritten, // the bytes, their sync or the rename failed
    };

    static Result write(const QString &path, const QByteArray &bytes);
    static bool writeAll(const QString &path, const QByteArray &bytes)
    {
        return write(path, bytes) == Result::Written;
    }

    // Puts what was written to an open save file on the disk, not yet under its
    // name; false when the disk refused it (full, read-only, gone). Staging
    // every file of a set first leaves only the renames to fail afterwards.
    static bool stage(QSaveFile &file);
    // Renames staged files over their targets in the given order, then syncs
    // each of their folders so the renames are on the disk too. Stops at the
    // first failure: the files before it are replaced, the rest are not.
    static bool commit(std::span<QSaveFile *const> files);
    // Waits until the folder's entries are on the disk; errno tells why not. A
    // file system that cannot sync a folder (some network shares) counts as synced.
    static bool syncFolder(const QString &folder);
};
