#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SingleInstance::SingleInstance(const QString &name, const QString &folder)
    : m_path(lockPath(name, folder))
{ }

SingleInstance::~SingleInstance()
{
    // The file stays: removing it could let two copies lock two different files.
    if (m_fd >= 0)
        ::close(m_fd);
}

QString SingleInstance::lockPath(const QString &name, const QString &folder)
{
    QString dir = folder;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    QString fileName = name;
    fileName.replace(u'/', u'_');
    return QDir(dir).filePath(fileName + QStringLiteral(".lock"));
}

bool SingleInstance::tryAcquire()
{
    if (m_fd >= 0)
        return true;
    // Close-on-exec: a program started by the holder must not keep its lock.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}
