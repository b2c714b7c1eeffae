/*
 * Writes each line to standard output or standard error in the locale's 8-bit encoding, appending
 * the newline itself and flushing every time. Because each write is flushed, lines sent to both
 * streams keep the order in which they were written.
 */
#include "clioutput.h"

#include <QJsonDocument>

#include <cstdio>

namespace {

void write(std::FILE *stream, const QString &line)
{
    const QByteArray bytes = (line + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    // Flushing after each line keeps progress and error lines on standard error in step with
    // output on standard output.
    std::fflush(stream);
}

} // namespace

void CliOutput::out(const QString &line)
{
    write(stdout, line);
}

void CliOutput::error(const QString &line)
{
    write(stderr, line);
}

void CliOutput::json(const QJsonObject &document)
{
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}
