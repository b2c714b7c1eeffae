#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// One line of a mountinfo file, the mount point with its escapes (\040 and the
// like) decoded.
struct MountEntry
{
    QString mountPoint;
    QString fsType;
    QString source; // the mounted device, e.g. /dev/sdb1, or a name such as "tmpfs"
    quint32 major = 0;
    quint32 minor = 0;
};

// Reads the bytes of /proc/<pid>/mountinfo in file order; malformed lines are skipped.
QList<MountEntry> parseMountInfo(QByteArrayView bytes);

// A mounted volume: what stands for a drive letter.
struct VolumeInfo
{
    QString mountPoint;
    bool optical = false;
    bool removable = false; // never set for an optical volume, as a CD-ROM was no removable drive
};

struct FreeSpace
{
    bool ok = false;
    quint64 bytes = 0; // what the current user may still write
    int error = 0; // errno of the failed query
};

// The volumes of the machine, behind an interface so tests can declare their own.
class VolumeProvider
{
public:
    virtual ~VolumeProvider() = default;

    // The volume that holds an absolute path (which need not exist yet); none when
    // no mounted volume holds it.
    virtual std::optional<VolumeInfo> volumeOf(const QString &absolutePath) const = 0;
    virtual FreeSpace freeSpace(const QString &path) const = 0;
    // Removable volumes in ascending order of mount point.
    virtual QList<VolumeInfo> removableVolumes() const = 0;
};

// The real volumes, read afresh on every call since media come and go while a
// program runs. The file locations are parameters so tests can feed their own.
class SystemVolumes : public VolumeProvider
{
public:
    explicit SystemVolumes(const QString &mountInfoPath = QStringLiteral("/proc/self/mountinfo"),
        const QString &sysfsRoot = QStringLiteral("/sys"));

    std::optional<VolumeInfo> volumeOf(const QString &absolutePath) const override;
    FreeSpace freeSpace(const QString &path) const override;
    QList<VolumeInfo> removableVolumes() const override;

private:
    QList<MountEntry> mounts() const;
    VolumeInfo describe(const MountEntry &entry) const;
    bool sysfsRemovable(const MountEntry &entry) const;

    QString m_mountInfoPath;
    QString m_sysfsRoot;
};

const VolumeProvider &systemVolumes();
