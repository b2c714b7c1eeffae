#pragma once

#include <QString>
#include <QStringList>

// The command line between the launcher and its tools: the launcher writes
// "/prt", "/save" and "/cfg" with printer name, save folder and configuration
// path; each tool reads them back here. Arguments travel as a vector, so every
// value arrives exactly as the launcher held it, without quoting or escaping.
// The launcher's restart switch "/waitterminate <pid>" lives here too, so all
// switch spellings are in one place.
class CUtlCommandLineInfo
{
public:
    CUtlCommandLineInfo() = default;

    // Reads the arguments after the program name. Switches begin with "/" or "-";
    // their names are case-sensitive; unknown switches and plain arguments are ignored.
    void parseArguments(const QStringList &arguments);

    // Handles one argument, without its leading "/" or "-" when isSwitch is set.
    void ParseParam(const QString &param, bool isSwitch);

    QString GetPrinterName() const { return m_printerName; }
    // Always ends in '/' once the switch was given, even with nothing after it.
    QString GetSaveFolder() const { return m_saveFolder; }
    QString GetConfigPath() const { return m_configPath; }

    // False when printer name, configuration path or save folder is missing;
    // the tool then asks to be started from the launcher.
    bool hasAllValues() const;

    // The tool's arguments (after its program) as the launcher passes them.
    static QStringList toolArguments(
        const QString &printerName, const QString &saveFolder, const QString &configPath);

    // The arguments a restarted launcher gets, naming the instance that is ending.
    static QStringList restartArguments(qint64 processId);
    // The process id to wait for, from the arguments after the program name; 0 = no wait.
    static qint64 waitTerminateProcessId(const QStringList &arguments);

private:
    QString m_printerName;
    QString m_saveFolder;
    QString m_configPath;
};
