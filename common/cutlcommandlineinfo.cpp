/*
 * Turns the launcher's switches into the tool's printer name, save folder and configuration path,
 * and builds the argument lists the launcher passes to tools and to its own restart. Parsing
 * strips the leading "/" or "-" and matches switch names by prefix, with the value following
 * directly in the same argument.
 */
#include "cutlcommandlineinfo.h"

#include "leadingnumber.h"

#include <algorithm>

namespace {

const QString kPrinterSwitch = QStringLiteral("prt");
const QString kSaveSwitch = QStringLiteral("save");
const QString kConfigSwitch = QStringLiteral("cfg");
const QString kWaitTerminateSwitch = QStringLiteral("waitterminate");

bool isSwitchArgument(const QString &argument)
{
    return argument.startsWith(u'/') || argument.startsWith(u'-');
}

} // namespace

void CUtlCommandLineInfo::parseArguments(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (isSwitchArgument(argument))
            ParseParam(argument.mid(1), true);
        else
            ParseParam(argument, false);
    }
}

void CUtlCommandLineInfo::ParseParam(const QString &param, bool isSwitch)
{
    if (!isSwitch)
        return;
    // First matching prefix wins; a repeated switch overwrites the earlier value.
    if (param.startsWith(kPrinterSwitch)) {
        m_printerName = param.mid(kPrinterSwitch.size());
    } else if (param.startsWith(kSaveSwitch)) {
        m_saveFolder = param.mid(kSaveSwitch.size());
        // The slash is added unless the value already ends in one: "/saveC:/out" gives "C:/out/",
        // and a bare "/save" gives "/".
        if (!param.endsWith(u'/'))
            m_saveFolder += u'/';
    } else if (param.startsWith(kConfigSwitch)) {
        m_configPath = param.mid(kConfigSwitch.size());
    }
}

bool CUtlCommandLineInfo::hasAllValues() const
{
    return !m_printerName.isEmpty() && !m_configPath.isEmpty() && !m_saveFolder.isEmpty();
}

QStringList CUtlCommandLineInfo::toolArguments(
    const QString &printerName, const QString &saveFolder, const QString &configPath)
{
    // Each value is joined to its switch with no separator, which is what ParseParam's prefix
    // split expects: "prt" and "P1" give "/prtP1".
    return { u'/' + kPrinterSwitch + printerName, u'/' + kSaveSwitch + saveFolder,
        u'/' + kConfigSwitch + configPath };
}

QStringList CUtlCommandLineInfo::restartArguments(qint64 processId)
{
    return { u'/' + kWaitTerminateSwitch, QString::number(processId) };
}

qint64 CUtlCommandLineInfo::waitTerminateProcessId(const QStringList &arguments)
{
    qint64 processId = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Unlike the tool switches, this name is compared whole and case-insensitively, so
        // "-WaitTerminate" counts as well.
        if (!isSwitchArgument(argument)
            || QStringView(argument).mid(1).compare(kWaitTerminateSwitch, Qt::CaseInsensitive) != 0)
            continue;
        if (i + 1 >= arguments.size())
            break; // no id follows: an earlier one stands
        // The id is consumed here, so it is never itself taken for a switch; a later switch with
        // an id replaces this one.
        ++i;
        // A negative id would name a process group on this platform; treat it as no id.
        processId = std::max(0, leadingNumber(arguments.at(i)));
    }
    return processId;
}
