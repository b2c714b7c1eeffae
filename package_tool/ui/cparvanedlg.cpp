/*
 * Runs the package editor window: a file row with the name field and paper label, an item table,
 * and two menu sets that are swapped by whether a package is open. New and Open first close the
 * current package through askSaveAndClose, get a choice from PackageDialogs, then openPackage
 * records the name, paper and file path and reload refills the table. Edits change m_package
 * directly, and fillList rebuilds every cell, after which decorateRows gives each name cell its
 * thumbnail. updateButtons must run after any change of package, row count, selection or name,
 * because the Save handlers check the enabled state it sets. A save runs CPackageSave's checks,
 * the overwrite question and the write, in that order.
 */
#include "cparvanedlg.h"

#include "cfilenameedit.h"
#include "clistpackageitemctrl.h"
#include "cpackagesave.h"
#include "cparvaneapp.h"
#include "cthumbnailtableitem.h"
#include "drawnicon.h"
#include "leadingnumber.h"
#include "menuitemtext.h"
#include "namecheck.h"
#include "packagedialogs.h"
#include "parvaneicons.h"
#include "parvanestrings.h"
#include "profilefile.h"
#include "prompter.h"
#include "templatethumbnails.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace {

// Shows the wait cursor for as long as it lives.
class WaitCursor
{
public:
    // Override cursors stack, so each construction is matched by exactly one restore in the
    // destructor, even when a save returns early.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The id becomes the object name so that button() can find the button again with findChild; the
// icon is sized to the style's small icon size.
QPushButton *iconButton(
    const QIcon &icon, const QString &text, CParvaneDlg::ButtonId id, QWidget *parent)
{
    auto *button = new QPushButton(icon, text, parent);
    button->setObjectName(QString::number(int(id)));
    // Enter must not press a button: the dialog ignores it.
    button->setAutoDefault(false);
    const int size = parent->style()->pixelMetric(QStyle::PM_SmallIconSize);
    button->setIconSize(QSize(size, size));
    return button;
}

// Whether both paths name one existing file. On the printer's FAT card "card.txt"
// and "CARD.txt" do; on a case-sensitive folder they are two packages.
bool sameFile(const QString &a, const QString &b)
{
    struct stat first;
    struct stat second;
    // Both stat calls must succeed, so an empty path, a file not yet written or any stat failure
    // gives false.
    return !a.isEmpty() && !b.isEmpty() && stat(QFile::encodeName(a).constData(), &first) == 0
        && stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

} // namespace

CParvaneDlg::CParvaneDlg(const CParvaneApp &app, Prompter &prompter, const VolumeProvider &volumes,
    PackageDialogs &dialogs, QWidget *parent)
    : QDialog(parent)
    , m_app(app)
    , m_prompter(prompter)
    , m_volumes(volumes)
    , m_dialogs(dialogs)
{
    setWindowTitle(ParvaneStrings::programName());
    setWindowIcon(ParvaneIcons::application());
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    // buildMenus needs the layout and the item list that buildControls makes, and updateButtons
    // needs the Save actions that buildMenus makes, so this order is required.
    buildControls();
    buildMenus();
    // No package is open at start: the menus without Save and Close are shown, and updateButtons
    // disables everything except New and Open.
    showMenu(false);
    updateButtons();
}

CParvaneDlg::~CParvaneDlg() = default;

void CParvaneDlg::buildControls()
{
    using S = ParvaneStrings;
    m_newButton = iconButton(DrawnIcon::newDocument(), S::text(S::NewButton), ButtonId::New, this);
    m_openButton
        = iconButton(DrawnIcon::openDocument(), S::text(S::OpenButton), ButtonId::Open, this);
    m_saveButton
        = iconButton(DrawnIcon::saveDocument(), S::text(S::SaveButton), ButtonId::Save, this);
    m_addButton = iconButton(ParvaneIcons::addItem(), S::text(S::AddButton), ButtonId::Add, this);
    m_editButton
        = iconButton(ParvaneIcons::editItem(), S::text(S::EditButton), ButtonId::Edit, this);
    m_removeButton
        = iconButton(ParvaneIcons::removeItem(), S::text(S::RemoveButton), ButtonId::Remove, this);
    m_upButton = iconButton(ParvaneIcons::moveUp(), QString(), ButtonId::Up, this);
    m_downButton = iconButton(ParvaneIcons::moveDown(), QString(), ButtonId::Down, this);
    m_upButton->setToolTip(S::text(S::MoveUpTip));
    m_downButton->setToolTip(S::text(S::MoveDownTip));

    m_nameEdit = new CFileNameEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("1008"));
    m_nameEdit->setTypingLimit(NameCheck::kMaxLength);
    m_paperLabel = new QLabel(this);
    m_paperLabel->setObjectName(QStringLiteral("1009"));
    // The list takes the application mode; fillList fills a logo column only when the list reports
    // that it has one.
    m_list = new CListPackageItemCtrl(m_app.GetApplicationMode(), this);
    // The thumbnails start as the stored view settings left them.
    m_list->setThumbnailsShown(m_app.viewSettings().thumbnailsShown());
    // The header's length is the sum of the column widths, so the list starts wide enough for
    // every column, with 24 pixels to spare.
    m_list->setMinimumSize(m_list->horizontalHeader()->length() + 24, 260);

