#include "cmainframe.h"

#include "careainfobar.h"
#include "cchildframe.h"
#include "cfilenameedit.h"
#include "cimagearea.h"
#include "climitededit.h"
#include "clogoarea.h"
#include "clogobar.h"
#include "cmainframeclientwnd.h"
#include "cmeasureinfo.h"
#include "cmoselleditordoc.h"
#include "cmoselleditorview.h"
#include "cpaperinfo.h"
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
#include "templatedialogs.h"
#include "tessmarkicons.h"
#include "tessmarkstrings.h"
#include "thumbnailrenderer.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <array>
#include <tuple>

// Sets the filling flag for its lifetime, restoring the previous state after.
class CMainFrame::FillingGuard
{
public:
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

namespace {

// Radio buttons of one group can only be unchecked together with exclusivity off.
void uncheck(QRadioButton *button)
{
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

void enableAndEmpty(QLineEdit *edit, bool enable)
{
    if (!enable)
        edit->clear();
    edit->setEnabled(enable);
}

// The cut-margin arrows move by half a millimetre between 0 and 2 mm, as the
// New dialog's do; a typed margin above the limit is refused.
constexpr double kMarginStepMm = 0.5;
constexpr double kMarginLimitMm = 2.01;

} // namespace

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

    createMenus();
    createToolBars();
    auto *ready = new QLabel(tr("Ready"), this);
    ready->setObjectName(QStringLiteral("messagePane"));
    statusBar()->addWidget(ready, 1);
    createBars();
    dockBars();
    connectBars();

    applyUnitLimits(CMeasureInfo::Millimetre);
    EnableBars(false);
    showDocumentMenu(false);
    resize(firstWindowSize(screen()));
}

CMainFrame::~CMainFrame()
{
    // The document windows go while the bars they report to still exist.
    m_activeChild = nullptr;
    disconnect(m_clientWnd, nullptr, this, nullptr);
    for (CChildFrame *child : documentWindows())
        delete child;
}

void CMainFrame::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    m_newAction = file->addAction(
        menuItemText(tr("&New"), Qt::CTRL | Qt::Key_N), this, &CMainFrame::newRequested);
    m_openAction = file->addAction(
        menuItemText(tr("&Open..."), Qt::CTRL | Qt::Key_O), this, &CMainFrame::openRequested);
    m_closeAction = file->addAction(tr("&Close"), this, &CMainFrame::OnFileClose);
    m_saveAction = file->addAction(
        menuItemText(tr("&Save"), Qt::CTRL | Qt::Key_S), this, &CMainFrame::OnFileSave);
    m_saveAsAction = file->addAction(tr("Save &As..."), this, &CMainFrame::OnFileSaveAs);
    m_documentFileActions = { m_closeAction, m_saveAction, m_saveAsAction };
    file->addSeparator();
    m_exitAction = file->addAction(tr("E&xit"), this, &QWidget::close);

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
    for (int unit = 0; unit < CMeasureInfo::kUnitCount; ++unit) {
        QString name;
        CMeasureInfo::GetUnitName(unit, name);
        m_unitList->addItem(name);
    }
    m_unitList->setCurrentIndex(CMeasureInfo::Millimetre);
    for (int i = 0; i < CScaleRatioInfo::kRatioCount; ++i)
        m_zoomList->addItem(CScaleRatioInfo::GetRatioText(i));
    m_zoomList->setCurrentIndex(0);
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
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const bool lowScreen = shown && shown->geometry().height() < kTallScreenHeight;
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
    for (QMdiSubWindow *window : m_clientWnd->subWindowList(QMdiArea::CreationOrder))
        if (auto *child = qobject_cast<CChildFrame *>(window))
            windows.append(child);
    return windows;
}

