/*
 * Builds the editor's main window: menus, a toolbar, unit and zoom lists, and six dock bars around
 * an MDI area of document windows. Activating a window makes it the active child, makes its undo
 * stack the group's active one, and refills the bars. A typed bar value is held as one pending
 * field with its view, and is written to the template on focus loss, Return, a window close, or
 * before any command, unit, zoom or window change. While the frame writes into controls,
 * FillingGuard sets m_filling so the change handlers ignore those changes.
 */
#include "cmainframe.h"

#include "careainfobar.h"
#include "cchildframe.h"
#include "cimagearea.h"
#include "climitededit.h"
#include "clogoarea.h"
#include "clogobar.h"
#include "cmainframeclientwnd.h"
#include "cmeasureinfo.h"
#include "cmoselleditordoc.h"
#include "cmoselleditorview.h"
#include "cphotoinfobar.h"
#include "cprinterinfo.h"
#include "cscaleratioinfo.h"
#include "ctemplateinfobar.h"
#include "ctextbar.h"
#include "ctextedit.h"
#include "cthumbnailbar.h"
#include "drawnicon.h"
#include "firstwindowsize.h"
#include "leadingdecimal.h"
#include "logoimagecheck.h"
#include "menuitemtext.h"
#include "profilefile.h"
#include "prompter.h"
#include "proofcommands.h"
#include "templatedialogs.h"
#include "tessmarkicons.h"
#include "tessmarkstrings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoGroup>

#include <tuple>

// Sets the filling flag for its lifetime, restoring the previous state after.
class CMainFrame::FillingGuard
{
public:
    // Saving the previous value lets guards nest: an inner guard that ends leaves the flag on
    // while an outer one is still alive.
    explicit FillingGuard(CMainFrame &frame)
        : m_frame(frame)
        , m_previous(frame.m_filling)
    {
        frame.m_filling = true;
    }
    ~FillingGuard() { m_frame.m_filling = m_previous; }
    FillingGuard(const FillingGuard &) = delete;
    FillingGuard &operator=(const FillingGuard &) = delete;

private:
    CMainFrame &m_frame;
    bool m_previous;
};

// The order matters. The undo group must exist before createMenus connects to it. createToolBars
// calls updateUndoActions, which needs the menu's undo actions already made. The bars are created
// before they are docked and connected.
CMainFrame::CMainFrame(Prompter &prompter, TemplateDialogs &dialogs, QWidget *parent)
    : QMainWindow(parent)
    , m_prompter(prompter)
    , m_dialogs(dialogs)
{
    setWindowTitle(TessmarkStrings::programName());
    setWindowIcon(TessmarkIcons::application());
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);

    m_clientWnd = new CMainFrameClientWnd(this);
    setCentralWidget(m_clientWnd);
    connect(m_clientWnd, &QMdiArea::subWindowActivated, this, &CMainFrame::onSubWindowActivated);

    m_undoGroup = new QUndoGroup(this);
    createMenus();
    createToolBars();
    auto *ready = new QLabel(tr("Ready"), this);
    ready->setObjectName(QStringLiteral("messagePane"));
    statusBar()->addWidget(ready, 1);
    createBars();
    dockBars();
    connectBars();

    // Matches the unit list, which createToolBars set to millimetres.
    applyUnitLimits(CMeasureInfo::Millimetre);
    EnableBars(false);
    showDocumentMenu(false);
    resize(firstWindowSize(screen()));
}

CMainFrame::~CMainFrame()
{
    // The document windows go while the bars they report to still exist.
    m_activeChild = nullptr;
    // Without this, deleting one child could make another current and run onSubWindowActivated
    // while the frame is being destroyed.
    disconnect(m_clientWnd, nullptr, this, nullptr);
    for (CChildFrame *child : documentWindows())
        delete child;
}

void CMainFrame::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    // The actions get no shortcut of their own. The keys are handled by the QShortcut objects at
    // the end of this method.
    m_newAction = file->addAction(
        menuItemText(tr("&New"), Qt::CTRL | Qt::Key_N), this, &CMainFrame::newRequested);
    m_openAction = file->addAction(
        menuItemText(tr("&Open..."), Qt::CTRL | Qt::Key_O), this, &CMainFrame::openRequested);
    m_closeAction = file->addAction(tr("&Close"), this, &CMainFrame::OnFileClose);
    m_saveAction = file->addAction(
        menuItemText(tr("&Save"), Qt::CTRL | Qt::Key_S), this, &CMainFrame::OnFileSave);
    m_saveAsAction = file->addAction(tr("Save &As..."), this, &CMainFrame::OnFileSaveAs);
    file->addSeparator();
    m_exportProofAction
        = file->addAction(menuItemText(tr("&Export Proof..."), Qt::CTRL | Qt::Key_E), this,
            &CMainFrame::OnFileExportProof);
    m_printProofAction = file->addAction(menuItemText(tr("&Print Proof..."), Qt::CTRL | Qt::Key_P),
        this, &CMainFrame::OnFilePrintProof);
    // These actions are only for an open document; showDocumentMenu shows or hides them together.
    m_documentFileActions
        = { m_closeAction, m_saveAction, m_saveAsAction, m_exportProofAction, m_printProofAction };
    file->addSeparator();
    createRecentActions(*file);
    file->addSeparator();
    // Exit goes through close(), so closeEvent asks about each modified document before the window
    // closes.
    file->addAction(tr("E&xit"), this, &QWidget::close);

    createEditMenu();

    QMenu *view = menuBar()->addMenu(tr("&View"));
    QAction *toolBarToggle = view->addAction(tr("&Toolbar"));
    toolBarToggle->setObjectName(QStringLiteral("viewToolBar"));
    toolBarToggle->setCheckable(true);
    toolBarToggle->setChecked(true);
    QAction *statusBarToggle = view->addAction(tr("&Status Bar"));
    statusBarToggle->setObjectName(QStringLiteral("viewStatusBar"));
    statusBarToggle->setCheckable(true);
    statusBarToggle->setChecked(true);
    connect(toolBarToggle, &QAction::toggled, this, [this](bool on) { m_toolBar->setVisible(on); });
    connect(
        statusBarToggle, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
    view->addSeparator();
    m_fitAction = view->addAction(
        menuItemText(tr("&Fit"), Qt::CTRL | Qt::Key_0), this, &CMainFrame::OnViewFit);
    m_fitAction->setObjectName(QStringLiteral("viewFit"));

    m_windowMenu = menuBar()->addMenu(tr("&Window"));
    m_windowMenu->addAction(tr("&Cascade"), this, [this] { m_clientWnd->cascadeSubWindows(); });
    m_windowMenu->addAction(tr("&Tile"), this, [this] { m_clientWnd->tileSubWindows(); });

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About Tessmark..."), this, &CMainFrame::aboutRequested);

    // The keys work whichever menu is shown, as an accelerator table does.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this), &QShortcut::activated, this,
        &CMainFrame::newRequested);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this), &QShortcut::activated, this,
        &CMainFrame::openRequested);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, this,
        &CMainFrame::OnFileSave);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this), &QShortcut::activated, this,
        &CMainFrame::OnFileExportProof);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, this,
        &CMainFrame::OnFilePrintProof);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this,
        &CMainFrame::OnViewFit);
}