    auto *fileGroup = new QGroupBox(S::text(S::FileGroup), this);
    auto *fileRow = new QHBoxLayout(fileGroup);
    fileRow->addWidget(m_newButton);
    fileRow->addWidget(m_openButton);
    fileRow->addWidget(m_saveButton);
    fileRow->addSpacing(16);
    fileRow->addWidget(new QLabel(S::text(S::PackageNameLabel), this));
    fileRow->addWidget(m_nameEdit, 1);
    fileRow->addSpacing(8);
    fileRow->addWidget(new QLabel(S::text(S::PaperSizeLabel), this));
    fileRow->addWidget(m_paperLabel);
    m_paperLabel->setMinimumWidth(60);

    auto *editGroup = new QGroupBox(S::text(S::EditGroup), this);
    auto *editLayout = new QVBoxLayout(editGroup);
    auto *editRow = new QHBoxLayout;
    editRow->addWidget(m_addButton);
    editRow->addWidget(m_editButton);
    editRow->addWidget(m_removeButton);
    editRow->addStretch(1);
    editRow->addWidget(m_upButton);
    editRow->addWidget(m_downButton);
    editLayout->addLayout(editRow);
    editLayout->addWidget(m_list, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fileGroup);
    layout->addWidget(editGroup, 1);

    connect(m_newButton, &QPushButton::clicked, this, &CParvaneDlg::OnNew);
    connect(m_openButton, &QPushButton::clicked, this, &CParvaneDlg::OnOpen);
    connect(m_saveButton, &QPushButton::clicked, this, &CParvaneDlg::OnSave);
    connect(m_addButton, &QPushButton::clicked, this, &CParvaneDlg::OnAdd);
    connect(m_editButton, &QPushButton::clicked, this, &CParvaneDlg::OnEdit);
    connect(m_removeButton, &QPushButton::clicked, this, &CParvaneDlg::OnRemove);
    connect(m_upButton, &QPushButton::clicked, this, &CParvaneDlg::OnUp);
    connect(m_downButton, &QPushButton::clicked, this, &CParvaneDlg::OnDown);
    // Save needs a non-empty name, and Up and Down depend on the selected row, so both signals
    // re-run updateButtons.
    connect(m_nameEdit, &QLineEdit::textChanged, this, &CParvaneDlg::updateButtons);
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &CParvaneDlg::updateButtons);
    // OnEdit ignores the clicked cell's coordinates and edits the selected row.
    connect(m_list, &QTableWidget::cellDoubleClicked, this, &CParvaneDlg::OnEdit);
    // In-place edits of the quantity and logo cells are written back to the package items.
    connect(m_list, &CListPackageItemCtrl::cellEdited, this, &CParvaneDlg::onCellEdited);

    // The keys work whichever menu is shown, as an accelerator table does.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this), &QShortcut::activated, this,
        &CParvaneDlg::OnNew);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this), &QShortcut::activated, this,
        &CParvaneDlg::OnOpen);
    // Ctrl+S fires even with no package open; OnSave's check of the shown menu and the Save action
    // stops it then.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, this,
        &CParvaneDlg::OnSave);
}

