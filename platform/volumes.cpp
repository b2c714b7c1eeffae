/*
 * Turns the kernel's mountinfo text into mount entries and answers volume questions from them.
 * parseMountInfo cuts the bytes into lines; parseLine splits each line on spaces, finds the "-"
 * separator after the six fixed fields and decodes device numbers, mount point, type and source.
 * SystemVolumes rereads its mountinfo file on each call: volumeOf picks the longest mount point
 * holding the resolved path, removableVolumes keeps only the last mount on each point, and
 * describe classes an entry as optical or removable. freeSpace asks statvfs directly and needs no
 * mount list.
 */
#include "volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <sys/statvfs.h>

namespace {

bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// The kernel writes space, tab, newline and backslash in mountinfo paths as a
// backslash and three octal digits.
QByteArray unescape(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // A backslash counts as an escape only when three octal digits follow it; "a\040b" becomes
        // "a b" (value 32), while a shorter or non-octal sequence is copied byte by byte.
        if (field[i] == '\\' && i + 3 < field.size() && isOctalDigit(field[i + 1])
            && isOctalDigit(field[i + 2]) && isOctalDigit(field[i + 3])) {
            const int value
                = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
            // Three octal digits reach 511; a value above 255 fits no byte, so the backslash is
            // copied as it is and the digits follow as plain text.
            if (value <= 0xff) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return out;
}

QString decodePath(QByteArrayView field)
{
    return QFile::decodeName(unescape(field));
}

bool parseDevice(QByteArrayView field, quint32 *major, quint32 *minor)
{
    // Example: "8:17" gives major 8 and minor 17; a field without ':' or with a non-number on
    // either side fails.
    const qsizetype colon = field.indexOf(':');
    if (colon < 0)
        return false;
    bool okMajor = false;
    bool okMinor = false;
    *major = field.first(colon).toUInt(&okMajor);
    *minor = field.sliced(colon + 1).toUInt(&okMinor);
    return okMajor && okMinor;
}

std::optional<MountEntry> parseLine(QByteArrayView line)
{
    // id parent major:minor root mount-point options [optional...] - type source super-options
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    // Running to size() closes the last field, which has no space after it; since i > start is
    // required, runs of spaces give no empty fields.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ' ') {
            if (i > start)
                fields.append(line.sliced(start, i - start));
            start = i + 1;
        }
    }
    if (fields.size() < 6)
        return std::nullopt;
    qsizetype separator = -1;
    // The search starts at index 6 because the first six fields are fixed; any optional fields lie
    // between them and the separator.
    for (qsizetype i = 6; i < fields.size(); ++i) {
        if (fields[i] == "-") {
            separator = i;
            break;
        }
    }
    // The file-system type and the source must both follow the separator.
    if (separator < 0 || separator + 2 >= fields.size())
        return std::nullopt;
    MountEntry entry;
    if (!parseDevice(fields[2], &entry.major, &entry.minor))
        return std::nullopt;
    entry.mountPoint = decodePath(fields[4]);
    // Entries whose decoded mount point is not absolute are dropped.
    if (!entry.mountPoint.startsWith(u'/'))
        return std::nullopt;
    entry.fsType = QString::fromUtf8(unescape(fields[separator + 1]));
    entry.source = decodePath(fields[separator + 2]);
    return entry;
}

bool holds(const QString &mountPoint, const QString &path)
{
    // The root holds every absolute path.
    if (mountPoint == u"/")
        return path.startsWith(u'/');
    // The '/' test stops /mnt/a from holding /mnt/ab; path is longer than mountPoint here, so the
    // index is in range.
    return path == mountPoint
        || (path.startsWith(mountPoint) && path.at(mountPoint.size()) == u'/');
}

bool isBelow(const QString &path, QStringView folder)
{
    // Strictly below: "/media" and "/media/" themselves are false, and "/media/x" is true.
    return path.size() > folder.size() + 1 && path.startsWith(folder)
        && path.at(folder.size()) == u'/';
}

// The path with its existing part resolved through symbolic links, so a link
// into another volume counts for that volume.
QString resolvedPath(const QString &absolutePath)
{
    QString existing = QDir::cleanPath(absolutePath);
    QString rest;
    // Trailing parts that do not exist yet are peeled into rest until an existing ancestor
    // remains; /mnt/usb/new/file with only /mnt/usb present gives rest "/new/file".
    while (existing != u"/" && !QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        rest.prepend(existing.mid(slash));
        existing = slash > 0 ? existing.left(slash) : QStringLiteral("/");
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    // When the existing part cannot be resolved, the cleaned input is used as it is.
    if (canonical.isEmpty())
        return QDir::cleanPath(absolutePath);
    // Under a canonical root, rest is returned alone so that no "//" appears.
    return canonical == u"/" && !rest.isEmpty() ? rest : canonical + rest;
}

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, which parse to no entries.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

QList<MountEntry> parseMountInfo(QByteArrayView bytes)
{
    QList<MountEntry> entries;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        if (auto entry = parseLine(bytes.sliced(start, end - start)))
            entries.append(std::move(*entry));
        // A last line without '\n' is still parsed, because end falls back to the size.
        start = end + 1;
    }
    return entries;
}

