#include "cdirutil.h"

#include "atomicwrite.h"
#include "prompter.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Absolute, with "." and ".." resolved and no trailing separator; empty for an empty path.
QString cleanAbsolute(const QString &path)
{
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

} // namespace

CDirUtil::CDirUtil(Prompter &prompter, const VolumeProvider &volumes)
    : m_prompter(prompter)
    , m_volumes(volumes)
{ }

bool CDirUtil::ShowLastError(int error) const
{
    if (error == EEXIST)
        return true;
    char buffer[256];
    // The GNU strerror_r returns the text, which need not be in the buffer.
    const char *text = strerror_r(error, buffer, sizeof buffer);
    m_prompter.warn(QString::fromLocal8Bit(text));
    return false;
}

bool CDirUtil::IsSupportedDrive(const QString &path) const
{
    const QString absolute = cleanAbsolute(path);
    if (absolute.isEmpty())
        return false;
    const auto volume = m_volumes.volumeOf(absolute);
    return volume && !volume->optical;
}

int CDirUtil::CheckFreeSpace(const QString &path, quint64 threshold) const
{
    const QString absolute = cleanAbsolute(path);
    const auto volume = absolute.isEmpty() ? std::nullopt : m_volumes.volumeOf(absolute);
    if (!volume) {
        ShowLastError(ENOENT);
        return -1;
    }
    // Asked of the volume rather than the path, which may not exist yet.
    const FreeSpace free = m_volumes.freeSpace(volume->mountPoint);
    if (!free.ok) {
        ShowLastError(free.error);
        return -1;
    }
    return free.bytes > threshold ? 0 : 1;
}

bool CDirUtil::CheckFolder(
    const QString &path, quint64 threshold, const QString &unsupported, const QString &full) const
{
    if (!IsSupportedDrive(path)) {
        m_prompter.warn(unsupported);
        return false;
    }
    switch (CheckFreeSpace(path, threshold)) {
    case 0:
        return true;
    case 1:
        m_prompter.warn(full);
        return false;
    default:
        return false; // the system's error was shown
    }
}

bool CDirUtil::CreateFolders(const QString &base, const QString &target) const
{
    const QString root = cleanAbsolute(base);
    const QString path = cleanAbsolute(target);
    if (root.isEmpty() || path.isEmpty())
        return false;
    if (path == root)
        return true;
    // Compared by whole components, so "/data" does not hold "/database/x" and
    // ".." cannot lead out of the base.
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
    if (!path.startsWith(prefix)) {
        ShowLastError(EINVAL);
        return false;
    }
    QStringList parts = path.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        parts.removeLast(); // the file name
    QString current = root;
    for (const QString &part : std::as_const(parts)) {
        const QString parent = current;
        current = (current.endsWith(u'/') ? current : current + u'/') + part;
        if (::mkdir(QFile::encodeName(current).constData(), 0777) != 0) {
            if (!ShowLastError(errno))
                return false;
            continue;
        }
        // A file saved into a new folder is only on the disk once the folder is.
        if (!AtomicWrite::syncFolder(parent) && !ShowLastError(errno))
            return false;
    }
    return true;
}
