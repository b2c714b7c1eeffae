#pragma once

#include "filechooser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace launchertest {

// Runs the event loop until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// Answers every chooser with the path set beforehand and records what it was asked.
class FakeChooser : public FileChooser
{
public:
    QString folder;
    QString saveFile;
    int folderCalls = 0;
    QString askedInitialPath;
    QString askedFilter;
    QString askedSuffix;

    QString chooseFolder(QWidget *) override
    {
        ++folderCalls;
        return folder;
    }
    QString chooseSaveFile(QWidget *, const QString &initialPath, const QString &filter,
        const QString &defaultSuffix) override
    {
        askedInitialPath = initialPath;
        askedFilter = filter;
        askedSuffix = defaultSuffix;
        return saveFile;
    }
};

// A configuration with the given printers; each printer is "name:tool,tool".
// Tools named "Probe" and "Missing" are defined; others have no Application entry.
inline QByteArray configXml(const QStringList &printers, const QStringList &languages = {})
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n<PrinterInfo>\n";
    for (const QString &printer : printers) {
        const QStringList parts = printer.split(u':');
        xml += "<Printer><Name>" + parts.at(0).toUtf8() + "</Name><Dpi>300</Dpi>";
        if (parts.size() > 1) {
            xml += "<AvailableApp>";
            for (const QString &tool : parts.at(1).split(u',', Qt::SkipEmptyParts))
                xml += "<Name>" + tool.toUtf8() + "</Name>";
            xml += "</AvailableApp>";
        }
        xml += "</Printer>\n";
    }
    xml += "</PrinterInfo>\n"
           "<Application><Name>Probe</Name><Path>./probe</Path>"
           "<Description>Records how it was started</Description></Application>\n"
           "<Application><Name>Missing</Name><Path>./no-such-tool</Path></Application>\n"
           "<Multilingualization>";
    for (const QString &language : languages) {
        const QStringList parts = language.split(u':');
        xml += "<Language><Name>" + parts.at(0).toUtf8() + "</Name><Code>" + parts.at(1).toUtf8()
            + "</Code></Language>";
    }
    xml += "</Multilingualization>\n</Configuration>\n";
    return xml;
}

} // namespace launchertest
