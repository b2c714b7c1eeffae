/*
 * Tests the mount table parser and how volumes are classified. parseMountInfo is given single
 * lines and whole files in mountinfo form. SystemVolumes is pointed at a mountinfo file and a
 * sysfs tree built in a temporary folder, to check which mount holds a path and whether that mount
 * counts as optical or removable. The live system is queried for the root volume, for paths not
 * yet created and for a failing free-space query. A small tmpfs, when one can be mounted, checks
 * free bytes and paths reached through a link.
 */
#include "volumes.h"

#include "testfiles.h"
#include "tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace {

// One parameter row: the line given to the parser, whether exactly one entry is expected, and the
// fields that entry must have. Rejected rows leave the fields at their defaults, which are never
// checked.
struct MountLineCase
{
    const char *name;
    QByteArray line;
    bool parsed;
    const char16_t *mountPoint = u"";
    const char16_t *fsType = u"";
    const char16_t *source = u"";
    quint32 major = 0;
    quint32 minor = 0;
};

class ParseMountInfoTest : public ::testing::TestWithParam<MountLineCase>
{
};

TEST_P(ParseMountInfoTest, ReadsOneLine)
{
    const MountLineCase &c = GetParam();
    const QList<MountEntry> entries = parseMountInfo(c.line);
    // A rejected line gives no entry at all, never a partly filled one.
    ASSERT_EQ(entries.size(), c.parsed ? 1 : 0);
    if (!c.parsed)
        return;
    EXPECT_EQ(entries[0].mountPoint, QString::fromUtf16(c.mountPoint));
    EXPECT_EQ(entries[0].fsType, QString::fromUtf16(c.fsType));
    EXPECT_EQ(entries[0].source, QString::fromUtf16(c.source));
    EXPECT_EQ(entries[0].major, c.major);
    EXPECT_EQ(entries[0].minor, c.minor);
}

// Fields run: id, parent, major:minor, root, mount point, options, optional tags, " - ", file
// system type, source, super options. Tags such as shared:5 are skipped up to the separator. \040,
// \011 and \134 become a space, a tab and a backslash. A two-digit escape stays as written. Lines
// are rejected when they lack the separator, have nothing after it, stop before the mount point,
// have a non-numeric device, or have a mount point not starting with '/'. The lambda names each
// case.
INSTANTIATE_TEST_SUITE_P(Lines, ParseMountInfoTest,
    ::testing::Values(MountLineCase { "Plain", "27 1 254:0 / / rw,relatime - ext4 /dev/vda rw",
                          true, u"/", u"ext4", u"/dev/vda", 254, 0 },
        MountLineCase { "OptionalFields",
            "40 27 8:17 / /mnt/usb rw shared:5 master:1 - vfat /dev/sdb1 rw,uid=0", true,
            u"/mnt/usb", u"vfat", u"/dev/sdb1", 8, 17 },
        MountLineCase { "OctalEscapes",
            "41 27 179:1 / /media/ann/MY\\040CARD\\011x\\134y rw - exfat "
            "/dev/mmcblk0p1 rw",
            true, u"/media/ann/MY CARD\tx\\y", u"exfat", u"/dev/mmcblk0p1", 179, 1 },
        MountLineCase { "Utf8MountPoint", "42 27 8:33 / /media/J\xc3\xb6rg rw - vfat /dev/sdc1 rw",
            true, u"/media/J\u00f6rg", u"vfat", u"/dev/sdc1", 8, 33 },
        MountLineCase { "UnfinishedEscapeKept", "43 27 0:40 / /mnt/a\\04 rw - tmpfs tmpfs rw", true,
            u"/mnt/a\\04", u"tmpfs", u"tmpfs", 0, 40 },
        MountLineCase { "NoSeparator", "44 27 0:41 / /mnt/b rw tmpfs tmpfs rw", false },
        MountLineCase { "NothingAfterSeparator", "45 27 0:42 / /mnt/c rw -", false },
        MountLineCase { "TooFewFields", "46 27 0:43 /", false },
        MountLineCase { "BadDevice", "47 27 zero / /mnt/d rw - tmpfs tmpfs rw", false },
        MountLineCase { "RelativeMountPoint", "48 27 0:44 / mnt rw - tmpfs tmpfs rw", false },
        MountLineCase { "Empty", "", false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ParseMountInfoFileTest, KeepsFileOrderAndSkipsBrokenLines)
{
    // A garbage line and a blank line are dropped without ending the parse. The last line is read
    // even without a final newline.
    const QByteArray bytes = "27 1 254:0 / / rw - ext4 /dev/vda rw\n"
                             "garbage\n"
                             "\n"
                             "40 27 8:17 / /mnt/usb rw - vfat /dev/sdb1 rw"; // no final newline
    const QList<MountEntry> entries = parseMountInfo(bytes);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].mountPoint, u"/");
    EXPECT_EQ(entries[1].mountPoint, u"/mnt/usb");
}