void CParvaneDlg::buildMenus()
{
    using S = ParvaneStrings;
    m_menuBar = new QMenuBar(this);
    // A QDialog has no menu bar slot of its own, so the bar goes in through the layout, which must
    // already exist.
    layout()->setMenuBar(m_menuBar);
    // The text after the tab is shown as the key; the keys themselves are shortcuts above.
    const auto withKey
        = [](S::Id id, QKeyCombination key) { return menuItemText(S::text(id), key); };

    // Both pairs of File and Help menus are built once; the pair without a package has no Save,
    // Save as or Close, and showMenu swaps the pairs.
    m_noPackageFile = new QMenu(S::text(S::FileMenu), this);
    m_noPackageFile->addAction(
        withKey(S::NewMenu, Qt::CTRL | Qt::Key_N), this, &CParvaneDlg::OnNew);
    m_noPackageFile->addAction(
        withKey(S::OpenMenu, Qt::CTRL | Qt::Key_O), this, &CParvaneDlg::OnOpen);
    m_noPackageFile->addSeparator();
    m_noPackageFile->addAction(S::text(S::ExitMenu), this, &CParvaneDlg::OnExit);
    m_noPackageHelp = new QMenu(S::text(S::HelpMenu), this);
    m_noPackageHelp->addAction(
        S::text(S::AboutParvaneMenu), this, [this] { m_dialogs.runAbout(this); });

    m_packageFile = new QMenu(S::text(S::FileMenu), this);
    m_packageFile->addAction(withKey(S::NewMenu, Qt::CTRL | Qt::Key_N), this, &CParvaneDlg::OnNew);
    m_packageFile->addAction(
        withKey(S::OpenDotsMenu, Qt::CTRL | Qt::Key_O), this, &CParvaneDlg::OnOpen);
    // Save and Save as are kept so that updateButtons can enable them and the handlers can test
    // them.
    m_saveAction = m_packageFile->addAction(
        withKey(S::SaveMenu, Qt::CTRL | Qt::Key_S), this, &CParvaneDlg::OnSave);
    m_saveAsAction = m_packageFile->addAction(S::text(S::SaveAsMenu), this, &CParvaneDlg::OnSaveAs);
    m_packageFile->addAction(S::text(S::CloseMenu), this, &CParvaneDlg::OnClose);
    m_packageFile->addSeparator();
    m_packageFile->addAction(S::text(S::ExitMenuOpen), this, &CParvaneDlg::OnExit);
    m_packageHelp = new QMenu(S::text(S::HelpMenu), this);
    m_packageHelp->addAction(
        S::text(S::AboutParvaneMenu), this, [this] { m_dialogs.runAbout(this); });

    // A single View menu is shown with both sets, so its check mark survives every swap.
    m_viewMenu = new QMenu(S::text(S::ViewMenu), this);
    m_thumbnailsAction = m_viewMenu->addAction(S::text(S::ThumbnailsMenu));
    m_thumbnailsAction->setCheckable(true);
    // The mark is set before the connection is made, so the start state does not run
    // showThumbnails and write the settings back.
    m_thumbnailsAction->setChecked(m_list->thumbnailsShown());
    connect(m_thumbnailsAction, &QAction::toggled, this, &CParvaneDlg::showThumbnails);
}

void CParvaneDlg::showMenu(bool packageOpen)
{
    // clear only takes the menus off the bar; they are children of the dialog and are added back
    // as needed.
    m_menuBar->clear();
    m_menuBar->addMenu(packageOpen ? m_packageFile : m_noPackageFile);
    m_menuBar->addMenu(m_viewMenu);
    m_menuBar->addMenu(packageOpen ? m_packageHelp : m_noPackageHelp);
    // OnSave and OnSaveAs refuse to act unless the package set is shown.
    m_showsPackageMenu = packageOpen;
}