CMosellEditorView *CMainFrame::OpenDocumentWindow(std::unique_ptr<CMosellEditorDoc> document)
{
    if (!document)
        return nullptr;
    auto *child = new CChildFrame(std::move(document), *this, m_prompter);
    connect(child, &QWidget::windowTitleChanged, this, &CMainFrame::updateTitle);
    // A window that goes without another becoming active leaves the bars empty.
    connect(
        child, &QObject::destroyed, this,
        [this] {
            if (m_activeChild.isNull())
                onSubWindowActivated(m_clientWnd->currentSubWindow());
        },
        Qt::QueuedConnection);
    // A pending edit reaches the window's template before it closes.
    child->installEventFilter(this);
    m_clientWnd->addSubWindow(child);
    child->show();
    m_clientWnd->setActiveSubWindow(child);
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
    return printer ? printer->GetDpi() : 0;
}

void CMainFrame::onSubWindowActivated(QMdiSubWindow *window)
{
    // An edit typed for the window that was active goes to its template
    // before the bars show another one.
    applyPendingEdit();
    auto *child = qobject_cast<CChildFrame *>(window);
    // The program lost the focus: its current document window stays the shown one.
    if (!child && m_clientWnd->currentSubWindow())
        return;
    if (child && child == m_activeChild)
        return;
    CChildFrame *previous = m_activeChild;
    m_activeChild = child;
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
    m_windowMenu->menuAction()->setVisible(hasDocument);
    m_toolSaveAction->setEnabled(hasDocument);
    m_showsDocumentMenu = hasDocument;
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

void CMainFrame::OnFileClose()
{
    applyPendingEdit();
    if (m_activeChild)
        m_activeChild->close();
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    applyPendingEdit();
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
    if (unit < 0 || unit >= m_unitList->count())
        return;
    // A typed length is read in the unit it was typed in.
    applyPendingEdit();
    m_unitList->setCurrentIndex(unit); // a change reaches onUnitChanged
}

void CMainFrame::applyUnitLimits(int unit)
{
    const int mode
        = CMeasureInfo::isDecimalUnit(unit) ? CLimitedEdit::NumberMode : CLimitedEdit::DigitMode;
    QList<CLimitedEdit *> edits { m_photoBar->headLineEdit(), m_photoBar->faceSizeEdit() };
    for (int f = 0; f < CAreaInfoBar::kFieldCount; ++f)
        edits.append(m_areaBar->edit(CAreaInfoBar::Field(f)));
    for (CLimitedEdit *edit : edits) {
        edit->SetMode(mode);
        edit->setMaxLength(CMeasureInfo::maxTextLength(unit));
    }
}

void CMainFrame::onUnitChanged(int unit)
{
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
        FillingGuard guard(*this);
        m_templateBar->marginEdit()->setText(
            CMeasureInfo::PixelToMarginText(activeDocument()->GetCutMargin(), activeDpi()));
        showGuides(area);
    }
}

void CMainFrame::SetZoomRatio(double ratio)
{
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
    document->SetScale(CScaleRatioInfo::GetRatio(index)); // the views update
    GetActiveView()->viewport()->update();
}

void CMainFrame::ShowAreaGeometry(const CObjectArea *area)
{
    if (!area)
        return;
    FillingGuard guard(*this);
    const int unit = GetUnit();
    const int dpi = activeDpi();
    const auto *photo = dynamic_cast<const CImageArea *>(area);
    // A photo shows itself in the edits and its outer rectangle, cut margin
    // included, in the labels; any other area its paper rectangle.
    const CRect inner = photo ? photo->GetViewport() : area->GetPaperRect();
    const CRect outer = area->GetPaperRect();
    const auto values = [](const CRect &r) {
        return std::array<int, CAreaInfoBar::kFieldCount> { r.left, r.top, r.Width(), r.Height() };
    };
    const auto innerValues = values(inner);
    const auto outerValues = values(outer);
    for (int f = 0; f < CAreaInfoBar::kFieldCount; ++f) {
        const auto field = CAreaInfoBar::Field(f);
        m_areaBar->edit(field)->setText(CMeasureInfo::PixelToText(innerValues[f], unit, dpi));
        m_areaBar->outerLabel(field)->setText(
            photo ? CMeasureInfo::PixelToText(outerValues[f], unit, dpi) : QString());
    }
}