// A mountinfo file and a sysfs tree of our own, to check how volumes are classified.
class FakeSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The sysfs tree has four devices. 8:17 is partition sdb1 of the removable disk sdb. 8:1
        // is partition sda1 of the fixed disk sda. 8:48 is the whole removable disk sdd. 11:0 is
        // sr0, flagged removable. 179:1, 8:33 and 7:0 have no sysfs entry at all.
        const QString sys = dir.filePath(QStringLiteral("sys"));
        // sdb: a removable disk with a partition; sda: a fixed disk; sdd: a removable disk without
        // partitions.
        addBlockDevice(sys, QStringLiteral("8:17"), QStringLiteral("sdb/sdb1"), "1", true);
        addBlockDevice(sys, QStringLiteral("8:1"), QStringLiteral("sda/sda1"), "0", true);
        addBlockDevice(sys, QStringLiteral("8:48"), QStringLiteral("sdd"), "1", false);
        addBlockDevice(sys, QStringLiteral("11:0"), QStringLiteral("sr0"), "1", false);
        const QByteArray mountInfo
            = "27 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
              "29 27 0:51 / /media rw - tmpfs tmpfs rw\n"
              "30 27 8:17 / /xq-mnt/usb rw - vfat /dev/sdb1 rw\n"
              "31 27 179:1 / /xq-mnt/card rw - exfat /dev/mmcblk0p1 rw\n"
              "32 27 8:33 / /media/ann/STICK rw - vfat /dev/sdc1 rw\n"
              "33 27 11:0 / /media/ann/DISC ro - iso9660 /dev/sr0 ro\n"
              "34 27 7:0 / /xq-mnt/image ro - udf /dev/loop0 ro\n"
              "35 27 8:48 / /xq-mnt/whole rw - vfat /dev/sdd rw\n"
              "36 27 0:50 / /run/media/bo/NET rw - tmpfs tmpfs rw\n"
              "38 27 8:1 / /xq-mnt/usb rw - ext4 /dev/sda1 rw\n" // mounted over the stick
              "39 27 8:17 / /xq-mnt/usb2 rw - vfat /dev/sdb1 rw\n";
        ASSERT_TRUE(testfiles::writeBytes(dir.filePath(QStringLiteral("mountinfo")), mountInfo));
        volumes = std::make_unique<SystemVolumes>(dir.filePath(QStringLiteral("mountinfo")), sys);
    }

    // Writes the removable flag on the disk folder: the parent folder for a partition, the device
    // folder itself otherwise. Partitions get a partition file. Then dev/block/<major:minor> is
    // linked to the device folder. For example, "8:17" with "sdb/sdb1" writes
    // sys/devices/sdb/removable and sys/devices/sdb/sdb1/partition.
    static void addBlockDevice(const QString &sys, const QString &number, const QString &device,
        const QByteArray &removable, bool partition)
    {
        const QString folder = sys + QStringLiteral("/devices/") + device;
        QDir().mkpath(folder);
        const QString disk = partition ? QFileInfo(folder).absolutePath() : folder;
        testfiles::writeBytes(disk + QStringLiteral("/removable"), removable + '\n');
        if (partition)
            testfiles::writeBytes(folder + QStringLiteral("/partition"), "1\n");
        QDir().mkpath(sys + QStringLiteral("/dev/block"));
        QFile::link(folder, sys + QStringLiteral("/dev/block/") + number);
    }

    QTemporaryDir dir;
    std::unique_ptr<SystemVolumes> volumes;
};