QPushButton *CParvaneDlg::button(ButtonId id) const
{
    // Null when no child button carries that id as its name.
    return findChild<QPushButton *>(QString::number(int(id)));
}

int CParvaneDlg::selectedRow() const
{
    const QList<QTableWidgetItem *> selected = m_list->selectedItems();
    // -1 when nothing is selected; whole rows are selected, so the first item's row is the
    // selected row.
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void CParvaneDlg::selectRow(int row)
{
    // Out-of-range rows are ignored: OnOpen's selectRow(0) on a package with no items does
    // nothing.
    if (row < 0 || row >= m_list->rowCount())
        return;
    // The current cell moves as well, so keyboard navigation continues from the selected row.
    m_list->setCurrentCell(row, CListPackageItemCtrl::NameColumn);
    m_list->selectRow(row);
}

void CParvaneDlg::updateButtons()
{
    const int rows = m_package.GetCount();
    const int selected = selectedRow();
    const bool open = m_packageOpen;
    m_nameEdit->setEnabled(open);
    m_list->setEnabled(open);
    // OnAdd checks the same item limit again.
    m_addButton->setEnabled(open && rows < CPackageData::kMaxPackageItems);
    // Edit and Remove stay enabled without a selection; their handlers then find no row and
    // return.
    m_editButton->setEnabled(open && rows > 0);
    m_removeButton->setEnabled(open && rows > 0);
    // Without a selection both stay usable, as after a reload; they then do nothing.
    m_upButton->setEnabled(open && rows > 1 && selected != 0);
    // With three rows: row 0 selected leaves Up off and Down on, row 2 the reverse, and row 1 or
    // no selection (-1) leaves both on.
    m_downButton->setEnabled(open && rows > 1 && selected != rows - 1);
    // One value drives the Save button and both Save actions: an open package, at least one item
    // and a name.
    const bool canSave = open && rows > 0 && !m_nameEdit->text().isEmpty();
    m_saveButton->setEnabled(canSave);
    m_saveAction->setEnabled(canSave);
    m_saveAsAction->setEnabled(canSave);
}

void CParvaneDlg::fillList()
{
    // Setting zero rows first deletes every old cell, so each row gets fresh items built from the
    // package.
    m_list->setRowCount(0);
    m_list->setRowCount(m_package.GetCount());
    for (int row = 0; row < m_package.GetCount(); ++row) {
        const CPackageItem *item = m_package.GetAt(row);
        // Only the name column gets a CThumbnailTableItem, the cell type that decorateRows looks
        // for.
        const auto cell = [this, row](int column, const QString &text) {
            m_list->setItem(row, column,
                column == CListPackageItemCtrl::NameColumn ? new CThumbnailTableItem(text)
                                                           : new QTableWidgetItem(text));
        };
        cell(CListPackageItemCtrl::NameColumn, item->ToDisplayName());
        cell(CListPackageItemCtrl::LocationColumn,
            ParvaneStrings::text(item->GetLocation() == CPackageItem::PreInstalled
                    ? ParvaneStrings::PreInstalled
                    : ParvaneStrings::Custom));
        cell(CListPackageItemCtrl::QuantityColumn, QString::number(item->GetQuantity()));
        // Any nonzero logo value shows as on.
        if (m_list->hasLogoColumn())
            cell(CListPackageItemCtrl::LogoColumn,
                item->GetLogo() != 0 ? CListPackageItemCtrl::kLogoOn
                                     : CListPackageItemCtrl::kLogoOff);
    }
    // The cells were just replaced, so their thumbnails must be set again.
    decorateRows();
}

void CParvaneDlg::showThumbnails(bool shown)
{
    m_list->setThumbnailsShown(shown);
    // Saved in the view settings as well, so the choice carries over to later runs.
    m_app.viewSettings().setThumbnailsShown(shown);
    decorateRows();
}

void CParvaneDlg::decorateRows()
{
    const bool shown = m_list->thumbnailsShown();
    TemplateThumbnails &thumbnails = m_app.thumbnails();
    // A custom item names its template only; the first file of that name for
    // the paper is the one shown, as the item dialog lists it first.
    QHash<QString, QString> customFiles;
    bool customListed = false;
    // Both counts bound the loop, so a row count behind the package is never read past.
    for (int row = 0; row < m_package.GetCount() && row < m_list->rowCount(); ++row) {
        auto *cell = dynamic_cast<CThumbnailTableItem *>(
            m_list->item(row, CListPackageItemCtrl::NameColumn));
        // Cells of another type cannot take a thumbnail and are skipped.
        if (!cell)
            continue;
        if (!shown) {
            // An empty LazyThumbnail is not set, so the cell falls back to its own decoration
            // data.
            cell->setThumbnail({});
            continue;
        }
        const CPackageItem *item = m_package.GetAt(row);
        if (item->GetLocation() == CPackageItem::PreInstalled) {
            // A pre-installed template is found by its display name, with the flag true.
            cell->setThumbnail(LazyThumbnail(thumbnails, { true, item->ToDisplayName() }));
            continue;
        }
        // The custom files for the shown paper are listed at most once per call, and only when a
        // custom item exists.
        if (!customListed) {
            const auto files = m_app.catalogue().customTemplateFiles(m_paperLabel->text());
            for (const TemplateCatalogue::CustomTemplate &file : files) {
                // For a name that appears twice, the first file listed is kept.
                if (!customFiles.contains(file.name))
                    customFiles.insert(file.name, file.path);
            }
            customListed = true;
        }
        // A template name not among the listed files gets an empty path.
        cell->setThumbnail(
            LazyThumbnail(thumbnails, { false, customFiles.value(item->GetTemplateName()) }));
    }
    // setThumbnail does not tell the table its data changed, so the viewport is repainted by hand.
    m_list->viewport()->update();
}

void CParvaneDlg::reload()
{
    fillList();
    // reload follows a new, opened or closed package, none of which differs from its file yet.
    m_package.SetModified(false);
    m_list->Refresh(true);
    showMenu(true);
    updateButtons();
}

QString CParvaneDlg::packagePath() const
{
    // On a case-sensitive folder "Card.TXT" is not "Card.txt": the file keeps its own name.
    if (!m_currentPath.isEmpty() && m_nameEdit->text() == m_currentName)
        return m_currentPath;
    // Otherwise the path is rebuilt, for example the name "Card" on the paper "3.5x5" goes into
    // the paper folder "3x5" below the package folder.
    return CPackageData::FilePath(m_app.GetPackageFolder(),
        CParvaneApp::paperFolderName(m_paperLabel->text()), m_nameEdit->text());
}

CParvaneDlg::CloseAnswer CParvaneDlg::askSaveAndClose()
{
    // An unmodified package closes without asking.
    if (m_package.IsModified()) {
        QString question = ParvaneStrings::text(ParvaneStrings::SaveChanged);
        question.replace(QLatin1String("%s"), m_nameEdit->text());
        switch (m_prompter.askYesNoCancel(question, Prompter::Icon::Question)) {
        case Prompter::Answer::Yes:
            // A failed save cancels the close, so the package and its edits stay on screen.
            if (!SavePackage(packagePath(), m_nameEdit->text()))
                return CloseAnswer::Cancelled;
            break;
        case Prompter::Answer::No:
            break;
        case Prompter::Answer::Cancel:
            return CloseAnswer::Cancelled;
        }
    }
    // Package, name, file path and paper are all cleared, so packagePath has nothing left of the
    // closed package.
    m_package.RemoveAll();
    m_nameEdit->setName(QString());
    m_currentName.clear();
    m_currentPath.clear();
    m_paperLabel->clear();
    // reload shows the package menus, so m_packageOpen and the no-package menus are set after it,
    // and updateButtons then disables the editing controls.
    reload();
    m_packageOpen = false;
    showMenu(false);
    updateButtons();
    return CloseAnswer::Closed;
}

void CParvaneDlg::openPackage(const QString &name, const QString &paper, const QString &path)
{
    m_packageOpen = true;
    m_currentName = name;
    // Cleared so that packagePath, for a new package, builds the path from the name and paper just
    // set instead of returning the previous file.
    m_currentPath.clear();
    m_nameEdit->setName(name);
    m_paperLabel->setText(paper);
    m_currentPath = path.isEmpty() ? packagePath() : path;
    reload();
}

void CParvaneDlg::OnNew()
{
    // Cancelling the close keeps the current package open and stops here.
    if (askSaveAndClose() == CloseAnswer::Cancelled)
        return;
    const auto chosen = m_dialogs.runNew(this);
    if (!chosen)
        return;
    m_package.RemoveAll();
    openPackage(chosen->packageName, chosen->paperName);
}

void CParvaneDlg::OnOpen()
{
    if (askSaveAndClose() == CloseAnswer::Cancelled)
        return;
    const auto chosen = m_dialogs.runOpen(this);
    if (!chosen)
        return;
    // The previous package is already closed, so a failed read leaves none open; only an over-size
    // file gets a message here.
    if (!m_package.Read(chosen->path)) {
        if (m_package.wasTooLarge())
            m_prompter.warn(
                ParvaneStrings::text(ParvaneStrings::FileTooLarge).arg(ProfileFile::kMaxFileSize));
        return;
    }
    // The paper folder stands as the paper, and the path read is kept so a save goes back to that
    // very file while the name is unchanged.
    openPackage(chosen->packageName, chosen->paperFolder, chosen->path);
    m_list->setFocus();
    selectRow(0);
    // Saving writes only what was read; the operator must know what would be lost.
    if (m_package.unreadSectionCount() > 0)
        m_prompter.warn(ParvaneStrings::text(ParvaneStrings::SectionsNotRead)
                            .arg(m_package.unreadSectionCount()));
}

void CParvaneDlg::OnSave()
{
    if (!m_showsPackageMenu || !m_saveAction->isEnabled())
        return;
    const QString name = m_nameEdit->text();
    const QString path = packagePath();
    // Name and path are recorded only after a successful write, so the next save to the same place
    // counts as in place.
    if (SavePackage(path, name)) {
        m_currentName = name;
        m_currentPath = path;
    }
}

void CParvaneDlg::OnSaveAs()
{
    if (!m_showsPackageMenu || !m_saveAsAction->isEnabled())
        return;
    // The dialog starts from the current package's path.
    const auto target = m_dialogs.runSaveAs(this, packagePath());
    // The dialog has already asked about an existing file, so SavePackage does not ask again.
    if (!target || !SavePackage(target->path, target->packageName, false))
        return;
    m_currentName = target->packageName;
    m_nameEdit->setName(target->packageName);
    m_currentPath = target->path;
}

void CParvaneDlg::OnClose()
{
    askSaveAndClose();
}

void CParvaneDlg::OnExit()
{
    // The window ends only when the package was closed, saved or not.
    if (askSaveAndClose() == CloseAnswer::Closed)
        done(QDialog::Accepted);
}

void CParvaneDlg::reject()
{
    // Esc goes through OnExit, so a modified package is offered for saving first.
    OnExit();
}

void CParvaneDlg::closeEvent(QCloseEvent *event)
{
    // The close is ignored here; OnExit's done() ends the dialog when the operator agrees.
    event->ignore();
    OnExit();
}

void CParvaneDlg::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter are swallowed so that QDialog never presses a default button or accepts.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CParvaneDlg::SavePackage(const QString &path, const QString &nameToCheck, bool askOverwrite)
{
    using S = ParvaneStrings;
    // Saved in place under the name its file has, a package only needs that name
    // to read back; a name typed anew gets the full check.
    const auto origin = nameToCheck == m_currentName && path == m_currentPath
        ? CPackageSave::NameOrigin::Stored
        : CPackageSave::NameOrigin::Entered;
    // The refusal checks run before anything is written; for example, after opening "Card", saving
    // as "Card" to its own path is Stored, while "Card2" is Entered.
    if (const auto refused = CPackageSave::refusal(m_package, nameToCheck, path, origin)) {
        m_prompter.warn(CPackageSave::refusalText(*refused, m_package, nameToCheck, origin));
        return false;
    }
    // Only a different existing file is asked about: on the FAT card, with "card.txt" current, the
    // path "CARD.txt" is the same file and the question is skipped.
    if (askOverwrite && QFileInfo::exists(path) && !sameFile(path, m_currentPath)
        && m_prompter.askYesNo(
               nameToCheck + u'\n' + S::text(S::AlreadyExists), Prompter::Icon::Warning)
            != Prompter::Answer::Yes)
        return false;

    const WaitCursor wait;
    if (!CPackageSave::write(m_package, path, m_app.GetSaveFolder(), m_app.GetPackageFolder(),
            m_prompter, m_volumes))
        return false;
    // The modified flag is cleared only after the write succeeded.
    m_package.SetModified(false);
    return true;
}

void CParvaneDlg::OnAdd()
{
    // OnAdd is public, so it repeats the checks that updateButtons makes for the button.
    if (!m_packageOpen || m_package.GetCount() >= CPackageData::kMaxPackageItems)
        return;
    // A blank CPackageItem starts the item dialog, which gets the shown paper.
    const auto chosen = m_dialogs.runItem(this, true, m_paperLabel->text(), CPackageItem());
    if (!chosen)
        return;
    m_package.Add(std::make_unique<CPackageItem>(*chosen));
    fillList();
    m_list->Refresh(true);
    // The new item is the last row, and it is selected.
    selectRow(m_package.GetCount() - 1);
    updateButtons();
}

void CParvaneDlg::OnEdit()
{
    const int row = selectedRow();
    // With no selection the row is -1; the handler stops when GetAt returns no item.
    CPackageItem *item = m_package.GetAt(row);
    if (!item)
        return;
    const auto chosen = m_dialogs.runItem(this, false, m_paperLabel->text(), *item);
    if (!chosen)
        return;
    *item = *chosen; // marks the package modified
    m_package.SetModified(true);
    fillList();
    m_list->Refresh(false);
    // fillList dropped the selection, so the edited row is selected again.
    selectRow(row);
}

void CParvaneDlg::OnRemove()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_package.RemoveAt(row);
    fillList();
    m_list->Refresh(true);
    if (m_package.GetCount() > 0) {
        // The same index stays selected, or the new last row: removing row 4 of five selects row
        // 3.
        selectRow(std::min(row, m_package.GetCount() - 1));
        m_list->setFocus();
    }
    updateButtons();
}

