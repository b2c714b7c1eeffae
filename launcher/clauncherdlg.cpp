/*
 * Loads config.xml from the working folder into the printer box, lets the user set a save folder
 * by browsing or from a Wireless LAN SD card, and lists the chosen printer's tools once both are
 * set. Every change of printer or folder text goes through refresh, which rebuilds the tool list
 * from scratch. Clicking a tool checks the folder again, then starts it through ToolProcess with
 * the printer name, folder and config path as arguments. When the start succeeds the controls are
 * disabled until the finished signal reaches OnToolEnded. Accepting the options dialog leads to a
 * restart question, which starts a new detached copy before this dialog closes.
 */
#include "clauncherdlg.h"

#include "caboutdlg.h"
#include "coptiondlg.h"
#include "cutlcommandlineinfo.h"
#include "filechooser.h"
#include "kaveloicons.h"
#include "kavelostrings.h"
#include "prompter.h"
#include "sdcardsearch.h"
#include "toolprocess.h"
#include "userfolders.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kToolIconSize = 32;

// Falls back to the generic icon when path is empty, is not an existing file, or the system
// provider returns a null icon or one with no available sizes. RefreshToolList passes an empty
// path for a name that has no Application entry.
QIcon toolIcon(const QString &path)
{
    const QFileInfo file(path);
    if (!path.isEmpty() && file.isFile()) {
        const QIcon icon = QFileIconProvider().icon(file);
        if (!icon.isNull() && !icon.availableSizes().isEmpty())
            return icon;
    }
    return KaveloIcons::genericTool();
}

} // namespace

// Members are initialised in their header order, and m_prompter and m_volumes come before
// m_dirUtil there, so the references handed to m_dirUtil are already bound. m_tool has this dialog
// as its parent and is deleted with it. The default restart starter uses QProcess::startDetached.
CLauncherDlg::CLauncherDlg(Prompter &prompter, const VolumeProvider &volumes, FileChooser &chooser,
    const QString &workingFolder, QWidget *parent)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_volumes(volumes)
    , m_chooser(chooser)
    , m_dirUtil(prompter, volumes)
    , m_workingFolder(workingFolder)
    , m_appDataFolder(UserFolders::roamingAppData())
    , m_tool(new ToolProcess(this))
    , m_restartStarter(
          [](const QString &program, const QStringList &arguments, const QString &folder) {
              return QProcess::startDetached(program, arguments, folder);
          })
{
    setObjectName(QStringLiteral("102"));
    setWindowTitle(KaveloStrings::programName());
    setWindowIcon(KaveloIcons::application());
    // A fixed-size frame with system menu, minimise and close boxes.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The widget pointers are null until buildControls runs, so it must come before the printer
    // loop and the connects below.
    buildControls();
    connect(m_tool, &ToolProcess::finished, this, &CLauncherDlg::OnToolEnded);

    // A missing or malformed configuration leaves the printer box empty.
    m_config.Load(QDir(m_workingFolder).filePath(QStringLiteral("config.xml")));
    for (int i = 0; i < m_config.GetPrinterCount(); ++i) {
        QString name;
        m_config.GetPrinterName(i, name);
        m_printerBox->addItem(name);
    }
    // QComboBox selects the first item on its own as soon as one is added. That index is kept only
    // for a single printer; with two or more, -1 leaves the box empty so the user must choose one.
    // With zero printers the index is -1 either way.
    m_printerBox->setCurrentIndex(m_config.GetPrinterCount() == 1 ? 0 : -1);
    // The connects come after the box is filled, so filling it and setting the first index do not
    // trigger refresh. The list therefore starts disabled, because no folder is set yet.
    connect(m_printerBox, &QComboBox::currentIndexChanged, this, &CLauncherDlg::refresh);
    connect(m_folderEdit, &QLineEdit::textChanged, this, &CLauncherDlg::refresh);
    m_toolList->setEnabled(false);
}

CLauncherDlg::~CLauncherDlg() = default;

