#include "singleinstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString &name, const QString &folder)
    : m_path(lockPath(name, folder))
    , m_lock(m_path)
{
    // A copy may run for days; only a dead owner makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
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
    return m_lock.isLocked() || m_lock.tryLock(0);
}

bool SingleInstance::isHeld() const
{
    return m_lock.isLocked();
}
