#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class CNewSheetInfo;

// Runs kavelo-cli as a process and gives what it printed and returned.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Without an environment the program runs without user settings, in English.
CliRun runCli(const QStringList &arguments,
    const QProcessEnvironment &environment = QProcessEnvironment(), int timeoutMs = 60000);

// The shared fixture of the tests that make files: the sample configuration,
// its first printer and a save folder the test owns.
namespace clifixture {

inline const QString kPrinter = QStringLiteral("Varnholt Lumo 40");
inline const QString kPrinterFolder = QStringLiteral("Lumo40/");
inline const QString kPaper = QStringLiteral("4x6");

// A configuration file, one of its printers and that printer's save folder.
struct Workspace
{
    QString config;
    QString printer;
    QString printerFolder; // ends with '/'
};
inline const Workspace kSample { QStringLiteral(SUITE_SAMPLE_CONFIG), kPrinter, kPrinterFolder };

QStringList workspaceArguments(const QString &saveFolder, const Workspace &workspace = kSample);

// Makes the record's sheet with the template document on the workspace's
// printer and saves it below saveFolder, as Tessmark does after its New
// dialog. The prompter's messages in error when it fails.
bool saveThroughDocument(const QString &saveFolder, const CNewSheetInfo &record, QString &error,
    const Workspace &workspace = kSample);

// Every file below a folder, by its path relative to it.
QMap<QString, QByteArray> filesBelow(const QString &folder);

} // namespace clifixture
