#include "fuzztarget.h"

#include "volumes.h"

// The mount table as /proc/self/mountinfo gives it, and the volumes made of it
// (with an empty sysfs, so no real device answers).
FUZZ_TARGET(mount_table)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QList<MountEntry> entries = parseMountInfo(input);
    fuzz::check(entries.size() <= input.count('\n') + 1, "no more mounts than lines");
    for (const MountEntry &entry : entries)
        fuzz::check(entry.mountPoint.startsWith(u'/'), "every mount point is absolute");

    const SystemVolumes volumes(
        fuzz::writeScratch(QStringLiteral("mountinfo"), input), fuzz::scratchPath("sys"));
    const QList<VolumeInfo> removable = volumes.removableVolumes();
    for (const VolumeInfo &volume : removable)
        fuzz::check(volume.removable && !volume.optical, "a removable volume is marked so");
    volumes.volumeOf(QStringLiteral("/media/card/DCIM"));
    return 0;
}