struct VolumeCase
{
    const char16_t *path;
    const char16_t *mountPoint;
    bool optical;
    bool removable;
};

TEST_F(FakeSystemTest, ClassifiesTheVolumeHoldingAPath)
{
    // Among these cases, /xq-mnt/cardboard checks that a mount point matches only at a '/'
    // boundary. sr0 is optical and not removable despite its sysfs flag. The tmpfs at
    // /run/media/bo/NET is removable by its place, but /media itself is not. The last path shows
    // that "." and ".." are resolved before matching.
    const VolumeCase cases[] = {
        { u"/xq-mnt/usb2/photos/a.jpg", u"/xq-mnt/usb2", false, true }, // sysfs flag of the disk
        { u"/xq-mnt/usb/x", u"/xq-mnt/usb", false, false }, // the fixed disk mounted over it
        { u"/xq-mnt/card", u"/xq-mnt/card", false, true }, // mmcblk device
        { u"/xq-mnt/cardboard/x", u"/", false, false }, // a name prefix is no mount point
        { u"/media/ann/STICK/IDPhoto/", u"/media/ann/STICK", false, true }, // below /media
        { u"/media/ann/DISC/a", u"/media/ann/DISC", true, false }, // optical wins over /media
        { u"/xq-mnt/image/a", u"/xq-mnt/image", true, false }, // udf
        { u"/xq-mnt/whole/a", u"/xq-mnt/whole", false, true }, // unpartitioned removable disk
        { u"/run/media/bo/NET/a", u"/run/media/bo/NET", false, true },
        { u"/media/other", u"/media", false, false }, // /media itself is no card
        { u"/xq-mnt/../xq-mnt/./card/a", u"/xq-mnt/card", false, true },
    };
    // Each message names the path that failed. The ASSERT stops at the first path with no volume.
    for (const VolumeCase &c : cases) {
        const QString path = QString::fromUtf16(c.path);
        const auto volume = volumes->volumeOf(path);
        ASSERT_TRUE(volume.has_value()) << path.toStdString();
        EXPECT_EQ(volume->mountPoint, QString::fromUtf16(c.mountPoint)) << path.toStdString();
        EXPECT_EQ(volume->optical, c.optical) << path.toStdString();
        EXPECT_EQ(volume->removable, c.removable) << path.toStdString();
    }
}

TEST_F(FakeSystemTest, ListsRemovableVolumesByMountPoint)
{
    QStringList mountPoints;
    for (const VolumeInfo &volume : volumes->removableVolumes())
        mountPoints.append(volume.mountPoint);
    // Listed in mount point order. The disc, the image, the fixed disk mounted over the stick and
    // /media are left out.
    EXPECT_EQ(mountPoints,
        (QStringList { "/media/ann/STICK", "/run/media/bo/NET", "/xq-mnt/card", "/xq-mnt/usb2",
            "/xq-mnt/whole" }));
}

TEST_F(FakeSystemTest, NoVolumeForARelativePathOrWithoutMountInfo)
{
    // A relative path gets no volume, even though it names a mount in the table.
    EXPECT_FALSE(volumes->volumeOf(QStringLiteral("xq-mnt/card")).has_value());
    // A missing mountinfo file gives a provider that knows no volumes, even for "/", rather than
    // an error.
    const SystemVolumes empty(dir.filePath(QStringLiteral("missing")), dir.path());
    EXPECT_FALSE(empty.volumeOf(QStringLiteral("/")).has_value());
    EXPECT_TRUE(empty.removableVolumes().isEmpty());
}

