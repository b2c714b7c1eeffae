/*
 * Answers whether a file counts as read-only or hidden. It combines the usual POSIX checks with
 * the attribute bits that the Linux FAT driver exposes through an ioctl. A file that cannot be
 * examined is neither, and the FAT bits are consulted only after the ordinary tests.
 */
#include "fileattributes.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

// The FAT attribute byte; none on any other file system.
std::optional<quint32> fatAttributes(const QByteArray &path)
{
    // O_NONBLOCK keeps open from waiting on a special file such as a FIFO; the descriptor serves
    // only the ioctl.
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    quint32 attributes = 0;
    // The ioctl fails on other file systems, which the callers read as no FAT bits.
    const bool ok = ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0;
    close(fd);
    return ok ? std::optional<quint32>(attributes) : std::nullopt;
}

} // namespace

bool FileAttributes::isReadOnly(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat status;
    // A path that cannot be stat'ed, such as a missing file, is not read-only.
    if (stat(encoded.constData(), &status) != 0)
        return false;
    // Root may write anything; the owner's write bit still says what was meant.
    if (!(status.st_mode & S_IWUSR) || access(encoded.constData(), W_OK) != 0)
        return true;
    const std::optional<quint32> fat = fatAttributes(encoded);
    return fat && (*fat & ATTR_RO);
}

bool FileAttributes::isHidden(const QString &path)
{
    // A leading dot hides a file on Linux whatever the file system.
    if (QFileInfo(path).fileName().startsWith(u'.'))
        return true;
    const std::optional<quint32> fat = fatAttributes(QFile::encodeName(path));
    return fat && (*fat & ATTR_HIDDEN);
}
