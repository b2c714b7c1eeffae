/*
 * Runs the program. run takes the single-instance lock, sets up QApplication, the style and the
 * language resources, and then InitInstance reads the command line and loads both configurations
 * for the named printer, deriving the package and ID-photo folders from it. Only when that
 * succeeds is the main dialog built and executed, with a message-box prompter parented to it. The
 * other methods give the dialogs shared state: the current printer, a template catalogue built
 * from both configurations, and the folder name of a paper size.
 */
#include "cparvaneapp.h"

#include "cparvanedlg.h"
#include "cutlcommandlineinfo.h"
#include "messageboxprompter.h"
#include "parvanestrings.h"
#include "printerfolders.h"
#include "standardpackagedialogs.h"
#include "suitestyle.h"
#include "volumes.h"

#include <QApplication>

CParvaneApp::CParvaneApp() = default;

CParvaneApp::~CParvaneApp() = default;

bool CParvaneApp::acquireInstance()
{
    // Created once and reused; each call tries to take the lock again.
    if (!m_instance)
        m_instance = std::make_unique<SingleInstance>(kInstanceName.toString(), m_instanceFolder);
    return m_instance->tryAcquire();
}

bool CParvaneApp::InitInstance(const QStringList &arguments, Prompter &prompter)
{
    CUtlCommandLineInfo commandLine;
    commandLine.parseArguments(arguments);
    // Any missing value warns and ends start-up before a configuration is read.
    if (!commandLine.hasAllValues()) {
        prompter.warn(ParvaneStrings::text(ParvaneStrings::StartFromKavelo));
        return false;
    }
    m_printerName = commandLine.GetPrinterName();
    m_saveFolder = commandLine.GetSaveFolder();
    const QString configPath = commandLine.GetConfigPath();
    m_idPhotoConfig.SetPrinterName(m_printerName);
    // Both configurations receive the printer name before loading from the same path.
    m_idPhotoConfig.Load(configPath);
    m_packageConfig.SetPrinterName(m_printerName);
    m_packageConfig.Load(configPath);

    const CPrinterInfo *printer = GetCurrentPrinter();
    if (!printer) {
        // Without the printer there is no folder to work in and no paper to offer.
        prompter.warn(
            ParvaneStrings::text(ParvaneStrings::UnknownPrinter).arg(m_printerName, configPath));
        return false;
    }
    // Both folders combine the command-line save folder with the printer's own save folder.
    m_packageFolder = PrinterFolders::packageFolder(m_saveFolder, printer->GetSaveFolder());
    m_idPhotoFolder = PrinterFolders::idPhotoFolder(m_saveFolder, printer->GetSaveFolder());
    m_applicationMode = m_packageConfig.GetApplicationMode();
    return true;
}

CPrinterInfo *CParvaneApp::GetCurrentPrinter() const
{
    // Looked up afresh on each call and may return null for a printer the configuration does not
    // know.
    return m_packageConfig.FindPrinter(m_printerName);
}

TemplateCatalogue CParvaneApp::catalogue() const
{
    // Built anew on each call from the current configurations, printer name and ID-photo folder.
    return TemplateCatalogue(m_packageConfig, m_idPhotoConfig, m_printerName, m_idPhotoFolder);
}

QString CParvaneApp::paperFolderName(const QString &paperName)
{
    // A temporary paper applies the paper type's folder-name rule to the given size.
    CPaperInfo paper;
    paper.SetSize(paperName);
    return paper.GetSizeFolderName();
}

int CParvaneApp::run(int &argc, char **argv)
{
    // A second copy ends silently, before it opens a window-system connection.
    if (!acquireInstance())
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(ParvaneStrings::programName());
    QApplication::setApplicationDisplayName(ParvaneStrings::programName());
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setStyle(new SuiteStyle);
    // Resources and language are loaded before any dialog or message exists, so the texts are
    // ready for them.
    m_resources.Init();
    m_resources.LoadLanguage();
    setViewSettingsPath(ParvaneViewSettings::defaultPath());

    {
        MessageBoxPrompter prompter;
        if (InitInstance(QApplication::arguments().mid(1), prompter)) {
            StandardPackageDialogs dialogs(*this, prompter);
            CParvaneDlg dialog(*this, prompter, systemVolumes(), dialogs);
            // Set once the main dialog exists, so later prompts are parented to it.
            prompter.setParentWidget(&dialog);
            dialog.exec();
        }
    }
    m_resources.FreeLanguage();
    return 0;
}