TEST(SystemVolumesTest, FindsTheRootVolume)
{
    // Runs against the live mount table of the host.
    const auto volume = systemVolumes().volumeOf(QStringLiteral("/"));
    ASSERT_TRUE(volume.has_value());
    EXPECT_EQ(volume->mountPoint, u"/");
    EXPECT_FALSE(volume->optical);
}

TEST(SystemVolumesTest, APathNotYetCreatedBelongsToTheVolumeOfItsFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto folder = systemVolumes().volumeOf(dir.path());
    // a/b/c.ini does not exist, yet it is placed on the same volume as the temporary folder that
    // holds it.
    const auto missing = systemVolumes().volumeOf(dir.filePath(QStringLiteral("a/b/c.ini")));
    ASSERT_TRUE(folder.has_value());
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->mountPoint, folder->mountPoint);
    // The canonical path is used because the temporary folder may be reached through a symlink.
    // The mount point must be "/" or a real folder prefix ending at a '/'.
    const QString canonical = QFileInfo(dir.path()).canonicalFilePath();
    EXPECT_TRUE(folder->mountPoint == u"/" || canonical.startsWith(folder->mountPoint + u'/'))
        << folder->mountPoint.toStdString();
}

TEST(SystemVolumesTest, AFailingFreeSpaceQueryReportsErrno)
{
    // The folder does not exist, so the query fails and reports the errno it got, ENOENT.
    const FreeSpace free = systemVolumes().freeSpace(QStringLiteral("/xq-no-such-folder/x"));
    EXPECT_FALSE(free.ok);
    EXPECT_EQ(free.error, ENOENT);
}

class TmpfsVolumeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A tmpfs cannot always be mounted. The test is then skipped with the reason, not failed.
        if (!disk.isMounted())
            GTEST_SKIP() << disk.reason().toStdString();
    }
    TmpfsMount disk;
};

TEST_F(TmpfsVolumeTest, ReportsTheBytesLeftForTheUser)
{
    const long page = ::sysconf(_SC_PAGESIZE);
    // The expected capacity is 65536 bytes rounded up to whole pages. With 4096-byte pages, (65536
    // + 4095) / 4096 * 4096 gives 65536.
    const quint64 capacity = (65536 + page - 1) / page * page;
    FreeSpace free = systemVolumes().freeSpace(disk.path());
    ASSERT_TRUE(free.ok) << free.error;
    EXPECT_EQ(free.bytes, capacity);

    // Writes exactly four pages, so the free bytes drop by exactly four pages: with 4096-byte
    // pages, 65536 - 16384 = 49152.
    ASSERT_TRUE(
        testfiles::writeBytes(disk.path() + QStringLiteral("/part"), QByteArray(4 * page, 'x')));
    free = systemVolumes().freeSpace(disk.path());
    ASSERT_TRUE(free.ok);
    EXPECT_EQ(free.bytes, capacity - 4 * page);

    // Fills the rest of the space, so the bytes left for the user must reach exactly zero.
    disk.fill(QStringLiteral("rest"));
    free = systemVolumes().freeSpace(disk.path());
    ASSERT_TRUE(free.ok);
    EXPECT_EQ(free.bytes, 0u);
}

TEST_F(TmpfsVolumeTest, APathBelowTheMountOrReachedByALinkBelongsToIt)
{
    // Canonical, since disk.path() may pass through a symlink while mount points are real paths.
    const QString mountPoint = QFileInfo(disk.path()).canonicalFilePath();
    const auto inside
        = systemVolumes().volumeOf(disk.path() + QStringLiteral("/IDPhoto/none/a.ini"));
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->mountPoint, mountPoint);
    EXPECT_FALSE(inside->removable);

    QTemporaryDir other;
    const QString link = other.filePath(QStringLiteral("save"));
    // A symlink in another folder points at the mount. A path through the link must resolve to the
    // mount's volume, not to the folder holding the link.
    ASSERT_TRUE(QFile::link(disk.path(), link));
    const auto linked = systemVolumes().volumeOf(link + QStringLiteral("/x"));
    ASSERT_TRUE(linked.has_value());
    EXPECT_EQ(linked->mountPoint, mountPoint);
}

} // namespace