void CMainFrame::createRecentActions(QMenu &file)
{
    // The disabled placeholder shows only while the list is empty. It is followed by kMaxEntries
    // hidden actions, named recent1, recent2 and so on, which SetRecentTemplates fills.
    m_noRecentAction = file.addAction(tr("Recent Templates"));
    m_noRecentAction->setObjectName(QStringLiteral("recentNone"));
    m_noRecentAction->setEnabled(false);
    for (int index = 0; index < RecentTemplates::kMaxEntries; ++index) {
        QAction *action = file.addAction(QString());
        action->setObjectName(QStringLiteral("recent%1").arg(index + 1));
        action->setVisible(false);
        // The path travels with the action: the list may change before it is chosen.
        connect(action, &QAction::triggered, this,
            [this, action] { emit recentRequested(action->data().toString()); });
        m_recentActions.append(action);
    }
}

void CMainFrame::SetRecentTemplates(const QList<RecentTemplates::Entry> &entries)
{
    // An action past the end of the list is hidden and loses its path, so it cannot open an entry
    // it showed before.
    for (int index = 0; index < m_recentActions.size(); ++index) {
        QAction *action = m_recentActions[index];
        const bool used = index < entries.size();
        action->setVisible(used);
        if (!used) {
            action->setData(QVariant());
            continue;
        }
        // For example, index 0 with an entry named "A & B" in folder "Sheets" gives "&1 A && B
        // (Sheets)". It is shown as "1 A & B (Sheets)", with 1 as the mnemonic.
        const RecentTemplates::Entry &entry = entries[index];
        // "&&" keeps an ampersand of the name from becoming a second mnemonic.
        action->setText(QStringLiteral("&%1 %2 (%3)")
                            .arg(QString::number(index + 1),
                                QString(entry.name).replace(u'&', QStringLiteral("&&")),
                                QString(entry.paperFolder).replace(u'&', QStringLiteral("&&"))));
        action->setStatusTip(entry.path);
        action->setToolTip(entry.path);
        // The path stored here is what the triggered lambda emits.
        action->setData(entry.path);
    }
    m_noRecentAction->setVisible(entries.isEmpty());
}

void CMainFrame::createEditMenu()
{
    m_editMenu = menuBar()->addMenu(tr("&Edit"));
    // The text starts empty; updateUndoActions writes it.
    m_undoAction
        = m_editMenu->addAction(TessmarkIcons::undo(), QString(), this, &CMainFrame::OnEditUndo);
    m_undoAction->setObjectName(QStringLiteral("editUndo"));
    m_redoAction
        = m_editMenu->addAction(TessmarkIcons::redo(), QString(), this, &CMainFrame::OnEditRedo);
    m_redoAction->setObjectName(QStringLiteral("editRedo"));

    // One shortcut per command holding all its keys: two shortcuts of one
    // key would block each other.
    const auto keysOf = [](QKeySequence::StandardKey standard, QList<QKeySequence> keys) {
        for (const QKeySequence &key : QKeySequence::keyBindings(standard))
            if (!keys.contains(key))
                keys.append(key);
        return keys;
    };
    auto *undoKeys = new QShortcut(this);
    undoKeys->setKeys(keysOf(QKeySequence::Undo, { QKeySequence(Qt::CTRL | Qt::Key_Z) }));
    // Both shortcuts go through onUndoKey, which first lets a focused text field undo its own
    // typing.
    connect(undoKeys, &QShortcut::activated, this, [this] { onUndoKey(false); });
    auto *redoKeys = new QShortcut(this);
    redoKeys->setKeys(keysOf(QKeySequence::Redo,
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) }));
    connect(redoKeys, &QShortcut::activated, this, [this] { onUndoKey(true); });

    // Any of the four changes rewrites text, tooltip and enabled state of both the menu and the
    // toolbar actions.
    connect(m_undoGroup, &QUndoGroup::canUndoChanged, this, &CMainFrame::updateUndoActions);
    connect(m_undoGroup, &QUndoGroup::canRedoChanged, this, &CMainFrame::updateUndoActions);
    connect(m_undoGroup, &QUndoGroup::undoTextChanged, this, &CMainFrame::updateUndoActions);
    connect(m_undoGroup, &QUndoGroup::redoTextChanged, this, &CMainFrame::updateUndoActions);
}

void CMainFrame::updateUndoActions()
{
    // For example, a step with the text "Size" on top of the active stack gives "&Undo Size" in
    // the menu and "Undo Size" as the toolbar tooltip. With nothing to undo, both read just Undo
    // and are disabled.
    const QString undo
        = m_undoGroup->canUndo() ? tr("&Undo %1").arg(m_undoGroup->undoText()) : tr("&Undo");
    const QString redo
        = m_undoGroup->canRedo() ? tr("&Redo %1").arg(m_undoGroup->redoText()) : tr("&Redo");
    m_undoAction->setText(menuItemText(undo, Qt::CTRL | Qt::Key_Z));
    m_undoAction->setEnabled(m_undoGroup->canUndo());
    m_redoAction->setText(menuItemText(redo, Qt::CTRL | Qt::Key_Y));
    m_redoAction->setEnabled(m_undoGroup->canRedo());
    // Tooltips drop the mnemonic ampersands that the menu text carries.
    m_toolUndoAction->setToolTip(QString(undo).remove(u'&'));
    m_toolUndoAction->setEnabled(m_undoGroup->canUndo());
    m_toolRedoAction->setToolTip(QString(redo).remove(u'&'));
    m_toolRedoAction->setEnabled(m_undoGroup->canRedo());
}

void CMainFrame::onUndoKey(bool redo)
{
    // A focused line or plain-text edit has its own undo history, so the key undoes typing there.
    // Only with focus elsewhere does it reach the template's stack.
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        redo ? line->redo() : line->undo();
        return;
    }
    if (auto *text = qobject_cast<QPlainTextEdit *>(focus)) {
        redo ? text->redo() : text->undo();
        return;
    }
    redo ? OnEditRedo() : OnEditUndo();
}