void CLauncherDlg::buildControls()
{
    m_printerBox = new QComboBox(this);
    m_printerBox->setObjectName(QStringLiteral("1000"));
    m_printerBox->setMinimumWidth(300);
    auto *printerGroup = new QGroupBox(KaveloStrings::text(KaveloStrings::PrinterGroup), this);
    auto *printerLayout = new QVBoxLayout(printerGroup);
    printerLayout->addWidget(m_printerBox);

    m_browseButton = new QPushButton(KaveloStrings::text(KaveloStrings::BrowseFolder), this);
    m_browseButton->setObjectName(QStringLiteral("1003"));
    m_sdButton = new QPushButton(KaveloStrings::text(KaveloStrings::WirelessSdFolder), this);
    m_sdButton->setObjectName(QStringLiteral("1004"));
    m_folderEdit = new QLineEdit(this);
    m_folderEdit->setObjectName(QStringLiteral("1002"));
    // The field is read-only, so its text comes only from acceptFolder or a clear, and every text
    // in it has passed checkFolder once.
    m_folderEdit->setReadOnly(true);
    auto *saveGroup = new QGroupBox(KaveloStrings::text(KaveloStrings::SaveToGroup), this);
    auto *folderButtons = new QHBoxLayout;
    folderButtons->addWidget(m_browseButton);
    folderButtons->addWidget(m_sdButton);
    folderButtons->addStretch(1);
    auto *saveLayout = new QVBoxLayout(saveGroup);
    saveLayout->addLayout(folderButtons);
    saveLayout->addWidget(m_folderEdit);

    m_toolList = new QListWidget(this);
    m_toolList->setObjectName(QStringLiteral("1001"));
    m_toolList->setViewMode(QListView::IconMode);
    m_toolList->setIconSize(QSize(kToolIconSize, kToolIconSize));
    m_toolList->setMovement(QListView::Static);
    m_toolList->setResizeMode(QListView::Adjust);
    m_toolList->setGridSize(QSize(120, 72));
    m_toolList->setWordWrap(true);
    m_toolList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_toolList->setMinimumSize(420, 110);
    // The fixed height keeps one row of 120 by 72 grid cells visible, and the layout's fixed size
    // keeps the dialog from resizing as tools come and go.
    m_toolList->setFixedHeight(110);

    m_aboutButton = new QPushButton(KaveloStrings::text(KaveloStrings::AboutMenu), this);
    m_aboutButton->setObjectName(QStringLiteral("aboutButton"));
    m_aboutButton->setFlat(true);
    m_optionsButton = new QPushButton(
        KaveloIcons::options(), KaveloStrings::text(KaveloStrings::Options), this);
    m_optionsButton->setObjectName(QStringLiteral("1005"));
    // The options button stays hidden; the language button is wired to the same OnOptions slot, so
    // it is the visible way into the options.
    m_optionsButton->hide();
    m_languageButton = new QPushButton(
        KaveloIcons::language(), KaveloStrings::text(KaveloStrings::Language), this);
    m_languageButton->setObjectName(QStringLiteral("1006"));
    m_cancelButton = new QPushButton(KaveloStrings::text(KaveloStrings::Cancel), this);
    m_cancelButton->setObjectName(QStringLiteral("2"));
    // Enter starts nothing: no button is a default one.
    for (QPushButton *button : { m_browseButton, m_sdButton, m_aboutButton, m_optionsButton,
             m_languageButton, m_cancelButton }) {
        // QDialog makes an autoDefault button the default one when it gets focus, so both flags
        // are cleared. keyPressEvent also swallows Enter.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_aboutButton);
    bottom->addStretch(1);
    bottom->addWidget(m_optionsButton);
    bottom->addWidget(m_languageButton);
    bottom->addWidget(m_cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(printerGroup);
    layout->addWidget(saveGroup);
    layout->addWidget(m_toolList);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Where a system-menu entry is not possible, the same entry in the context menu.
    auto *about = new QAction(KaveloStrings::text(KaveloStrings::AboutMenu), this);
    connect(about, &QAction::triggered, this, &CLauncherDlg::OnAbout);
    addAction(about);
    // With this policy a right-click on the dialog shows its actions, here only the About entry.
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(m_browseButton, &QPushButton::clicked, this, &CLauncherDlg::OnBrowseFolder);
    connect(m_sdButton, &QPushButton::clicked, this, &CLauncherDlg::OnWirelessSdFolder);
    connect(m_optionsButton, &QPushButton::clicked, this, &CLauncherDlg::OnOptions);
    connect(m_languageButton, &QPushButton::clicked, this, &CLauncherDlg::OnOptions);
    connect(m_cancelButton, &QPushButton::clicked, this, &CLauncherDlg::reject);
    connect(m_aboutButton, &QPushButton::clicked, this, &CLauncherDlg::OnAbout);
    connect(m_toolList, &QListWidget::itemClicked, this, &CLauncherDlg::onToolClicked);
}

bool CLauncherDlg::isToolRunning() const
{
    return m_tool->isRunning();
}

qint64 CLauncherDlg::toolProcessId() const
{
    return m_tool->processId();
}

bool CLauncherDlg::IsReady() const
{
    // currentText is empty while the printer index is -1, so "no printer chosen" and "no folder"
    // both mean not ready.
    return !m_printerBox->currentText().isEmpty() && !m_folderEdit->text().isEmpty();
}

void CLauncherDlg::refresh()
{
    // The slot serves both the index and the text signals and ignores their arguments.
    RefreshToolList(IsReady());
}

void CLauncherDlg::RefreshToolList(bool enabled)
{
    // The list is cleared before the count check, so a disabled list is also an empty one.
    m_toolList->clear();
    const int printer = m_printerBox->currentIndex();
    const int count = enabled ? m_config.GetAvailableAppCount(printer) : 0;
    if (count <= 0) {
        m_toolList->setEnabled(false);
        return;
    }
    const CPrinterInfo *info = m_config.GetPrinter(printer);
    for (int k = 0; k < count; ++k) {
        // A name without its Application entry is still listed, so item k stays
        // the printer's k-th tool; it gets the generic icon and starts nothing.
        const CAppInfo *app = m_config.GetAvailableApp(printer, k);
        // Item k must stay the printer's k-th tool, because onToolClicked maps the clicked row
        // straight back to GetAvailableApp(printer, row).
        const QString name = app ? app->GetName() : info->GetAvailableAppName(k);
        const QString path = app ? resolvedToolPath(app->GetPath()) : QString();
        auto *item = new QListWidgetItem(toolIcon(path), name, m_toolList);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    m_toolList->setEnabled(true);
}

QString CLauncherDlg::resolvedToolPath(const QString &path) const
{
    if (path.isEmpty())
        return {};
    // A relative tool path is read from the working folder, not from the process's current folder;
    // an absolute one is kept. For example, working folder C:/Kavelo and path tools/../editor.exe
    // give C:/Kavelo/editor.exe.
    return QDir::cleanPath(QDir(m_workingFolder).absoluteFilePath(path));
}

bool CLauncherDlg::checkFolder(const QString &path)
{
    // The folder must have more than kMinimumFreeBytes (10240) free. The two texts are the
    // messages for an unsupported drive and for a drive without room.
    return m_dirUtil.CheckFolder(path, kMinimumFreeBytes,
        KaveloStrings::text(KaveloStrings::UnsupportedDrive),
        KaveloStrings::text(KaveloStrings::NoCapacity));
}

void CLauncherDlg::acceptFolder(const QString &path)
{
    if (checkFolder(path))
        m_folderEdit->setText(path);
    else
        m_folderEdit->clear();
}

void CLauncherDlg::OnBrowseFolder()
{
    const QString path = m_chooser.chooseFolder(this);
    if (path.isEmpty())
        return;
    // cleanPath tidies the chosen path, for example removing a trailing separator or "." parts,
    // before it is checked and shown.
    acceptFolder(QDir::cleanPath(path));
}

void CLauncherDlg::OnWirelessSdFolder()
{
    const auto card = SdCardSearch::findCard(m_volumes);
    if (!card) {
        m_prompter.error(KaveloStrings::text(KaveloStrings::SdCardNotFound));
        m_folderEdit->clear();
        return;
    }
    // Only a card set up for the printer gives a folder, and its root still has to pass
    // checkFolder. A camera card gives a warning, and any other mode value gives an error. Every
    // branch but the accepted one leaves the field empty.
    switch (SdCardSearch::readAppMode(card->configPath)) {
    case SdCardSearch::kPrinterMode:
        acceptFolder(card->root);
        break;
    case SdCardSearch::kCameraMode:
        m_folderEdit->clear();
        m_prompter.warn(KaveloStrings::text(KaveloStrings::SdCardForCamera));
        break;
    default:
        m_prompter.error(KaveloStrings::text(KaveloStrings::SdCardNotSetUp));
        m_folderEdit->clear();
        break;
    }
}

void CLauncherDlg::onToolClicked(QListWidgetItem *item)
{
    // A second click while a tool runs starts nothing.
    if (!item || isToolRunning())
        return;
    const QString folder = m_folderEdit->text();
    // The folder is checked again because its drive may have been removed or filled since it was
    // chosen.
    if (!checkFolder(folder)) {
        m_folderEdit->clear();
        // clear emits textChanged only when the text actually changes, so refresh is also called
        // directly to disable the list.
        refresh();
        return;
    }
    const int printer = m_printerBox->currentIndex();
    const CAppInfo *app = m_config.GetAvailableApp(printer, m_toolList->row(item));
    QString printerName;
    // A placeholder row with no Application entry, or a printer whose name cannot be read, starts
    // nothing.
    if (!app || !m_config.GetPrinterName(printer, printerName))
        return;
    const QStringList arguments = CUtlCommandLineInfo::toolArguments(
        printerName, folder, QDir(m_workingFolder).filePath(QStringLiteral("config.xml")));
    // The controls are disabled only when the start succeeds; after a failed start they stay
    // usable.
    if (m_tool->start(resolvedToolPath(app->GetPath()), arguments, m_workingFolder))
        EnableControls(false);
}

void CLauncherDlg::OnToolEnded()
{
    EnableControls(true);
}

void CLauncherDlg::EnableControls(bool enable)
{
    // The About button and the folder field are not in this list, so About stays usable while a
    // tool runs. Re-enabling the hidden options button does not show it.
    for (QWidget *control : std::initializer_list<QWidget *> { m_browseButton, m_cancelButton,
             m_sdButton, m_languageButton, m_optionsButton, m_printerBox, m_toolList })
        control->setEnabled(enable);
}

void CLauncherDlg::OnOptions()
{
    // A fresh dialog is built on each call, reading the language list from m_config and keeping
    // its settings in m_appDataFolder.
    COptionDlg options(&m_config, m_prompter, m_chooser, m_appDataFolder, this);
    // The reloader may be empty; COptionDlg::accept calls it only when it is set.
    options.setLanguageReloader(m_reloadLanguage);
    if (options.exec() == QDialog::Accepted)
        AskRestart();
}

void CLauncherDlg::AskRestart()
{
    if (m_prompter.askYesNo(
            KaveloStrings::text(KaveloStrings::RestartQuestion), Prompter::Icon::Warning)
        != Prompter::Answer::Yes)
        return;
    // The new copy is given this process's id in its arguments.
    const QStringList arguments
        = CUtlCommandLineInfo::restartArguments(QCoreApplication::applicationPid());
    // Ending without a new copy would leave the operator with no launcher at all.
    if (!m_restartStarter(QCoreApplication::applicationFilePath(), arguments, m_workingFolder))
        return;
    // reject runs only after the new copy has started, so a failed start leaves this launcher
    // open.
    reject();
}

void CLauncherDlg::OnAbout()
{
    CAboutDlg about(this);
    about.exec();
}

void CLauncherDlg::keyPressEvent(QKeyEvent *event)
{
    // Return and keypad Enter are consumed here so QDialog's handling never accepts the dialog.
    // Escape and every other key still go to the base class, so Escape rejects.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CLauncherDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window is raised and activated after the base show, so it comes to the front when shown.
    raise();
    activateWindow();
}
