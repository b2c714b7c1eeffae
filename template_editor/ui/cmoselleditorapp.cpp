#include "cmoselleditorapp.h"

#include "cchildframe.h"
#include "cdirutil.h"
#include "cidphotoprtinfo.h"
#include "cmainframe.h"
#include "cmosellfile.h"
#include "cprinterinfo.h"
#include "csheet.h"
#include "cutlcommandlineinfo.h"
#include "messageboxprompter.h"
#include "printerfolders.h"
#include "standardtemplatedialogs.h"
#include "suitestyle.h"
#include "templatedialogs.h"
#include "tessmarkstrings.h"
#include "volumes.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>

CMosellEditorApp::CMosellEditorApp() = default;

CMosellEditorApp::~CMosellEditorApp() = default;

bool CMosellEditorApp::acquireInstance()
{
    if (!m_instance)
        m_instance = std::make_unique<SingleInstance>(kInstanceName.toString(), m_instanceFolder);
    return m_instance->tryAcquire();
}

bool CMosellEditorApp::InitInstance(const QStringList &arguments, Prompter &prompter)
{
    CUtlCommandLineInfo commandLine;
    commandLine.parseArguments(arguments);
    if (!commandLine.hasAllValues()) {
        prompter.warn(TessmarkStrings::text(TessmarkStrings::StartFromKavelo));
        return false;
    }
    m_printerName = commandLine.GetPrinterName();
    const QString configPath = commandLine.GetConfigPath();
    m_idPhotoConfig.SetPrinterName(m_printerName);
    m_idPhotoConfig.Load(configPath);

    const CPrinterInfo *printer = GetPrinter();
    if (!printer) {
        // Without the printer there is no folder to work in and no paper to
        // offer: every command would fail later, so the start ends here.
        prompter.warn(
            TessmarkStrings::text(TessmarkStrings::UnknownPrinter).arg(m_printerName, configPath));
        return false;
    }
    SetFolders(commandLine.GetSaveFolder(), printer->GetSaveFolder());

    if (CIdPhotoPrtInfo *entry = GetIdPhotoEntry()) {
        CIdPhotoCustomTemplateInfo &custom = entry->GetCustomTemplateInfo();
        custom.SetIdPhotoFolder(m_idPhotoFolder);
        custom.SetPrinter(m_printerName, printer->GetDpi());
        custom.Load(); // a missing file or another printer's leaves the list empty
    }
    return true;
}

void CMosellEditorApp::SetFolders(const QString &saveFolder, const QString &printerFolder)
{
    m_saveFolder = saveFolder;
    m_idPhotoFolder = PrinterFolders::idPhotoFolder(saveFolder, printerFolder);
}

CPrinterInfo *CMosellEditorApp::GetPrinter() const
{
    return m_idPhotoConfig.FindPrinter(m_printerName);
}

CPaperInfo *CMosellEditorApp::FindPaperById(int id) const
{
    const CPrinterInfo *printer = GetPrinter();
    return printer ? printer->FindPaperById(id) : nullptr;
}

CIdPhotoPaperInfo *CMosellEditorApp::GetIdPhotoPaper(int index) const
{
    const CIdPhotoPrtInfo *entry = GetIdPhotoEntry();
    return entry ? entry->GetPaper(index) : nullptr;
}

CIdPhotoPrtInfo *CMosellEditorApp::GetIdPhotoEntry() const
{
    return m_idPhotoConfig.GetPrtInfo();
}

bool CMosellEditorApp::GetNewSheetInfo(CNewSheetInfo *info) const
{
    if (!info)
        return false;
    *info = m_newSheetInfo;
    return true;
}

bool CMosellEditorApp::AskSaveAsName(QString &path)
{
    if (!m_dialogs)
        return false;
    const std::optional<QString> chosen = m_dialogs->runSaveAs(m_frame, path);
    if (!chosen)
        return false;
    path = *chosen;
    return true;
}

bool CMosellEditorApp::CheckDisk(quint64 bytes) const
{
    if (!m_prompter)
        return false; // nobody to tell; nothing is written unchecked
    const CDirUtil dirs(*m_prompter, m_volumes ? *m_volumes : systemVolumes());
    if (!dirs.IsSupportedDrive(m_idPhotoFolder)) {
        m_prompter->warn(TessmarkStrings::text(TessmarkStrings::DriveNotSupported));
        return false;
    }
    const int room = dirs.CheckFreeSpace(m_idPhotoFolder, bytes);
    if (room == 1)
        m_prompter->warn(TessmarkStrings::text(TessmarkStrings::DriveFull));
    return room == 0; // -1: the system's error was shown
}

int CMosellEditorApp::GetTextAreaCount(const QString &paperSize) const
{
    return m_idPhotoConfig.GetTextAreaCount(paperSize);
}