void CMainFrame::OnEditUndo()
{
    // A pending bar edit becomes a step first, so undo takes back that edit rather than the step
    // before it.
    applyPendingEdit();
    if (QUndoStack *stack = m_undoGroup->activeStack())
        stack->undo();
}

void CMainFrame::OnEditRedo()
{
    applyPendingEdit();
    if (QUndoStack *stack = m_undoGroup->activeStack())
        stack->redo();
}

void CMainFrame::createToolBars()
{
    using S = TessmarkStrings;
    m_toolBar = new QToolBar(tr("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->addAction(
        DrawnIcon::newDocument(), S::text(S::ToolNew), this, &CMainFrame::newRequested);
    m_toolBar->addAction(
        DrawnIcon::openDocument(), S::text(S::ToolOpen), this, &CMainFrame::openRequested);
    m_toolSaveAction = m_toolBar->addAction(
        DrawnIcon::saveDocument(), S::text(S::ToolSave), this, &CMainFrame::OnFileSave);
    m_toolBar->addSeparator();
    m_toolUndoAction
        = m_toolBar->addAction(TessmarkIcons::undo(), tr("Undo"), this, &CMainFrame::OnEditUndo);
    m_toolUndoAction->setObjectName(QStringLiteral("toolUndo"));
    m_toolRedoAction
        = m_toolBar->addAction(TessmarkIcons::redo(), tr("Redo"), this, &CMainFrame::OnEditRedo);
    m_toolRedoAction->setObjectName(QStringLiteral("toolRedo"));
    // This uses both the menu's and the toolbar's undo actions, so it can only run here, after all
    // of them exist.
    updateUndoActions();
    m_toolBar->addSeparator();
    m_toolBar->addAction(
        TessmarkIcons::about(), S::text(S::ToolAbout), this, &CMainFrame::aboutRequested);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    // The unit and zoom lists sit right of the toolbar, on its row.
    const auto listBar = [this](const QString &title, const QString &name, int id) {
        auto *bar = new QToolBar(title, this);
        bar->setObjectName(name);
        auto *list = new QComboBox(bar);
        list->setObjectName(QString::number(id));
        list->setToolTip(title);
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setMinimumContentsLength(5);
        bar->addWidget(list);
        addToolBar(Qt::TopToolBarArea, bar);
        return std::pair { bar, list };
    };
    std::tie(m_unitBar, m_unitList) = listBar(tr("Unit"), QStringLiteral("unitBar"), kUnitListId);
    std::tie(m_zoomBar, m_zoomList) = listBar(tr("Zoom"), QStringLiteral("zoomBar"), kZoomListId);
    // Item i is unit i, so GetUnit returns the list's current index as the unit.
    for (int unit = 0; unit < CMeasureInfo::kUnitCount; ++unit) {
        QString name;
        CMeasureInfo::GetUnitName(unit, name);
        m_unitList->addItem(name);
    }
    m_unitList->setCurrentIndex(CMeasureInfo::Millimetre);
    // Item i is CScaleRatioInfo ratio i; onZoomChanged passes GetRatio(index) to the document.
    for (int i = 0; i < CScaleRatioInfo::kRatioCount; ++i)
        m_zoomList->addItem(CScaleRatioInfo::GetRatioText(i));
    m_zoomList->setCurrentIndex(0);
    // The filter sees wheel events on the unit list; see eventFilter.
    m_unitList->installEventFilter(this);
    connect(m_unitList, &QComboBox::currentIndexChanged, this, &CMainFrame::onUnitChanged);
    connect(m_zoomList, &QComboBox::currentIndexChanged, this, &CMainFrame::onZoomChanged);
}

void CMainFrame::createBars()
{
    m_templateBar = new CTemplateInfoBar(this);
    m_areaBar = new CAreaInfoBar(this);
    m_photoBar = new CPhotoInfoBar(this);
    m_thumbnailBar = new CThumbnailBar(this);
    m_logoBar = new CLogoBar(this);
    m_textBar = new CTextBar(this);
}

void CMainFrame::dockBars()
{
    for (CDialogBar *bar : std::initializer_list<CDialogBar *> {
             m_templateBar, m_areaBar, m_photoBar, m_thumbnailBar, m_logoBar, m_textBar })
        bar->setAllowedAreas(Qt::AllDockWidgetAreas);

    // Columns on the right edge, from the documents outwards: area and photo
    // (with logo and text below them on a tall screen), logo and text on a
    // low screen, then template and thumbnail.
    addDockWidget(Qt::RightDockWidgetArea, m_areaBar, Qt::Vertical);
    // Without a screen of its own yet, the window uses the primary one. With no screen at all,
    // lowScreen stays false and the tall layout is used.
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const bool lowScreen = shown && shown->geometry().height() < kTallScreenHeight;
    // A low screen gets three columns: area over photo, logo over text, then template over
    // thumbnail. A taller screen gets two: area, photo, logo and text stacked, then template over
    // thumbnail.
    if (lowScreen) {
        addDockWidget(Qt::RightDockWidgetArea, m_logoBar, Qt::Horizontal);
        addDockWidget(Qt::RightDockWidgetArea, m_templateBar, Qt::Horizontal);
        splitDockWidget(m_areaBar, m_photoBar, Qt::Vertical);
        splitDockWidget(m_logoBar, m_textBar, Qt::Vertical);
    } else {
        addDockWidget(Qt::RightDockWidgetArea, m_templateBar, Qt::Horizontal);
        splitDockWidget(m_areaBar, m_photoBar, Qt::Vertical);
        splitDockWidget(m_photoBar, m_logoBar, Qt::Vertical);
        splitDockWidget(m_logoBar, m_textBar, Qt::Vertical);
    }
    splitDockWidget(m_templateBar, m_thumbnailBar, Qt::Vertical);
}

QMdiArea *CMainFrame::mdiArea() const
{
    return m_clientWnd;
}

QList<CChildFrame *> CMainFrame::documentWindows() const
{
    QList<CChildFrame *> windows;
    // Creation order means closeEvent asks about documents in the order their windows were opened;
    // only CChildFrame windows are listed.
    for (QMdiSubWindow *window : m_clientWnd->subWindowList(QMdiArea::CreationOrder))
        if (auto *child = qobject_cast<CChildFrame *>(window))
            windows.append(child);
    return windows;
}

CMosellEditorView *CMainFrame::OpenDocumentWindow(std::unique_ptr<CMosellEditorDoc> document)
{
    // A null document opens nothing and gives a null view.
    if (!document)
        return nullptr;
    // The stack is added while the pointer is still valid: after std::move hands the document to
    // the child, document is null.
    m_undoGroup->addStack(&document->undoStack());
    auto *child = new CChildFrame(std::move(document), *this, m_prompter);
    connect(child, &QWidget::windowTitleChanged, this, &CMainFrame::updateTitle);
    // A window that goes without another becoming active leaves the bars empty.
    connect(
        child, &QObject::destroyed, this,
        [this] {
            // Queued so the check runs after the destruction has finished. m_activeChild is null
            // by then if the child that went was the active one.
            if (m_activeChild.isNull())
                onSubWindowActivated(m_clientWnd->currentSubWindow());
        },
        Qt::QueuedConnection);
    // A pending edit reaches the window's template before it closes.
    child->installEventFilter(this);
    m_clientWnd->addSubWindow(child);
    child->show();
    m_clientWnd->setActiveSubWindow(child);
    // The bars are filled directly when activating did not reach onSubWindowActivated; the check
    // stops them being filled twice.
    if (m_activeChild != child)
        onSubWindowActivated(child);
    return child->view();
}

CMosellEditorView *CMainFrame::GetActiveView() const
{
    return m_activeChild ? m_activeChild->view() : nullptr;
}

CMosellEditorDoc *CMainFrame::activeDocument() const
{
    return m_activeChild ? &m_activeChild->document() : nullptr;
}

int CMainFrame::activeDpi() const
{
    const CMosellEditorDoc *document = activeDocument();
    const CPrinterInfo *printer = document ? document->GetPrinterInfo() : nullptr;
    // Gives 0 when there is no active document or it has no printer information.
    return printer ? printer->GetDpi() : 0;
}

void CMainFrame::onSubWindowActivated(QMdiSubWindow *window)
{
    // An edit typed for the window that was active goes to its template
    // before the bars show another one.
    applyPendingEdit();
    // There are three cases. A null window while a window is still current keeps everything as it
    // is. The same child again does nothing. Otherwise the previous view is deactivated before the
    // new one activates, and with no window at all the bars are turned off.
    auto *child = qobject_cast<CChildFrame *>(window);
    // The program lost the focus: its current document window stays the shown one.
    if (!child && m_clientWnd->currentSubWindow())
        return;
    if (child && child == m_activeChild)
        return;
    CChildFrame *previous = m_activeChild;
    m_activeChild = child;
    // A null stack leaves the group without an active stack, so its undo and redo report nothing
    // to do.
    m_undoGroup->setActiveStack(child ? &child->document().undoStack() : nullptr);
    if (previous && previous->view())
        previous->view()->OnActivateView(false);
    showDocumentMenu(child != nullptr);
    updateTitle();
    if (child)
        child->view()->OnActivateView(true);
    else
        EnableBars(false);
}

void CMainFrame::showDocumentMenu(bool hasDocument)
{
    for (QAction *action : m_documentFileActions)
        action->setVisible(hasDocument);
    m_editMenu->menuAction()->setVisible(hasDocument);
    m_windowMenu->menuAction()->setVisible(hasDocument);
    m_toolSaveAction->setEnabled(hasDocument);
    m_fitAction->setEnabled(hasDocument);
}

void CMainFrame::updateTitle()
{
    const QString program = TessmarkStrings::programName();
    setWindowTitle(m_activeChild
            ? m_activeChild->document().GetTitle() + QStringLiteral(" - ") + program
            : program);
}

void CMainFrame::OnFileSave()
{
    // Ctrl+S leaves the focus in the field: what was typed there is saved too.
    applyPendingEdit();
    if (CMosellEditorDoc *document = activeDocument())
        document->DoFileSave();
}

void CMainFrame::OnFileSaveAs()
{
    applyPendingEdit();
    // The document asks its Save As hook for the path.
    if (CMosellEditorDoc *document = activeDocument())
        document->DoSave(QString());
}

void CMainFrame::OnFileExportProof()
{
    // What was typed into a bar field is part of the proof, as of a save.
    applyPendingEdit();
    if (const CMosellEditorDoc *document = activeDocument())
        ProofCommands(m_dialogs, m_prompter).exportProof(this, *document);
}

void CMainFrame::OnFilePrintProof()
{
    applyPendingEdit();
    if (const CMosellEditorDoc *document = activeDocument())
        ProofCommands(m_dialogs, m_prompter).printProof(this, *document);
}

void CMainFrame::OnFileClose()
{
    applyPendingEdit();
    // close() goes through CChildFrame::closeEvent, which may ask about saving and may keep the
    // window open.
    if (m_activeChild)
        m_activeChild->close();
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    applyPendingEdit();
    // Windows are asked in turn, and the first one that refuses keeps the program open. Windows
    // that agreed before it keep their confirmation and are not asked again on the next attempt.
    for (CChildFrame *child : documentWindows()) {
        if (!child->QueryClose()) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

QWidget *CMainFrame::control(int id) const
{
    const QString name = QString::number(id);
    // The bars and the two list toolbars are searched in this order for a child whose name is the
    // id; the first match wins, and nullptr means none.
    for (const QObject *bar : std::initializer_list<const QObject *> { m_templateBar, m_areaBar,
             m_photoBar, m_thumbnailBar, m_logoBar, m_textBar, m_unitBar, m_zoomBar })
        if (auto *found = bar->findChild<QWidget *>(name))
            return found;
    return nullptr;
}

int CMainFrame::GetUnit() const
{
    return m_unitList->currentIndex();
}

void CMainFrame::SetUnit(int unit)
{
    // A unit outside the list's range is ignored.
    if (unit < 0 || unit >= m_unitList->count())
        return;
    // A typed length is read in the unit it was typed in.
    applyPendingEdit();
    m_unitList->setCurrentIndex(unit); // a change reaches onUnitChanged
}

void CMainFrame::applyUnitLimits(int unit)
{
    m_areaBar->setUnit(unit);
    m_photoBar->setUnit(unit);
}

void CMainFrame::onUnitChanged(int unit)
{
    // The limits change even without a document, so text typed later meets the new unit's limits.
    applyUnitLimits(unit);
    // Without a document window nothing else shows a length.
    CMosellEditorView *view = GetActiveView();
    if (!view || !view->HasSelection())
        return;
    const CObjectArea *area = view->GetSelectedArea();
    if (!area)
        return;
    ShowAreaGeometry(area);
    if (area->GetType() == CObjectArea::kTypeImage) {
        // For a photo area, the margin in the template bar and the photo's guides are lengths too,
        // so they are shown again in the new unit.
        FillingGuard guard(*this);
        m_templateBar->showMargin(activeDocument()->GetCutMargin(), activeDpi());
        showGuides(area);
    }
}

void CMainFrame::SetZoomRatio(double ratio)
{
    // A ratio that is not in the list (index below 0) leaves the list as it is. The guard stops
    // onZoomChanged from passing the ratio back to the document.
    const int index = CScaleRatioInfo::GetIndex(ratio);
    if (index < 0)
        return;
    FillingGuard guard(*this);
    m_zoomList->setCurrentIndex(index);
}

void CMainFrame::onZoomChanged(int index)
{
    if (m_filling || index < 0)
        return;
    applyPendingEdit();
    // Without a document window there is no template to scale.
    CMosellEditorDoc *document = activeDocument();
    if (!document)
        return;
    // GetActiveView is non-null here, because the document comes from the active child.
    document->SetScale(CScaleRatioInfo::GetRatio(index)); // the views update
    GetActiveView()->viewport()->update();
}

void CMainFrame::OnViewFit()
{
    CMosellEditorView *view = GetActiveView();
    if (!view)
        return;
    applyPendingEdit();
    view->FitZoom(); // the zoom list follows
}

void CMainFrame::ShowAreaGeometry(const CObjectArea *area)
{
    if (!area)
        return;
    FillingGuard guard(*this);
    m_areaBar->showGeometry(*area, GetUnit(), activeDpi());
}

void CMainFrame::showGuides(const CObjectArea *area)
{
    m_photoBar->showGuides(area, GetUnit(), activeDpi());
}

void CMainFrame::ShowSelection(const CObjectArea *area)
{
    applyPendingEdit();
    if (!activeDocument()) {
        EnableBars(false);
        return;
    }
    // The whole refill runs under the guard, so the change signals raised by filling the controls
    // write nothing back to the template.
    FillingGuard guard(*this);
    if (area) {
        enableAreaFields(true);
        ShowAreaGeometry(area);
        m_areaBar->showRotation(*area);
        enableAddButtons(false);
        const int type = area->GetType();
        enablePhotoFields(type == CObjectArea::kTypeImage);
        // A file-information area leaves the text field off: it belongs to
        // editable text areas and would edit another area.
        enableTextField(type == CObjectArea::kTypeEditableText);
        enableLogoFields(type == CObjectArea::kTypeLogo);
        // Each static_cast is backed by the type check just above it.
        if (type == CObjectArea::kTypeImage)
            m_photoBar->showPhoto(*static_cast<const CImageArea *>(area), GetUnit(), activeDpi());
        else if (type == CObjectArea::kTypeEditableText)
            m_textBar->textEdit()->setText(area->GetCaption());
        else if (type == CObjectArea::kTypeLogo)
            m_logoBar->fileEdit()->setText(static_cast<const CLogoArea *>(area)->GetFileName());
    } else {
        enableAreaFields(false);
        enablePhotoFields(false);
        enableTextField(false);
        enableLogoFields(false);
        enableAddButtons(true);
    }
    enableTemplateBar(true);
    showTemplate();
    RefreshThumbnail();
    showThumbnailSettings();
}

void CMainFrame::showTemplate()
{
    const CMosellEditorDoc *document = activeDocument();
    if (!document)
        return;
    FillingGuard guard(*this);
    m_templateBar->showTemplate(*document, activeDpi());
}

void CMainFrame::showThumbnailSettings()
{
    const CMosellEditorDoc *document = activeDocument();
    if (!document)
        return;
    FillingGuard guard(*this);
    m_thumbnailBar->showSettings(*document);
}

void CMainFrame::EnableBars(bool enable)
{
    // true refills the bars from the active view's selection, and does nothing without a view.
    // false disables and empties every bar and leaves free-size mode.
    if (enable) {
        if (CMosellEditorView *view = GetActiveView())
            ShowSelection(view->GetSelectedArea());
        return;
    }
    // Applied before the fields are cleared, because clearing would lose the typed text.
    applyPendingEdit();
    FillingGuard guard(*this);
    enableAreaFields(false);
    enablePhotoFields(false);
    enableTextField(false);
    enableLogoFields(false);
    enableAddButtons(false);
    enableTemplateBar(false);
    EnableThumbnailBar(false);
    m_thumbnailBar->textEdit()->clear();
    SetFreeSizeMode(false);
}

void CMainFrame::enableAreaFields(bool enable)
{
    m_areaBar->setFieldsEnabled(enable);
}

void CMainFrame::enablePhotoFields(bool enable)
{
    m_photoBar->setFieldsEnabled(enable);
}

void CMainFrame::enableTextField(bool enable)
{
    m_textBar->setFieldEnabled(enable);
}

void CMainFrame::enableLogoFields(bool enable)
{
    m_logoBar->setFieldsEnabled(enable);
}

void CMainFrame::enableAddButtons(bool enable)
{
    m_photoBar->setAddEnabled(enable);
    m_textBar->setAddEnabled(enable);
    m_logoBar->setAddEnabled(enable);
}

void CMainFrame::enableTemplateBar(bool enable)
{
    m_templateBar->setBarEnabled(enable);
}

void CMainFrame::EnableThumbnailBar(bool enable)
{
    FillingGuard guard(*this);
    m_thumbnailBar->setBarEnabled(enable);
    if (enable)
        RefreshThumbnail();
    else
        greyPreview();
}

void CMainFrame::SetAutoThumbnail(bool checked, bool enabled)
{
    FillingGuard guard(*this);
    m_thumbnailBar->autoThumbnailBox()->setChecked(checked);
    m_thumbnailBar->autoThumbnailBox()->setEnabled(enabled);
}

void CMainFrame::SetThumbnailText(const QString &text)
{
    FillingGuard guard(*this);
    m_thumbnailBar->textEdit()->setPlainText(text);
}

void CMainFrame::RefreshThumbnail()
{
    m_thumbnailBar->showPreview(activeDocument());
}

void CMainFrame::greyPreview()
{
    m_thumbnailBar->showPreview(nullptr);
}

bool CMainFrame::IsFreeSizeMode() const
{
    return m_photoBar->addFreeSizeButton()->isChecked();
}

void CMainFrame::SetFreeSizeMode(bool on)
{
    m_photoBar->addFreeSizeButton()->setChecked(on);
}

void CMainFrame::SetText(const QString &text)
{
    FillingGuard guard(*this);
    m_textBar->textEdit()->setText(text);
}

void CMainFrame::SetLogoFileName(const QString &name)
{
    FillingGuard guard(*this);
    // The field is switched on even when the logo fields were off, so the name shows.
    m_logoBar->fileEdit()->setEnabled(true);
    m_logoBar->fileEdit()->setText(name);
}

// --- Edits and commands of the bars ------------------------------------------

int CMainFrame::dpiOf(const CMosellEditorDoc &document)
{
    // 0 when the document has no printer information, as in activeDpi.
    const CPrinterInfo *printer = document.GetPrinterInfo();
    return printer ? printer->GetDpi() : 0;
}

void CMainFrame::connectBars()
{
    // The area edits and the margin edit share the m_areaEdited flag. applyPendingEdit tells them
    // apart by m_editedField.
    for (int f = 0; f < CAreaInfoBar::kFieldCount; ++f)
        watchField(m_areaBar->edit(CAreaInfoBar::Field(f)), &CMainFrame::m_areaEdited);
    watchField(m_templateBar->marginEdit(), &CMainFrame::m_areaEdited);
    watchField(m_photoBar->headLineEdit(), &CMainFrame::m_photoEdited);
    watchField(m_photoBar->faceSizeEdit(), &CMainFrame::m_photoEdited);
    watchField(m_photoBar->groupEdit(), &CMainFrame::m_photoEdited);
    watchField(m_textBar->textEdit(), &CMainFrame::m_textEdited);

    // currentIndexChanged also fires on setCurrentIndex from code, which is why onRotationChanged
    // checks m_filling.
    connect(m_areaBar->rotation(), &QComboBox::currentIndexChanged, this,
        &CMainFrame::onRotationChanged);
    connect(m_areaBar->deleteButton(), &QPushButton::clicked, this, &CMainFrame::onDeleteArea);
    // clicked, unlike toggled, is not emitted by setChecked, so only a click by the operator
    // reaches onPhotoTypeClicked.
    connect(m_photoBar->portraitButton(), &QRadioButton::clicked, this,
        &CMainFrame::onPhotoTypeClicked);
    connect(
        m_photoBar->idPhotoButton(), &QRadioButton::clicked, this, &CMainFrame::onPhotoTypeClicked);
    connect(m_photoBar->addPassportButton(), &QPushButton::clicked, this,
        &CMainFrame::onAddPassportPhoto);
    connect(m_templateBar->trimMarkBox(), &QCheckBox::clicked, this,
        [this](bool checked) { onSheetFlagClicked(&CMosellEditorDoc::SetTrimMark, checked); });
    connect(m_templateBar->fileInfoBox(), &QCheckBox::clicked, this,
        [this](bool checked) { onSheetFlagClicked(&CMosellEditorDoc::SetFileInfo, checked); });
    connect(m_templateBar->marginUp(), &QToolButton::clicked, this, [this] { onMarginStep(1); });
    connect(m_templateBar->marginDown(), &QToolButton::clicked, this, [this] { onMarginStep(-1); });
    connect(m_thumbnailBar->autoThumbnailBox(), &QCheckBox::clicked, this,
        &CMainFrame::onAutoThumbnailClicked);
    connect(m_thumbnailBar->addTextBox(), &QCheckBox::clicked, this,
        &CMainFrame::onThumbnailTextFlagClicked);
    // textChanged also fires on setPlainText, which is why SetThumbnailText runs under the guard
    // and the handler checks m_filling.
    connect(m_thumbnailBar->textEdit(), &QPlainTextEdit::textChanged, this,
        &CMainFrame::onThumbnailTextChanged);
    connect(m_textBar->addTextButton(), &QPushButton::clicked, this, &CMainFrame::onAddText);
    connect(m_logoBar->addLogoButton(), &QPushButton::clicked, this, &CMainFrame::onAddLogo);
    connect(
        m_logoBar->openImageButton(), &QPushButton::clicked, this, &CMainFrame::onOpenImageFile);
}

// The event filter watches the field's focus and key events. textEdited fires only for typing, not
// setText, so only the operator's typing marks the field as pending.
void CMainFrame::watchField(QLineEdit *field, bool CMainFrame::*edited)
{
    field->installEventFilter(this);
    connect(field, &QLineEdit::textEdited, this, [this, field, edited] {
        if (m_filling)
            return;
        // One field is pending at a time: another one's edit goes first.
        if (m_editedField && m_editedField != field)
            applyPendingEdit();
        // Sets the flag the caller passed, such as m_photoEdited for the head-line edit.
        this->*edited = true;
        m_editedField = field;
        // The view is kept so the value goes to the template it was typed for, even if another
        // window is active by the time it is applied.
        m_editedView = GetActiveView();
    });
}

bool CMainFrame::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // An event filter sees the close before CChildFrame::closeEvent asks about saving, so the
    // typed value is already in the template that question is about.
    case QEvent::Close:
        if (qobject_cast<CChildFrame *>(watched))
            applyPendingEdit();
        break;
    case QEvent::FocusOut:
        // The field's own context menu does not end the edit.
        if (watched == m_editedField
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            applyPendingEdit();
        break;
    case QEvent::Wheel:
        // The wheel turns the unit list without taking the focus from the
        // field: a length typed there is applied in its own unit, so before
        // the list changes.
        if (watched == m_unitList)
            applyPendingEdit();
        break;
    case QEvent::KeyPress: {
        // Return applies the field as leaving it does.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == m_editedField && (key == Qt::Key_Return || key == Qt::Key_Enter))
            applyPendingEdit();
        break;
    }
    default:
        break;
    }
    // The filter never consumes an event; every event still reaches its target.
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::applyPendingEdit()
{
    // All pending state is cleared before anything is applied. A warning box can move the focus
    // and call back here, and it then finds nothing pending, so nothing is applied twice.
    QLineEdit *field = m_editedField;
    // A message shown while applying may outlast the view's window.
    const QPointer<CMosellEditorView> view = m_editedView;
    const bool pending = hasPendingEdit();
    // All three flags are reset, whichever one was set.
    m_areaEdited = m_photoEdited = m_textEdited = false;
    m_editedField = nullptr;
    m_editedView = nullptr;
    // The view's window was closed: its template is gone, the edit with it.
    if (!pending || !field || !view)
        return;
    if (field == m_templateBar->marginEdit()) {
        applyMargin(*view);
    } else if (field == m_photoBar->headLineEdit() || field == m_photoBar->faceSizeEdit()) {
        applyGuide(field == m_photoBar->headLineEdit(), *view);
    } else if (field == m_photoBar->groupEdit()) {
        applyCaption(CObjectArea::kTypeImage, field, *view);
    } else if (field == m_textBar->textEdit()) {
        applyCaption(CObjectArea::kTypeEditableText, field, *view);
    } else {
        // Any other field must be one of the area edits; the loop finds its Field index.
        for (int f = 0; f < CAreaInfoBar::kFieldCount; ++f)
            if (field == m_areaBar->edit(CAreaInfoBar::Field(f)))
                applyAreaField(f, *view);
    }
    // Applied to a template that is no longer the active one: the bars show
    // the active one again.
    if (view != GetActiveView())
        EnableBars(true);
}

void CMainFrame::refuse(CMosellEditorView &view)
{
    // The warning box can take a click meant for a view. The edited view and, if it differs, the
    // active view both ignore their next click. The QPointer checks that the edited view outlived
    // the box.
    const QPointer<CMosellEditorView> edited = &view;
    m_prompter.warn(TessmarkStrings::text(TessmarkStrings::InvalidParameters));
    if (edited)
        edited->IgnoreNextClick();
    if (CMosellEditorView *active = GetActiveView(); active && active != edited)
        active->IgnoreNextClick();
}

void CMainFrame::redraw(CMosellEditorDoc &document)
{
    // Repaints every view of the document and renews the thumbnail preview, after any change to
    // the template.
    document.UpdateAllViews(CMosellEditorDoc::HintAll);
    RefreshThumbnail();
}

void CMainFrame::fitGuides(CMosellEditorView &view)
{
    CMosellEditorDoc &document = view.GetDocument();
    // Nothing is copied or shown when FitCurrentGuides reports no change.
    if (!document.FitCurrentGuides())
        return;
    document.CopyGuidesToGroup(0);
    FillingGuard guard(*this);
    showGuides(document.GetArea(CObjectArea::kTypeImage, 0));
}

void CMainFrame::applyAreaField(int f, CMosellEditorView &view)
{
    CObjectArea *area = view.GetSelectedArea();
    if (!area)
        return;
    CMosellEditorDoc &document = view.GetDocument();
    const auto field = CAreaInfoBar::Field(f);
    const int unit = GetUnit();
    const std::optional<int> pixels = m_areaBar->typedPixels(field, unit, dpiOf(document));
    // An empty field changes nothing, so the template's geometry is shown again.
    if (!pixels) {
        ShowAreaGeometry(area);
        return;
    }
    const int type = view.GetSelectedType();
    // f is cast from the bar's Field to the document's AreaField, so the two must list fields in
    // the same order; the assert checks the last one, H.
    static_assert(int(CMosellEditorDoc::AreaField::Height) == CAreaInfoBar::H);
    bool accepted = !m_areaBar->isBelowMinimum(field, unit);
    if (accepted) {
        // The value and the guides fitted to it are one step.
        const CMosellEditorDoc::Edit edit(document,
            field == CAreaInfoBar::X || field == CAreaInfoBar::Y ? SheetEditStep::Position
                                                                 : SheetEditStep::Size);
        accepted = document.SetCurrentAreaField(type, CMosellEditorDoc::AreaField(f), *pixels);
        if (accepted && type == CObjectArea::kTypeImage)
            fitGuides(view);
    }
    // For example, a width typed in inches below the minimum sets nothing and opens no step. The
    // bar shows the real geometry again, then the warning appears.
    ShowAreaGeometry(area);
    if (!accepted) {
        refuse(view);
        return;
    }
    redraw(document);
}

void CMainFrame::onRotationChanged(int index)
{
    if (m_filling || index < 0)
        return;
    applyPendingEdit();
    CMosellEditorView *view = GetActiveView();
    CObjectArea *area = view ? view->GetSelectedArea() : nullptr;
    if (!area)
        return;
    CMosellEditorDoc &document = view->GetDocument();
    // For a photo, the new size is copied to the group and the guides refitted within the same
    // Rotation step.
    const CMosellEditorDoc::Edit edit(document, SheetEditStep::Rotation);
    document.SetCurrentRotation(view->GetSelectedType(), index);
    if (view->GetSelectedType() == CObjectArea::kTypeImage) {
        document.CopySizeToGroup(0);
        fitGuides(*view);
    }
    ShowAreaGeometry(area);
    redraw(document);
}

void CMainFrame::onDeleteArea()
{
    applyPendingEdit();
    if (CMosellEditorView *view = GetActiveView())
        view->DeleteSelection();
}

void CMainFrame::applyGuide(bool headLine, CMosellEditorView &view)
{
    CObjectArea *area = view.GetSelectedArea();
    if (!area || area->GetType() != CObjectArea::kTypeImage)
        return;
    CMosellEditorDoc &document = view.GetDocument();
    // When no guide value is typed, nothing is set, but the guides are still shown again from the
    // template.
    if (const std::optional<int> pixels
        = m_photoBar->typedGuide(headLine, GetUnit(), dpiOf(document))) {
        const CMosellEditorDoc::Edit edit(
            document, headLine ? SheetEditStep::HeadLine : SheetEditStep::FaceSize);
        document.SetCurrentGuide(headLine, *pixels);
        document.CopyGuidesToGroup(0);
        redraw(document);
    }
    FillingGuard guard(*this);
    showGuides(area);
}

void CMainFrame::onPhotoTypeClicked()
{
    if (m_filling)
        return;
    applyPendingEdit();
    CMosellEditorView *view = GetActiveView();
    CObjectArea *area = view ? view->GetSelectedArea() : nullptr;
    if (!area || area->GetType() != CObjectArea::kTypeImage)
        return;
    CMosellEditorDoc &document = view->GetDocument();
    const CMosellEditorDoc::Edit edit(document, SheetEditStep::PhotoType);
    const bool portrait = m_photoBar->portraitButton()->isChecked();
    const bool idPhoto = m_photoBar->idPhotoButton()->isChecked();
    // With both buttons or neither checked, the photo type stays as it was; only a single checked
    // button sets it.
    if (portrait && !idPhoto)
        document.SetPhotoType(CImageArea::kPortrait);
    else if (idPhoto && !portrait)
        document.SetPhotoType(CImageArea::kIdPhoto);
    {
        FillingGuard guard(*this);
        showGuides(area);
    }
    document.CopyPhotoTypeToGroup(0);
    redraw(document);
}

void CMainFrame::applyCaption(int type, QLineEdit *field, CMosellEditorView &view)
{
    CObjectArea *area = view.GetSelectedArea();
    if (!area || area->GetType() != type)
        return;
    CMosellEditorDoc &document = view.GetDocument();
    // The text as the template file will give it back (no blanks or quotes
    // around it, Windows-1252 only); nothing left keeps the previous caption.
    const QString text = ProfileFile::readBack(field->text()).value_or(QString());
    // An empty result opens no step and sets nothing.
    if (!text.isEmpty()) {
        // A photo's caption and the group it then joins are one step.
        const CMosellEditorDoc::Edit edit(
            document, type == CObjectArea::kTypeImage ? SheetEditStep::Group : SheetEditStep::Text);
        document.SetCurrentCaption(type, text);
        document.JoinGroup();
        redraw(document);
    }
    FillingGuard guard(*this);
    // The field always ends up showing the area's caption, so text that was not applied is
    // replaced.
    field->setText(area->GetCaption());
}

void CMainFrame::applyMargin(CMosellEditorView &view)
{
    CMosellEditorDoc &document = view.GetDocument();
    const int dpi = dpiOf(document);
    CLimitedEdit *edit = m_templateBar->marginEdit();
    const QString text = edit->text();
    const auto refill = [&] {
        FillingGuard guard(*this);
        m_templateBar->showMargin(document.GetCutMargin(), dpi);
    };
    if (text.isEmpty()) {
        refill();
        return;
    }
    // A text whose leading number is above kMarginLimitMm opens no step. The field shows the
    // template's margin again before the warning.
    if (leadingDecimal(text, localeDecimalPoint()) > CMeasureInfo::kMarginLimitMm) {
        refill();
        refuse(view);
        return;
    }
    const int margin = CMeasureInfo::MarginTextToPixel(text, dpi, true);
    // Photos are fitted to the new margin before it is set, both within one CutMargin step.
    const CMosellEditorDoc::Edit step(document, SheetEditStep::CutMargin);
    document.FitPhotosToMargin(margin);
    document.SetCutMargin(margin);
    refill();
    if (CObjectArea *area = view.GetSelectedArea();
        area && area->GetType() == CObjectArea::kTypeImage) {
        ShowAreaGeometry(area);
        FillingGuard guard(*this);
        showGuides(area);
    }
    redraw(document);
}

void CMainFrame::onMarginStep(int steps)
{
    applyPendingEdit();
    CMosellEditorView *view = GetActiveView();
    CLimitedEdit *edit = m_templateBar->marginEdit();
    // Without a view or with an empty field there is no margin to step from.
    if (!view || edit->text().isEmpty())
        return;
    const double mm
        = CMeasureInfo::StepMarginMm(leadingDecimal(edit->text(), localeDecimalPoint()), steps);
    {
        FillingGuard guard(*this);
        edit->setText(CMeasureInfo::MarginMmToText(mm));
    }
    applyMargin(*view);
}

void CMainFrame::onSheetFlagClicked(void (CMosellEditorDoc::*set)(bool), bool checked)
{
    if (m_filling)
        return;
    applyPendingEdit();
    if (CMosellEditorDoc *document = activeDocument()) {
        (document->*set)(checked);
        redraw(*document);
    }
}

void CMainFrame::onAutoThumbnailClicked(bool checked)
{
    if (m_filling)
        return;
    applyPendingEdit();
    CMosellEditorDoc *document = activeDocument();
    if (!document)
        return;
    const CMosellEditorDoc::Edit edit(*document, SheetEditStep::AutoThumbnail);
    document->SetAutoThumbnail(checked);
    FillingGuard guard(*this);
    // Turning automatic thumbnails off also clears the thumbnail text flag. The bar then follows
    // under the guard, so its own signals write nothing back.
    if (!checked)
        document->SetThumbnailTextFlag(false);
    m_thumbnailBar->followAutoThumbnail(checked);
    RefreshThumbnail();
}

void CMainFrame::onThumbnailTextFlagClicked(bool checked)
{
    if (m_filling)
        return;
    applyPendingEdit();
    CMosellEditorDoc *document = activeDocument();
    if (!document)
        return;
    document->SetThumbnailTextFlag(checked);
    m_thumbnailBar->textEdit()->setEnabled(checked);
    RefreshThumbnail();
}

void CMainFrame::onThumbnailTextChanged()
{
    if (m_filling)
        return;
    // The thumbnail text is not held as pending: every change goes to the document and redraws at
    // once.
    if (CMosellEditorDoc *document = activeDocument()) {
        document->SetThumbnailText(m_thumbnailBar->textEdit()->toPlainText());
        redraw(*document);
    }
}

void CMainFrame::onAddPassportPhoto()
{
    applyPendingEdit();
    // Adding passport photos ends free-size mode first, as adding text or a logo does.
    SetFreeSizeMode(false);
    CMosellEditorView *view = GetActiveView();
    if (!view)
        return;
    const std::optional<CIdPhotoPassportTemplate> size = m_dialogs.runPassportSize(this, GetUnit());
    // The window may have gone while the dialog was open.
    if (size && view == GetActiveView())
        view->AddPassportPhoto(*size);
}

void CMainFrame::onAddText()
{
    applyPendingEdit();
    SetFreeSizeMode(false);
    if (CMosellEditorView *view = GetActiveView())
        view->AddText();
}

void CMainFrame::onAddLogo()
{
    applyPendingEdit();
    SetFreeSizeMode(false);
    if (CMosellEditorView *view = GetActiveView())
        view->AddLogo();
}

void CMainFrame::onOpenImageFile()
{
    applyPendingEdit();
    CMosellEditorView *view = GetActiveView();
    auto *logo = view ? dynamic_cast<CLogoArea *>(view->GetSelectedArea()) : nullptr;
    if (!logo)
        return;
    CMosellEditorDoc &document = view->GetDocument();
    const QString previous = logo->GetFileName();
    const std::optional<QString> chosen = m_dialogs.chooseLogoFile(this, previous);
    // The chosen path is used only if that view is still active with the same logo selected. A
    // cancelled or empty choice does nothing.
    if (!chosen || chosen->isEmpty() || view != GetActiveView() || view->GetSelectedArea() != logo)
        return;
    const QString path = *chosen;
    const QString name = QFileInfo(path).fileName();
    // A refused name warns before any step is opened, so the template is left untouched.
    if (const std::optional<TessmarkStrings::Id> refusal = document.LogoNameRefusal(name)) {
        m_prompter.warn(TessmarkStrings::text(*refusal).replace(QStringLiteral("%s"), name));
        return;
    }
    // A file refused below leaves the template as it was, and no step.
    const CMosellEditorDoc::Edit edit(document, SheetEditStep::LogoFile);
    // SetLogoFile is called before the checks, so the checks see the new file in the template.
    const int result = document.SetLogoFile(path);
    bool refused = false;
    if (result != LogoImageCheck::kAccepted) {
        m_prompter.warn(TessmarkStrings::text(
            LogoImageCheck::messageFor(result).value_or(TessmarkStrings::ImageOpenFailed)));
        refused = true;
    } else if (document.IsLogoNameTaken(path)) {
        const QString question = TessmarkStrings::text(TessmarkStrings::LogoNameInUse)
                                     .replace(QStringLiteral("%s"), name);
        if (m_prompter.askYesNo(question) == Prompter::Answer::Yes)
            document.ReplaceLogoFiles(path);
        else
            refused = true;
    }
    // A refused image, or a name clash the operator declined, puts the previous file back within
    // the same step.
    if (refused)
        document.SetLogoFile(previous);
    // The field shows the file the logo actually has at the end, whether that is the new one or
    // the previous one.
    SetLogoFileName(logo->GetFileName());
    redraw(document);
}