void CMainFrame::showGuides(const CObjectArea *area)
{
    const auto *photo = dynamic_cast<const CImageArea *>(area);
    const bool idPhoto = photo && photo->GetPhotoType() == CImageArea::kIdPhoto;
    const int unit = GetUnit();
    const int dpi = activeDpi();
    m_photoBar->headLineEdit()->setText(
        idPhoto ? CMeasureInfo::PixelToText(photo->GetHeadLine(), unit, dpi) : QString());
    m_photoBar->faceSizeEdit()->setText(
        idPhoto ? CMeasureInfo::PixelToText(photo->GetFaceSize(), unit, dpi) : QString());
    m_photoBar->headLineEdit()->setEnabled(idPhoto);
    m_photoBar->faceSizeEdit()->setEnabled(idPhoto);
}

void CMainFrame::ShowSelection(const CObjectArea *area)
{
    applyPendingEdit();
    if (!activeDocument()) {
        EnableBars(false);
        return;
    }
    FillingGuard guard(*this);
    if (area) {
        enableAreaFields(true);
        ShowAreaGeometry(area);
        m_areaBar->rotation()->setCurrentIndex(qBound(0, area->GetRotation(), 3));
        // File-information areas are not deleted one by one.
        m_areaBar->deleteButton()->setEnabled(area->GetType() != CObjectArea::kTypeText);
        enableAddButtons(false);
        switch (area->GetType()) {
        case CObjectArea::kTypeImage: {
            const auto *photo = static_cast<const CImageArea *>(area);
            enablePhotoFields(true);
            m_photoBar->groupEdit()->setText(area->GetCaption());
            const bool idPhoto = photo->GetPhotoType() == CImageArea::kIdPhoto;
            m_photoBar->idPhotoButton()->setChecked(idPhoto);
            m_photoBar->portraitButton()->setChecked(!idPhoto);
            showGuides(area);
            enableTextField(false);
            enableLogoFields(false);
            break;
        }
        case CObjectArea::kTypeEditableText:
            enablePhotoFields(false);
            enableTextField(true);
            m_textBar->textEdit()->setText(area->GetCaption());
            enableLogoFields(false);
            break;
        case CObjectArea::kTypeLogo:
            enablePhotoFields(false);
            enableTextField(false);
            enableLogoFields(true);
            m_logoBar->fileEdit()->setText(static_cast<const CLogoArea *>(area)->GetFileName());
            break;
        default:
            // A file-information area: the text field belongs to editable text
            // areas, so it is off here rather than editing another area.
            enablePhotoFields(false);
            enableTextField(false);
            enableLogoFields(false);
            break;
        }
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
    const CPaperInfo *paper = document->GetPaperInfo();
    m_templateBar->nameEdit()->setText(document->sheet().name());
    m_templateBar->sizeEdit()->setText(paper ? paper->GetSize() : QString());
    m_templateBar->areaCountEdit()->setText(
        QString::number(document->GetAreaCount(CObjectArea::kTypeImage)));
    m_templateBar->fileInfoBox()->setChecked(document->GetFileInfo());
    m_templateBar->trimMarkBox()->setChecked(document->GetTrimMark());
    m_templateBar->marginEdit()->setText(
        CMeasureInfo::PixelToMarginText(document->GetCutMargin(), activeDpi()));
}

void CMainFrame::showThumbnailSettings()
{
    const CMosellEditorDoc *document = activeDocument();
    if (!document)
        return;
    FillingGuard guard(*this);
    const bool autoThumbnail = document->GetAutoThumbnail();
    QCheckBox *autoBox = m_thumbnailBar->autoThumbnailBox();
    autoBox->setChecked(autoThumbnail);
    // Only a template that holds a thumbnail of its own may turn generation off.
    autoBox->setEnabled(document->HasThumbnail());
    // Text on the thumbnail counts only while the thumbnail is generated.
    const bool textFlag = autoThumbnail && document->GetThumbnailTextFlag();
    m_thumbnailBar->addTextBox()->setChecked(textFlag);
    m_thumbnailBar->addTextBox()->setEnabled(autoThumbnail);
    m_thumbnailBar->textEdit()->setEnabled(textFlag);
    m_thumbnailBar->preview()->setEnabled(true);
}

void CMainFrame::EnableBars(bool enable)
{
    if (enable) {
        if (CMosellEditorView *view = GetActiveView())
            ShowSelection(view->GetSelectedArea());
        return;
    }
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
    for (int f = 0; f < CAreaInfoBar::kFieldCount; ++f) {
        const auto field = CAreaInfoBar::Field(f);
        enableAndEmpty(m_areaBar->edit(field), enable);
        if (!enable)
            m_areaBar->outerLabel(field)->clear();
        m_areaBar->outerLabel(field)->setEnabled(enable);
    }
    if (!enable)
        m_areaBar->rotation()->setCurrentIndex(0);
    m_areaBar->rotation()->setEnabled(enable);
    m_areaBar->deleteButton()->setEnabled(enable);
}

void CMainFrame::enablePhotoFields(bool enable)
{
    m_photoBar->portraitButton()->setEnabled(enable);
    m_photoBar->idPhotoButton()->setEnabled(enable);
    if (!enable) {
        uncheck(m_photoBar->portraitButton());
        uncheck(m_photoBar->idPhotoButton());
    }
    enableAndEmpty(m_photoBar->headLineEdit(), enable);
    enableAndEmpty(m_photoBar->faceSizeEdit(), enable);
    enableAndEmpty(m_photoBar->groupEdit(), enable);
}

void CMainFrame::enableTextField(bool enable)
{
    enableAndEmpty(m_textBar->textEdit(), enable);
}

void CMainFrame::enableLogoFields(bool enable)
{
    enableAndEmpty(m_logoBar->fileEdit(), enable);
    m_logoBar->openImageButton()->setEnabled(enable);
}

void CMainFrame::enableAddButtons(bool enable)
{
    m_photoBar->addPassportButton()->setEnabled(enable);
    m_photoBar->addFreeSizeButton()->setEnabled(enable);
    m_textBar->addTextButton()->setEnabled(enable);
    m_logoBar->addLogoButton()->setEnabled(enable);
}

void CMainFrame::enableTemplateBar(bool enable)
{
    for (QLineEdit *edit :
        std::initializer_list<QLineEdit *> { m_templateBar->nameEdit(), m_templateBar->sizeEdit(),
            m_templateBar->areaCountEdit(), m_templateBar->marginEdit() })
        enableAndEmpty(edit, enable);
    for (QCheckBox *box : { m_templateBar->trimMarkBox(), m_templateBar->fileInfoBox() }) {
        if (!enable)
            box->setChecked(false);
        box->setEnabled(enable);
    }
    m_templateBar->marginUp()->setEnabled(enable);
    m_templateBar->marginDown()->setEnabled(enable);
}

void CMainFrame::EnableThumbnailBar(bool enable)
{
    FillingGuard guard(*this);
    QCheckBox *autoBox = m_thumbnailBar->autoThumbnailBox();
    QCheckBox *textBox = m_thumbnailBar->addTextBox();
    if (!enable) {
        autoBox->setChecked(false);
        textBox->setChecked(false);
    }
    autoBox->setEnabled(enable);
    textBox->setEnabled(enable && autoBox->isChecked());
    m_thumbnailBar->textEdit()->setEnabled(enable && textBox->isChecked());
    m_thumbnailBar->preview()->setEnabled(enable);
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
    const CMosellEditorDoc *document = activeDocument();
    if (!document) {
        greyPreview();
        return;
    }
    QLabel *preview = m_thumbnailBar->preview();
    QImage image(preview->contentsRect().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ThumbnailRenderer::RenderThumbnail(document->sheet(), document->GetThumbnailText(), painter,
        image.width(), image.height(), ThumbnailRenderer::kViewGap, ThumbnailRenderer::kViewGap);
    painter.end();
    preview->setPixmap(QPixmap::fromImage(image));
}

void CMainFrame::greyPreview()
{
    QLabel *preview = m_thumbnailBar->preview();
    QPixmap grey(preview->contentsRect().size());
    grey.fill(kGreyPreview);
    preview->setPixmap(grey);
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
    m_logoBar->fileEdit()->setEnabled(true);
    m_logoBar->fileEdit()->setText(name);
}

// --- Edits and commands of the bars ------------------------------------------

int CMainFrame::dpiOf(const CMosellEditorDoc &document)
{
    const CPrinterInfo *printer = document.GetPrinterInfo();
    return printer ? printer->GetDpi() : 0;
}

void CMainFrame::connectBars()
{
    for (int f = 0; f < CAreaInfoBar::kFieldCount; ++f)
        watchField(m_areaBar->edit(CAreaInfoBar::Field(f)), &CMainFrame::m_areaEdited);
    watchField(m_templateBar->marginEdit(), &CMainFrame::m_areaEdited);
    watchField(m_photoBar->headLineEdit(), &CMainFrame::m_photoEdited);
    watchField(m_photoBar->faceSizeEdit(), &CMainFrame::m_photoEdited);
    watchField(m_photoBar->groupEdit(), &CMainFrame::m_photoEdited);
    watchField(m_textBar->textEdit(), &CMainFrame::m_textEdited);

    connect(m_areaBar->rotation(), &QComboBox::currentIndexChanged, this,
        &CMainFrame::onRotationChanged);
    connect(m_areaBar->deleteButton(), &QPushButton::clicked, this, &CMainFrame::onDeleteArea);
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
    connect(m_thumbnailBar->textEdit(), &QPlainTextEdit::textChanged, this,
        &CMainFrame::onThumbnailTextChanged);
    connect(m_textBar->addTextButton(), &QPushButton::clicked, this, &CMainFrame::onAddText);
    connect(m_logoBar->addLogoButton(), &QPushButton::clicked, this, &CMainFrame::onAddLogo);
    connect(
        m_logoBar->openImageButton(), &QPushButton::clicked, this, &CMainFrame::onOpenImageFile);
}

void CMainFrame::watchField(QLineEdit *field, bool CMainFrame::*edited)
{
    field->installEventFilter(this);
    connect(field, &QLineEdit::textEdited, this, [this, field, edited] {
        if (m_filling)
            return;
        // One field is pending at a time: another one's edit goes first.
        if (m_editedField && m_editedField != field)
            applyPendingEdit();
        this->*edited = true;
        m_editedField = field;
        m_editedView = GetActiveView();
    });
}

bool CMainFrame::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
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
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::applyPendingEdit()
{
    QLineEdit *field = m_editedField;
    // A message shown while applying may outlast the view's window.
    const QPointer<CMosellEditorView> view = m_editedView;
    const bool pending = hasPendingEdit();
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
    const QPointer<CMosellEditorView> edited = &view;
    m_prompter.warn(TessmarkStrings::text(TessmarkStrings::InvalidParameters));
    if (edited)
        edited->IgnoreNextClick();
    if (CMosellEditorView *active = GetActiveView(); active && active != edited)
        active->IgnoreNextClick();
}

void CMainFrame::redraw(CMosellEditorDoc &document)
{
    document.UpdateAllViews(CMosellEditorDoc::HintAll);
    RefreshThumbnail();
}

void CMainFrame::fitGuides(CMosellEditorView &view)
{
    CMosellEditorDoc &document = view.GetDocument();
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
    const QString text = m_areaBar->edit(field)->text();
    if (text.isEmpty()) {
        ShowAreaGeometry(area);
        return;
    }
    const int unit = GetUnit();
    const int type = view.GetSelectedType();
    const bool photo = type == CObjectArea::kTypeImage;
    const int v = CMeasureInfo::TextToPixel(text, unit, dpiOf(document), false);
    // A photo's fields show the photo; its paper rectangle is the outer one.
    const int m = photo ? document.GetCutMargin() : 0;
    const QSize paper = document.GetPaperSize();
    const CRect before = document.GetCurrentPaperRect(type);
    CRect r = before;
    switch (field) {
    case CAreaInfoBar::X:
        r.MoveToX(v - m);
        if (r.left < 0)
            r.MoveToX(0);
        if (r.right > paper.width())
            r.OffsetRect(paper.width() - r.right, 0);
        break;
    case CAreaInfoBar::Y:
        r.MoveToY(v - m);
        if (r.top < 0)
            r.MoveToY(0);
        if (r.bottom > paper.height())
            r.OffsetRect(0, paper.height() - r.bottom);
        break;
    case CAreaInfoBar::W:
        r.right = r.left + v + 2 * m;
        break;
    default:
        r.bottom = r.top + v + 2 * m;
        break;
    }
    const bool sizeField = field == CAreaInfoBar::W || field == CAreaInfoBar::H;
    const bool accepted = r.left >= 0 && r.top >= 0 && r.right >= 0 && r.Width() <= paper.width()
        && r.Height() <= paper.height() && r.Width() > 2 * m + 4 && r.Height() > 2 * m + 4
        && r.right <= paper.width() && r.bottom <= paper.height()
        && !(sizeField && unit == CMeasureInfo::Inch
            && leadingDecimal(text, localeDecimalPoint()) < CMeasureInfo::kMinInchValue);
    if (!accepted) {
        ShowAreaGeometry(area);
        refuse(view);
        return;
    }
    document.SetCurrentPaperRect(type, r);
    if (photo) {
        const CRect after = document.GetCurrentPaperRect(type);
        if (after.Width() != before.Width() || after.Height() != before.Height())
            document.CopyOuterSizeToGroup(0);
        fitGuides(view);
    }
    ShowAreaGeometry(area);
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
    QLineEdit *edit = headLine ? m_photoBar->headLineEdit() : m_photoBar->faceSizeEdit();
    const QString text = edit->text();
    if (!text.isEmpty()) {
        int v = CMeasureInfo::TextToPixel(text, GetUnit(), dpiOf(document), false);
        // The guides share the outer rectangle's height (its width when turned
        // a quarter): the other one makes room.
        const CRect outer = document.GetCurrentPaperRect(CObjectArea::kTypeImage);
        const int rotation = document.GetCurrentRotation(CObjectArea::kTypeImage);
        const int e = (rotation == 1 || rotation == 3) ? outer.Width() : outer.Height();
        int other = headLine ? document.GetFaceSize() : document.GetHeadLine();
        if (v + other > e) {
            v = std::min(v, e);
            other = e - v;
        }
        document.SetHeadLine(headLine ? v : other);
        document.SetFaceSize(headLine ? other : v);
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
    const bool portrait = m_photoBar->portraitButton()->isChecked();
    const bool idPhoto = m_photoBar->idPhotoButton()->isChecked();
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
    if (!text.isEmpty()) {
        document.SetCurrentCaption(type, text);
        document.JoinGroup();
        redraw(document);
    }
    FillingGuard guard(*this);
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
        edit->setText(CMeasureInfo::PixelToMarginText(document.GetCutMargin(), dpi));
    };
    if (text.isEmpty()) {
        refill();
        return;
    }
    if (leadingDecimal(text, localeDecimalPoint()) > kMarginLimitMm) {
        refill();
        refuse(view);
        return;
    }
    const int margin = CMeasureInfo::MarginTextToPixel(text, dpi, true);
    fitPhotosToMargin(document, margin);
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

void CMainFrame::fitPhotosToMargin(CMosellEditorDoc &document, int margin)
{
    const QSize paper = document.GetPaperSize();
    for (int i = 0; i < document.GetAreaCount(CObjectArea::kTypeImage); ++i) {
        auto *photo = static_cast<CImageArea *>(document.GetArea(CObjectArea::kTypeImage, i));
        CRect viewport = photo->GetViewport();
        if (viewport.Width() + 2 * margin > paper.width()) {
            viewport.left = margin;
            viewport.right = paper.width() - margin;
        }
        if (viewport.Height() + 2 * margin > paper.height()) {
            viewport.top = margin;
            viewport.bottom = paper.height() - margin;
        }
        CRect outer = viewport;
        outer.InflateRect(margin, margin);
        if (outer.left < 0)
            outer.MoveToX(0);
        if (outer.right > paper.width())
            outer.OffsetRect(paper.width() - outer.right, 0);
        if (outer.top < 0)
            outer.MoveToY(0);
        if (outer.bottom > paper.height())
            outer.OffsetRect(0, paper.height() - outer.bottom);
        viewport = outer;
        viewport.DeflateRect(margin, margin);
        photo->SetViewport(viewport.left, viewport.top, viewport.right, viewport.bottom);
        photo->SetBoundary(margin);
        photo->SetPaperRect(outer.left, outer.top, outer.right, outer.bottom);
        document.sheet().updateTrackerRect(*photo);
        if (photo->GetPhotoType() == CImageArea::kIdPhoto)
            photo->FitGuides();
    }
}

void CMainFrame::onMarginStep(int steps)
{
    applyPendingEdit();
    CMosellEditorView *view = GetActiveView();
    CLimitedEdit *edit = m_templateBar->marginEdit();
    if (!view || edit->text().isEmpty())
        return;
    double mm = leadingDecimal(edit->text(), localeDecimalPoint());
    if (steps > 0) {
        mm += kMarginStepMm;
        if (mm > kMarginLimitMm)
            mm = CMeasureInfo::kMaxCutMarginMm;
    } else {
        mm = std::max(0.0, mm - kMarginStepMm);
    }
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
        // Both flags are written into the template: closing must ask to save them.
        document->SetModifiedFlag(true);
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
    document->SetAutoThumbnail(checked);
    FillingGuard guard(*this);
    QCheckBox *textBox = m_thumbnailBar->addTextBox();
    if (!checked) {
        textBox->setChecked(false);
        document->SetThumbnailTextFlag(false);
    }
    textBox->setEnabled(checked);
    m_thumbnailBar->textEdit()->setEnabled(textBox->isChecked());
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
    if (CMosellEditorDoc *document = activeDocument()) {
        document->SetThumbnailText(m_thumbnailBar->textEdit()->toPlainText());
        redraw(*document);
    }
}

void CMainFrame::onAddPassportPhoto()
{
    applyPendingEdit();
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
    if (!chosen || chosen->isEmpty() || view != GetActiveView() || view->GetSelectedArea() != logo)
        return;
    const QString path = *chosen;
    const QString name = QFileInfo(path).fileName();
    // The logo is copied beside the template, where the thumbnail lies.
    if (CMosellEditorDoc::IsThumbnailName(name, document.GetPathName())) {
        m_prompter.warn(TessmarkStrings::text(TessmarkStrings::LogoIsThumbnailName)
                            .replace(QStringLiteral("%s"), name));
        return;
    }
    // The template names its logo copy by this file name; one the file cannot
    // hold exactly would leave the printer without the logo.
    if (!ProfileFile::keepsValue(name)) {
        m_prompter.warn(TessmarkStrings::text(TessmarkStrings::LogoNameNotStorable)
                            .replace(QStringLiteral("%s"), name));
        return;
    }
    const bool wasModified = document.IsModified();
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
    if (refused) {
        document.SetLogoFile(previous);
        // The template is as it was: closing it should not ask to save.
        document.SetModifiedFlag(wasModified);
    }
    SetLogoFileName(logo->GetFileName());
    redraw(document);
}
