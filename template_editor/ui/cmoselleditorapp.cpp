#include "cmoselleditorapp.h"

#include "cchildframe.h"
#include "cmainframe.h"
#include "cmosellfile.h"
#include "cprinterinfo.h"
#include "csheet.h"
#include "messageboxprompter.h"
#include "standardtemplatedialogs.h"
#include "suitestyle.h"
#include "templatedialogs.h"
#include "tessmarkstrings.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>

CMosellEditorApp::CMosellEditorApp()
{
    setSavePathAsker([this](const QString &proposed) {
        QString path = proposed;
        return AskSaveAsName(path) ? path : QString();
    });
}

CMosellEditorApp::~CMosellEditorApp() = default;

bool CMosellEditorApp::acquireInstance()
{
    if (!m_instance)
        m_instance = std::make_unique<SingleInstance>(kInstanceName.toString(), m_instanceFolder);
    return m_instance->tryAcquire();
}

bool CMosellEditorApp::InitInstance(const QStringList &arguments, Prompter &prompter)
{
    const bool started = load(arguments, prompter);
    // The list shows the templates of the printer the folders are now built for.
    showRecentTemplates();
    return started;
}

void CMosellEditorApp::setRecentSettingsPath(const QString &path)
{
    m_recent = RecentTemplates(path);
    m_recent.load();
    showRecentTemplates();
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

void CMosellEditorApp::attach(CMainFrame &frame, TemplateDialogs &dialogs)
{
    m_frame = &frame;
    m_dialogs = &dialogs;
    QObject::connect(&frame, &CMainFrame::newRequested, &frame, [this] { OnFileNew(); });
    QObject::connect(&frame, &CMainFrame::openRequested, &frame, [this] { OnFileOpen(); });
    QObject::connect(&frame, &CMainFrame::aboutRequested, &frame, [this] { OnAppAbout(); });
    QObject::connect(&frame, &CMainFrame::recentRequested, &frame,
        [this](const QString &path) { OnFileOpenRecent(path); });
    showRecentTemplates();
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
    showDocument(std::move(document));
}

void CMosellEditorApp::OnFileOpen()
{
    if (!m_frame || !m_dialogs)
        return;
    if (const std::optional<QString> path = m_dialogs->runOpen(m_frame))
        openTemplate(*path);
}

void CMosellEditorApp::OnFileOpenRecent(const QString &path)
{
    if (!m_frame)
        return;
    if (!QFileInfo(path).isFile()) {
        // Deleted, moved, or on a card that was taken out.
        if (prompter())
            prompter()->warn(TessmarkStrings::text(TessmarkStrings::RecentTemplateGone)
                                 .arg(CMosellFile::templateName(path), path));
        m_recent.remove(path);
        showRecentTemplates();
        return;
    }
    openTemplate(path);
}

void CMosellEditorApp::openTemplate(const QString &path)
{
    // A template open already comes to the front: two documents of one file
    // would each overwrite the other's changes when saved.
    const QString file = QFileInfo(path).canonicalFilePath();
    for (CChildFrame *window : m_frame->documentWindows()) {
        if (!file.isEmpty()
            && QFileInfo(window->document().GetPathName()).canonicalFilePath() == file) {
            m_frame->mdiArea()->setActiveSubWindow(window);
            rememberTemplate(window->document().GetPathName());
            return;
        }
    }
    // The reason goes into the message's details for the operator to read
    // out to support; the message itself stays the one operators know.
    const auto refuse = [this](const QString &details) {
        if (prompter())
            prompter()->warn(TessmarkStrings::text(TessmarkStrings::InvalidFormat), details);
    };
    if (const TemplateFault fault = CMosellFile().validation(path); fault.isFault()) {
        refuse(fault.text());
        return;
    }
    auto document = std::make_unique<CMosellEditorDoc>(MakeDocumentEnvironment());
    if (!document->OnOpenDocument(path)) {
        // Unreadable since the check, or a paper the printer does not have.
        CSheet sheet;
        const CPrinterInfo *printer = GetPrinter();
        const bool noPaper = CMosellFile().Read(path, sheet, {}) && printer
            && !printer->FindPaperById(sheet.ribbon());
        refuse(noPaper ? TemplateFault::ribbonNotAPaper(sheet.ribbon(), printer->GetName()).text()
                       : CMosellFile::unreadable(path).text());
        return;
    }
    const QString opened = document->GetPathName();
    showDocument(std::move(document));
    rememberTemplate(opened);
}

void CMosellEditorApp::showDocument(std::unique_ptr<CMosellEditorDoc> document)
{
    const CMosellEditorDoc *saved = document.get();
    QObject::connect(saved, &CMosellEditorDoc::saved, saved,
        [this, saved] { rememberTemplate(saved->GetPathName()); });
    m_frame->OpenDocumentWindow(std::move(document));
}

void CMosellEditorApp::rememberTemplate(const QString &path)
{
    // A path the settings file cannot hold is simply not listed.
    if (m_recent.add(path))
        showRecentTemplates();
}

void CMosellEditorApp::showRecentTemplates()
{
    if (m_frame)
        m_frame->SetRecentTemplates(m_recent.entriesIn(GetIdPhotoFolder()));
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

    setRecentSettingsPath(RecentTemplates::defaultSettingsPath());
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
