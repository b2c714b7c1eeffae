#include "atomicwrite.h"

#include <QSaveFile>

AtomicWrite::Result AtomicWrite::write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result::NotCreated;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return Result::NotWritten;
    }
    return file.commit() ? Result::Written : Result::NotWritten;
}
