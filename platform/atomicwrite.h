#pragma once

#include <QByteArray>
#include <QString>

// Writes a file whole or not at all: the bytes go to a temporary file beside
// it, which is renamed over the file only when every byte was written, so a
// failure leaves the previous file as it was.
class AtomicWrite
{
public:
    enum class Result {
        Written,
        NotCreated, // the temporary file could not be made (no folder, no rights)
        NotWritten, // the bytes or the rename failed
    };

    static Result write(const QString &path, const QByteArray &bytes);
    static bool writeAll(const QString &path, const QByteArray &bytes)
    {
        return write(path, bytes) == Result::Written;
    }
};