void CParvaneDlg::OnUp()
{
    const int row = selectedRow();
    if (row <= 0)
        return;
    // Row 2 moves to index 1, and the selection follows it.
    m_package.InsertAt(row - 1, m_package.DetachAt(row), false);
    fillList();
    m_list->Refresh(false);
    m_list->setFocus();
    selectRow(row - 1);
}

void CParvaneDlg::OnDown()
{
    const int row = selectedRow();
    // The last row cannot move down; with five rows the guard stops at row 4.
    if (row < 0 || row >= m_package.GetCount() - 1)
        return;
    m_package.InsertAt(row, m_package.DetachAt(row), true);
    fillList();
    m_list->Refresh(false);
    m_list->setFocus();
    selectRow(row + 1);
}

void CParvaneDlg::onCellEdited(int row, int column)
{
    CPackageItem *item = m_package.GetAt(row);
    const QTableWidgetItem *cell = m_list->item(row, column);
    if (!item || !cell)
        return;
    // Only the quantity and logo columns are written back; the quantity is the number that begins
    // the cell's text.
    if (column == CListPackageItemCtrl::QuantityColumn)
        item->SetQuantity(leadingNumber(cell->text()));
    else if (column == CListPackageItemCtrl::LogoColumn)
        item->SetLogo(cell->text() == CListPackageItemCtrl::kLogoOn ? 1 : 0);
}
