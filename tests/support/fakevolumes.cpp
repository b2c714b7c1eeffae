/*
 * Provides volumes declared by a test in memory. add appends volumes, and find picks the longest
 * mount point that holds a cleaned absolute path. volumeOf and freeSpace answer from that choice,
 * and removableVolumes filters and sorts the list. freeSpace also records every path it is asked
 * about.
 */
#include "fakevolumes.h"

#include <QDir>

#include <algorithm>
#include <cerrno>

namespace {

bool holds(const QString &mountPoint, const QString &path)
{
    // "/" holds every absolute path. Any other mount point holds only itself and paths continuing
    // with '/', so "/media" holds "/media/a" but not "/media2".
    if (mountPoint == u"/")
        return path.startsWith(u'/');
    return path == mountPoint
        || (path.startsWith(mountPoint) && path.at(mountPoint.size()) == u'/');
}

VolumeInfo info(const FakeVolumes::Volume &volume)
{
    // An optical volume never reports itself removable, whatever was declared.
    return { volume.mountPoint, volume.optical, volume.removable && !volume.optical };
}

} // namespace

FakeVolumes &FakeVolumes::add(const Volume &volume)
{
    m_volumes.append(volume);
    return *this;
}

const FakeVolumes::Volume *FakeVolumes::find(const QString &path) const
{
    if (!QDir::isAbsolutePath(path))
        return nullptr;
    const QString clean = QDir::cleanPath(path);
    const Volume *best = nullptr;
    for (const Volume &volume : m_volumes) {
        // Using >= means a volume added later replaces an earlier one with a mount point of the
        // same length.
        if (holds(volume.mountPoint, clean)
            && (!best || volume.mountPoint.size() >= best->mountPoint.size()))
            best = &volume;
    }
    return best;
}

std::optional<VolumeInfo> FakeVolumes::volumeOf(const QString &absolutePath) const
{
    if (const Volume *volume = find(absolutePath))
        return info(*volume);
    return std::nullopt;
}

FreeSpace FakeVolumes::freeSpace(const QString &path) const
{
    // Recorded before the lookup, so queries that then fail are listed too.
    m_queries.append(path);
    const Volume *volume = find(path);
    if (!volume)
        return { false, 0, ENOENT };
    if (volume->freeSpaceError != 0)
        return { false, 0, volume->freeSpaceError };
    return { true, volume->freeBytes, 0 };
}

QList<VolumeInfo> FakeVolumes::removableVolumes() const
{
    QList<VolumeInfo> volumes;
    for (const Volume &volume : m_volumes) {
        if (volume.removable && !volume.optical)
            volumes.append(info(volume));
    }
    std::sort(volumes.begin(), volumes.end(),
        [](const VolumeInfo &a, const VolumeInfo &b) { return a.mountPoint < b.mountPoint; });
    return volumes;
}
