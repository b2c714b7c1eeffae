#pragma once

#include <QString>
#include <QTemporaryDir>

// A small real file system for a test: a tmpfs of the given size mounted on a
// fresh temporary folder, unmounted by the destructor. Needs root; when the
// mount is not possible, reason() says why and the test skips.
class TmpfsMount
{
public:
    explicit TmpfsMount(const QString &size = QStringLiteral("64k"));
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool isMounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString path() const { return m_folder.path(); }

    // Writes the file (below the mount) until the file system is full; the bytes written.
    qint64 fill(const QString &name) const;
    // Fills the file system up to the given number of free bytes (whole pages).
    bool fillLeaving(const QString &name, qint64 freeBytes) const;
    // The kernel refuses this while a file on it is open for writing.
    bool remountReadOnly();
    // The card pulled: the mount is detached and its folder removed.
    bool pull();

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_reason;
};
