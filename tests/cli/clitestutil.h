#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs kavelo-cli as a process and gives what it printed and returned.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun runCli(const QStringList &arguments, int timeoutMs = 60000);

// The shared fixture of the tests that make files: the sample configuration,
// its first printer and a save folder the test owns.
namespace clifixture {

inline const QString kPrinter = QStringLiteral("Varnholt Lumo 40");
inline const QString kPrinterFolder = QStringLiteral("Lumo40/");
inline const QString kPaper = QStringLiteral("4x6");

QStringList workspaceArguments(const QString &saveFolder);

} // namespace clifixture