TextAreaInfo *CMosellEditorApp::GetTextArea(const QString &paperSize, int index) const
{
    return m_idPhotoConfig.GetTextArea(paperSize, index);
}

CMosellEditorDoc::Environment CMosellEditorApp::MakeDocumentEnvironment()
{
    CMosellEditorDoc::Environment environment;
    environment.printer = GetPrinter();
    environment.idPhotoConfig = &m_idPhotoConfig;
    environment.idPhotoFolder = m_idPhotoFolder;
    environment.saveRoot = m_saveFolder;
    environment.prompter = m_prompter;
    environment.volumes = m_volumes;
    environment.askSavePath = [this](const QString &proposed) {
        QString path = proposed;
        return AskSaveAsName(path) ? path : QString();
    };
    return environment;
}

void CMosellEditorApp::attach(CMainFrame &frame, TemplateDialogs &dialogs)
{
    m_frame = &frame;
    m_dialogs = &dialogs;
    QObject::connect(&frame, &CMainFrame::newRequested, &frame, [this] { OnFileNew(); });
    QObject::connect(&frame, &CMainFrame::openRequested, &frame, [this] { OnFileOpen(); });
    QObject::connect(&frame, &CMainFrame::aboutRequested, &frame, [this] { OnAppAbout(); });
}

void CMosellEditorApp::OnFileNew()
{
    if (!m_frame || !m_dialogs || !CheckDisk(kNewTemplateSpace))
        return;
    const std::optional<TemplateDialogs::NewSheet> sheet
        = m_dialogs->runNew(m_frame, m_frame->GetUnit());
    if (!sheet)
        return;
    m_newSheetInfo = sheet->info;
    m_frame->SetUnit(sheet->unit);
    auto document = std::make_unique<CMosellEditorDoc>(MakeDocumentEnvironment());
    if (!document->OnNewDocument(m_newSheetInfo))
        return; // the record names no paper of the printer
    m_frame->OpenDocumentWindow(std::move(document));
}

void CMosellEditorApp::OnFileOpen()
{
    if (!m_frame || !m_dialogs)
        return;
    const std::optional<QString> path = m_dialogs->runOpen(m_frame);
    if (!path)
        return;
    // A template open already comes to the front: two documents of one file
    // would each overwrite the other's changes when saved.
    const QString file = QFileInfo(*path).canonicalFilePath();
    for (CChildFrame *window : m_frame->documentWindows()) {
        if (!file.isEmpty()
            && QFileInfo(window->document().GetPathName()).canonicalFilePath() == file) {
            m_frame->mdiArea()->setActiveSubWindow(window);
            return;
        }
    }
    // The reason goes into the message's details for the operator to read
    // out to support; the message itself stays the one operators know.
    const auto refuse = [this](const QString &details) {
        if (m_prompter)
            m_prompter->warn(TessmarkStrings::text(TessmarkStrings::InvalidFormat), details);
    };
    if (const TemplateFault fault = CMosellFile().validation(*path); fault.isFault()) {
        refuse(fault.text());
        return;
    }
    auto document = std::make_unique<CMosellEditorDoc>(MakeDocumentEnvironment());
    if (!document->OnOpenDocument(*path)) {
        // Unreadable since the check, or a paper the printer does not have.
        CSheet sheet;
        const CPrinterInfo *printer = GetPrinter();
        const bool noPaper = CMosellFile().Read(*path, sheet, {}) && printer
            && !printer->FindPaperById(sheet.ribbon());
        refuse(noPaper ? TemplateFault::ribbonNotAPaper(sheet.ribbon(), printer->GetName()).text()
                       : CMosellFile::unreadable(*path).text());
        return;
    }
    m_frame->OpenDocumentWindow(std::move(document));
}

void CMosellEditorApp::OnAppAbout()
{
    if (m_dialogs)
        m_dialogs->runAbout(m_frame);
}

int CMosellEditorApp::run(int &argc, char **argv)
{
    // A second copy ends silently, before it opens a window-system connection.
    if (!acquireInstance())
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(TessmarkStrings::programName());
    QApplication::setApplicationDisplayName(TessmarkStrings::programName());
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setStyle(new SuiteStyle);
    m_resources.Init();
    m_resources.LoadLanguage();

    int exitCode = 0;
    {
        MessageBoxPrompter prompter;
        setPrompter(&prompter);
        StandardTemplateDialogs dialogs(*this, prompter);
        CMainFrame frame(prompter, dialogs);
        prompter.setParentWidget(&frame);
        attach(frame, dialogs);
        // The window is on the screen before the command line is checked, so
        // a refusal shows over it.
        frame.show();
        if (InitInstance(QApplication::arguments().mid(1), prompter))
            exitCode = app.exec();
        m_frame = nullptr;
        m_dialogs = nullptr;
        setPrompter(nullptr);
    }
    m_resources.FreeLanguage();
    return exitCode;
}
