#pragma once

#include <QJsonObject>
#include <QString>

// Standard output and standard error, one line at a time, in the locale's encoding.
namespace CliOutput {

void out(const QString &line);
void error(const QString &line);
// The document, indented, on standard output.
void json(const QJsonObject &document);

} // namespace CliOutput
