/*
 * Mounts a tmpfs of a chosen size on a QTemporaryDir so tests can meet a full, read-only or
 * vanished file system. The constructor sets m_mounted only when the mount works and otherwise
 * leaves a reason. The destructor and pull both look at m_mounted, so a mount is never detached
 * twice.
 */
#include "tmpfsmount.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

TmpfsMount::TmpfsMount(const QString &size)
{
    // Root is checked first, so the reason names the cause a test is most likely to meet.
    if (::geteuid() != 0) {
        m_reason = QStringLiteral("mounting a tmpfs needs root");
        return;
    }
    if (!m_folder.isValid()) {
        m_reason = QStringLiteral("no temporary folder: ") + m_folder.errorString();
        return;
    }
    const QByteArray target = QFile::encodeName(m_folder.path());
    // For example, the default "64k" gives "size=64k".
    const QByteArray options = "size=" + size.toLatin1();
    if (::mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
        != 0) {
        m_reason = QStringLiteral("mount -t tmpfs failed: ")
            + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_mounted = true;
}

TmpfsMount::~TmpfsMount()
{
    if (!m_mounted)
        return;
    // m_folder is destroyed after this body has run, so the mount is gone before the folder is
    // deleted.
    const QByteArray target = QFile::encodeName(m_folder.path());
    // Detach if something still holds a file open, so the folder can go.
    if (::umount(target.constData()) != 0)
        ::umount2(target.constData(), MNT_DETACH);
}

qint64 TmpfsMount::fill(const QString &name) const
{
    const QByteArray file = QFile::encodeName(m_folder.path() + u'/' + name);
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return 0;
    const QByteArray block(4096, 'x');
    qint64 total = 0;
    // Writes 4096-byte blocks until write returns 0 or fails with anything other than EINTR.
    // Interrupted writes are retried, and partial writes are still counted.
    for (;;) {
        const ssize_t written = ::write(fd, block.constData(), size_t(block.size()));
        if (written > 0)
            total += written;
        else if (written == 0 || errno != EINTR)
            break;
    }
    ::close(fd);
    return total;
}

bool TmpfsMount::fillLeaving(const QString &name, qint64 freeBytes) const
{
    const qint64 total = fill(name);
    const QByteArray file = QFile::encodeName(m_folder.path() + u'/' + name);
    // Truncating gives back exactly freeBytes. For example, 61440 written with 8192 wanted leaves
    // a 53248-byte file. Returns false if fewer bytes than that were written.
    if (total < freeBytes || ::truncate(file.constData(), total - freeBytes) != 0)
        return false;
    struct statvfs info;
    const QByteArray target = QFile::encodeName(m_folder.path());
    // The space statvfs reports must equal freeBytes exactly.
    return ::statvfs(target.constData(), &info) == 0
        && qint64(info.f_bavail) * qint64(info.f_frsize) == freeBytes;
}

bool TmpfsMount::remountReadOnly()
{
    const QByteArray target = QFile::encodeName(m_folder.path());
    // Returns false without touching the kernel when nothing is mounted.
    return m_mounted
        && ::mount("tmpfs", target.constData(), "tmpfs",
               MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr)
        == 0;
}

bool TmpfsMount::pull()
{
    const QByteArray target = QFile::encodeName(m_folder.path());
    if (!m_mounted || ::umount2(target.constData(), MNT_DETACH) != 0)
        return false;
    // The flag is cleared before rmdir, so the destructor does not try to unmount even if rmdir
    // fails.
    m_mounted = false;
    return ::rmdir(target.constData()) == 0;
}
