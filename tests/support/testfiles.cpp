/*
 * File helpers for tests: fixture paths, whole-file reads, and writes that first create the parent
 * folders.
 */
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testfiles {

QString dataPath(const QString &name)
{
    // SUITE_TEST_DATA_DIR must expand to a string literal so it can be joined with "/".
    return QStringLiteral(SUITE_TEST_DATA_DIR "/") + name;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Returns false when the file cannot be opened or only part of the bytes were written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

} // namespace testfiles
