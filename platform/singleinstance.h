#pragma once

#include <QString>

// Keeps a second copy of a program from running: an exclusive lock on a file
// named after the program's instance name in the user's runtime folder. The
// system drops the lock when its holder ends, however it ends, so a crashed
// copy never blocks the next one and a live holder is never displaced.
class SingleInstance
{
public:
    // An empty folder means the user's runtime folder.
    explicit SingleInstance(const QString &name, const QString &folder = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // Takes the lock without waiting; false when another holder has it or the
    // lock file cannot be opened.
    bool tryAcquire();
    bool isHeld() const { return m_fd >= 0; }
    QString lockFilePath() const { return m_path; }

private:
    static QString lockPath(const QString &name, const QString &folder);

    QString m_path;
    int m_fd = -1;
};
