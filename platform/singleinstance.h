#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second copy of a program from running: a lock file named after the
// program's instance name in the user's runtime folder. The lock of a crashed
// copy is taken over; a live holder is never displaced.
class SingleInstance
{
public:
    // An empty folder means the user's runtime folder.
    explicit SingleInstance(const QString &name, const QString &folder = QString());

    // Takes the lock without waiting; false when another process holds it.
    bool tryAcquire();
    bool isHeld() const;
    QString lockFilePath() const { return m_path; }

private:
    static QString lockPath(const QString &name, const QString &folder);

    QString m_path;
    QLockFile m_lock;
};
