/*
 * Runs the launcher: waits for a copy it replaces, takes the single-instance lock, then makes the
 * application, loads the resources and language, and shows the launcher dialog until it closes.
 * The language is freed only after the dialog and its helpers are destroyed.
 */
#include "clauncherapp.h"

#include "clauncherdlg.h"
#include "cutlcommandlineinfo.h"
#include "kavelostrings.h"
#include "messageboxprompter.h"
#include "processwait.h"
#include "qtfilechooser.h"
#include "suitestyle.h"
#include "volumes.h"

#include <QApplication>
#include <QDir>

CLauncherApp::CLauncherApp() = default;

CLauncherApp::~CLauncherApp() = default;

bool CLauncherApp::WaitForPreviousInstance(const QStringList &arguments) const
{
    const qint64 pid = CUtlCommandLineInfo::waitTerminateProcessId(arguments);
    // An id of zero or less names no process, so the start goes on at once.
    if (pid <= 0)
        return true;
    // Only a timeout refuses the start; any other result of the wait lets it continue.
    return waitForProcess(pid_t(pid), m_waitLimitMs) != ProcessWaitResult::TimedOut;
}

bool CLauncherApp::ReloadLanguage()
{
    return m_resources.LoadLanguage();
}

bool CLauncherApp::acquireInstance()
{
    // Made on the first call and kept in the object, so repeated calls ask the same instance.
    if (!m_instance)
        m_instance = std::make_unique<SingleInstance>(kInstanceName.toString(), m_instanceFolder);
    return m_instance->tryAcquire();
}

int CLauncherApp::run(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Both ends are silent: a timed-out restart and a second copy show nothing.
    if (!WaitForPreviousInstance(arguments) || !acquireInstance())
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(KaveloStrings::programName());
    QApplication::setApplicationDisplayName(KaveloStrings::programName());
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setStyle(new SuiteStyle);
    m_resources.Init();
    m_resources.LoadLanguage();

    {
        MessageBoxPrompter prompter;
        QtFileChooser chooser;
        CLauncherDlg dialog(prompter, systemVolumes(), chooser, QDir::currentPath());
        prompter.setParentWidget(&dialog);
        dialog.setLanguageReloader([this] { ReloadLanguage(); });
        dialog.exec();
    }
    m_resources.FreeLanguage();
    return 0;
}
