#include "fuzztarget.h"

#include "cutlcommandlineinfo.h"

// The tools' command line: the arguments are the input split at NUL bytes. The
// first three arguments also go through the launcher's side and must come back.
FUZZ_TARGET(command_line)
{
    const QByteArray input = fuzz::bytes(data, size);
    QStringList arguments;
    for (const QByteArray &part : input.split('\0'))
        arguments.append(QString::fromUtf8(part));

    CUtlCommandLineInfo parsed;
    parsed.parseArguments(arguments);
    parsed.hasAllValues();
    fuzz::check(CUtlCommandLineInfo::waitTerminateProcessId(arguments) >= 0,
        "a process id to wait for is never negative");

    const QString printer = arguments.value(0);
    const QString saveFolder = arguments.value(1);
    const QString configPath = arguments.value(2);
    CUtlCommandLineInfo tool;
    tool.parseArguments(CUtlCommandLineInfo::toolArguments(printer, saveFolder, configPath));
    fuzz::check(tool.GetPrinterName() == printer, "the printer name arrives as it was sent");
    fuzz::check(tool.GetConfigPath() == configPath, "the configuration path arrives as sent");
    fuzz::check(
        tool.GetSaveFolder() == (saveFolder.endsWith(u'/') ? saveFolder : saveFolder + u'/'),
        "the save folder arrives as sent, ending in '/'");

    // Process ids of this platform stay below 2^22.
    const qint64 processId = size >= 3 ? (data[0] | data[1] << 8 | (data[2] & 0x3f) << 16) : 0;
    fuzz::check(CUtlCommandLineInfo::waitTerminateProcessId(
                    CUtlCommandLineInfo::restartArguments(processId))
            == processId,
        "a restarted launcher waits for the process that ended");
    return 0;
}
