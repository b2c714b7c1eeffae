#include "atomicwrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// fsync, where "not supported here" (EINVAL, ENOTSUP, ENOSYS: some network
// and FUSE file systems) is no failure: there is nothing more to wait for.
bool syncDescriptor(int fd)
{
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS;
}

} // namespace

AtomicWrite::Result AtomicWrite::write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result::NotCreated;
    QSaveFile *const files[] { &file };
    if (file.write(bytes) != bytes.size() || !stage(file) || !commit(files))
        return Result::NotWritten;
    return Result::Written;
}

bool AtomicWrite::stage(QSaveFile &file)
{
    // QSaveFile::commit syncs too but ignores a failure, and its buffered bytes
    // would only meet a full disk there, after earlier files of a set were renamed.
    return file.isOpen() && file.flush() && file.handle() >= 0 && syncDescriptor(file.handle());
}

bool AtomicWrite::commit(std::span<QSaveFile *const> files)
{
    QStringList folders;
    for (QSaveFile *file : files) {
        const QString folder = QFileInfo(file->fileName()).absolutePath();
        if (!file->commit())
            return false;
        if (!folders.contains(folder))
            folders.append(folder);
    }
    for (const QString &folder : folders) {
        if (!syncFolder(folder))
            return false;
    }
    return true;
}

bool AtomicWrite::syncFolder(const QString &folder)
{
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = syncDescriptor(fd);
    const int error = errno; // for a caller that shows the system's error text
    ::close(fd);
    errno = error;
    return synced;
}