SystemVolumes::SystemVolumes(const QString &mountInfoPath, const QString &sysfsRoot)
    : m_mountInfoPath(mountInfoPath)
    , m_sysfsRoot(sysfsRoot)
{ }

QList<MountEntry> SystemVolumes::mounts() const
{
    return parseMountInfo(readSmallFile(m_mountInfoPath));
}

bool SystemVolumes::sysfsRemovable(const MountEntry &entry) const
{
    if (entry.major
        == 0) // no block device behind it (tmpfs, network and other virtual file systems)
        return false;
    // The link names the device by its numbers, e.g. /sys/dev/block/8:17, and resolves to the
    // device's own folder.
    const QString link
        = m_sysfsRoot + QStringLiteral("/dev/block/%1:%2").arg(entry.major).arg(entry.minor);
    const QString device = QFileInfo(link).canonicalFilePath();
    if (device.isEmpty())
        return false;
    auto flagSet = [](const QString &folder) {
        return readSmallFile(folder + QStringLiteral("/removable")).trimmed() == "1";
    };
    if (flagSet(device))
        return true;
    // A partition carries no flag of its own; its disk is the folder above it.
    return QFileInfo::exists(device + QStringLiteral("/partition"))
        && flagSet(QFileInfo(device).absolutePath());
}

VolumeInfo SystemVolumes::describe(const MountEntry &entry) const
{
    VolumeInfo volume;
    volume.mountPoint = entry.mountPoint;
    // An optical volume skips the removable tests, so its removable stays false.
    volume.optical = entry.fsType == u"iso9660" || entry.fsType == u"udf"
        || entry.source.startsWith(u"/dev/sr");
    if (!volume.optical) {
        // The sysfs read is reached only when the mount location and the device name have not
        // already decided.
        volume.removable = isBelow(entry.mountPoint, u"/media")
            || isBelow(entry.mountPoint, u"/run/media")
            || (entry.source.startsWith(u"/dev/")
                && QFileInfo(entry.source).fileName().startsWith(u"mmcblk"))
            || sysfsRemovable(entry);
    }
    return volume;
}

std::optional<VolumeInfo> SystemVolumes::volumeOf(const QString &absolutePath) const
{
    if (!QDir::isAbsolutePath(absolutePath))
        return std::nullopt;
    // Resolving links first makes a path reached through a link count for the volume it leads to;
    // with "/" and "/media/usb" mounted, /media/usb/a picks /media/usb.
    const QString path = resolvedPath(absolutePath);
    const QList<MountEntry> entries = mounts();
    const MountEntry *best = nullptr;
    for (const MountEntry &entry : entries) {
        // At equal length the later line wins: it was mounted over the earlier one.
        if (holds(entry.mountPoint, path)
            && (!best || entry.mountPoint.size() >= best->mountPoint.size()))
            best = &entry;
    }
    if (!best)
        return std::nullopt;
    return describe(*best);
}

FreeSpace SystemVolumes::freeSpace(const QString &path) const
{
    struct statvfs info
    {
    };
    const QByteArray native = QFile::encodeName(path);
    int rc;
    // statvfs is retried while it is interrupted by a signal.
    do {
        rc = ::statvfs(native.constData(), &info);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0)
        return { false, 0, errno };
    FreeSpace result { true, 0, 0 };
    unsigned long long bytes = 0;
    // Blocks free to unprivileged users times the fragment size; a product too large for 64 bits
    // is reported as the largest value.
    if (__builtin_mul_overflow(info.f_bavail, info.f_frsize, &bytes))
        bytes = std::numeric_limits<unsigned long long>::max();
    result.bytes = bytes;
    return result;
}

QList<VolumeInfo> SystemVolumes::removableVolumes() const
{
    // A later mount on the same point hides the earlier one.
    QList<MountEntry> visible;
    for (const MountEntry &entry : mounts()) {
        // Removing before appending makes the last line for a mount point the one kept.
        visible.removeIf([&](const MountEntry &e) { return e.mountPoint == entry.mountPoint; });
        visible.append(entry);
    }
    QList<VolumeInfo> volumes;
    for (const MountEntry &entry : visible) {
        VolumeInfo volume = describe(entry);
        if (volume.removable)
            volumes.append(volume);
    }
    // Order is by mount-point string, whatever order the file listed them in.
    std::sort(volumes.begin(), volumes.end(),
        [](const VolumeInfo &a, const VolumeInfo &b) { return a.mountPoint < b.mountPoint; });
    return volumes;
}

const VolumeProvider &systemVolumes()
{
    // Built once on the first call, with the default /proc/self/mountinfo and /sys paths.
    static const SystemVolumes volumes;
    return volumes;
}
