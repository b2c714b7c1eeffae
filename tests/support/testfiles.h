#pragma once

#include <QByteArray>
#include <QString>

// Small file helpers shared by the tests.
namespace testfiles {

QString dataPath(const QString &name); // a fixture below tests/data
QByteArray readBytes(const QString &path); // empty when missing
bool writeBytes(const QString &path, const QByteArray &bytes); // creates parent folders

} // namespace testfiles
