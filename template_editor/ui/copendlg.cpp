/*
 * Lists the templates saved for the paper size picked in the size combo and returns the chosen
 * template's file path. initialize() fills the combo from the printer's papers, then calls
 * fillTemplates(), which walks each category folder under the ID-photo folder, enters that paper's
 * folder and keeps only subfolders whose template file exists. Changing the size refills the list
 * and disables OK, and selecting a row enables it. accept() rebuilds the path from the row's name,
 * the category stored on the row, and the current size's folders.
 */
#include "copendlg.h"

#include "cidphotoprtinfo.h"
#include "cmosellfile.h"
#include "cprinterinfo.h"
#include "tessmarkstrings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The category folder a listed template was found in.
constexpr int kCategoryRole = Qt::UserRole;
// The column leaves room for the list's vertical scroll bar.
constexpr int kColumnSlack = 20;

} // namespace

COpenDlg::COpenDlg(QWidget *parent)
    : QDialog(parent)
    , m_sizeCombo(new QComboBox(this))
    , m_templateList(new QTreeWidget(this))
{
    setWindowTitle(tr("Open"));
    m_sizeCombo->setObjectName(QStringLiteral("1032"));
    m_templateList->setObjectName(QStringLiteral("1033"));
    m_templateList->setColumnCount(1);
    m_templateList->setRootIsDecorated(false);
    m_templateList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_templateList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list stays sorted by name, ascending. The header can't be clicked, so the operator can't
    // change the order, and no sort arrow is shown.
    m_templateList->setSortingEnabled(true);
    m_templateList->sortByColumn(0, Qt::AscendingOrder);
    m_templateList->header()->setSectionsClickable(false);
    m_templateList->header()->setSortIndicatorShown(false);
    m_templateList->setMinimumSize(300, 240);

    auto *sizeGroup = new QGroupBox(tr("Size"), this);
    auto *sizeLayout = new QVBoxLayout(sizeGroup);
    sizeLayout->addWidget(m_sizeCombo);

    auto *buttons = new QDialogButtonBox(this);
    m_okButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_okButton->setObjectName(QStringLiteral("1"));
    m_okButton->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &COpenDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COpenDlg::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sizeGroup);
    layout->addWidget(m_templateList, 1);
    layout->addWidget(buttons);
    setTabOrder(m_sizeCombo, m_templateList);

    // Returns early while initialize() runs, because clear() and setCurrentIndex() there emit this
    // signal before the combo is complete. A new size drops any selection, so OK waits for a row
    // to be picked again.
    connect(m_sizeCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_initialized)
            return;
        fillTemplates();
        m_okButton->setEnabled(false);
    });
    connect(
        m_templateList, &QTreeWidget::itemSelectionChanged, this, &COpenDlg::onSelectionChanged);
    // Clicks are connected as well as selection changes. Clicking a row that is already selected
    // emits no selection change, but it still enables OK.
    connect(m_templateList, &QTreeWidget::itemClicked, this, &COpenDlg::onSelectionChanged);
    connect(m_templateList, &QTreeWidget::itemDoubleClicked, this, &COpenDlg::onDoubleClicked);
}

void COpenDlg::SetIdPhotoFolder(const QString &folder)
{
    m_idPhotoFolder = folder;
    // Adds the trailing '/', so "photos" becomes "photos/". An empty folder stays empty, which
    // lets fillTemplates() tell that no folder was set.
    if (!m_idPhotoFolder.isEmpty() && !m_idPhotoFolder.endsWith(u'/'))
        m_idPhotoFolder += u'/';
}

void COpenDlg::SetPrinter(const CPrinterInfo *printer, const CIdPhotoPrtInfo *idPhotoPrinter)
{
    m_printer = printer;
    m_idPhotoPrinter = idPhotoPrinter;
}

void COpenDlg::initialize()
{
    // Cleared before the combo is rebuilt, so the size-change handler ignores the signals emitted
    // while it is being refilled.
    m_initialized = false;
    m_sizeCombo->clear();
    // Without a printer the loop never runs and the combo stays empty, so the index becomes -1 and
    // fillTemplates() lists nothing.
    for (int i = 0; m_printer && i < m_printer->GetPaperCount(); ++i)
        m_sizeCombo->addItem(m_printer->GetPaper(i)->GetSize());
    m_sizeCombo->setCurrentIndex(m_sizeCombo->count() > 0 ? 0 : -1);
    m_templateList->setHeaderLabels({ TessmarkStrings::text(TessmarkStrings::TemplateNameColumn) });
    m_initialized = true;
    fillTemplates();
    m_okButton->setEnabled(false);
}

int COpenDlg::exec()
{
    if (!m_initialized)
        initialize();
    return QDialog::exec();
}

void COpenDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Set on show, since the viewport's width is only final once the dialog is laid out.
    // kColumnSlack keeps the column clear of the scroll bar.
    m_templateList->setColumnWidth(0, m_templateList->viewport()->width() - kColumnSlack);
}

QString COpenDlg::paperFolder() const
{
    // A temporary paper record built from the combo's text, used only to ask which folder name
    // that size maps to.
    CPaperInfo paper;
    paper.SetSize(m_sizeCombo->currentText());
    return paper.GetSizeFolderName();
}

QString COpenDlg::pixelSizeFolder() const
{
    const QString size = m_sizeCombo->currentText();
    // Matches the combo text against the printer's papers by size string and passes the first
    // match with its index. With no match or no printer the result is an empty string.
    for (int i = 0; m_printer && i < m_printer->GetPaperCount(); ++i) {
        const CPaperInfo *paper = m_printer->GetPaper(i);
        if (paper->GetSize() == size)
            return CMosellFile::pixelSizeFolderName(*paper, i, m_idPhotoPrinter);
    }
    return QString();
}

// The expected layout is folder/category/paper/name, with the template file at the path
// CMosellFile::templatePath builds from these and the pixel-size folder. Hidden folders count at
// both levels. NoSort is used because the list sorts its rows itself.
void COpenDlg::fillTemplates()
{
    m_templateList->clear();
    // Without a folder nothing is listed, rather than the file system's root.
    if (m_sizeCombo->currentIndex() < 0 || m_idPhotoFolder.isEmpty())
        return;
    const QString paper = paperFolder();
    const QString pixels = pixelSizeFolder();
    const QDir root(m_idPhotoFolder);
    const QDir::Filters folders = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString &category : root.entryList(folders, QDir::NoSort)) {
        const QDir paperDir(root.filePath(category + u'/' + paper));
        if (!paperDir.exists())
            continue;
        for (const QString &name : paperDir.entryList(folders, QDir::NoSort)) {
            const QString path
                = CMosellFile::templatePath(m_idPhotoFolder, category, paper, name, pixels);
            // Skips name folders with no template file at that path, including ones where that
            // path is a folder.
            if (!QFileInfo(path).isFile())
                continue;
            auto *item = new QTreeWidgetItem(m_templateList, { name });
            // The category is kept on the row because only the name is shown, and two categories
            // can hold folders with the same name. Each of those gets its own row.
            item->setData(0, kCategoryRole, category);
        }
    }
}

void COpenDlg::onSelectionChanged()
{
    // Once something was chosen OK stays enabled, as the list keeps a row.
    if (!m_templateList->selectedItems().isEmpty())
        m_okButton->setEnabled(true);
}

void COpenDlg::onDoubleClicked(QTreeWidgetItem *item)
{
    if (item && item->isSelected())
        accept();
}

// Reached from OK, the default button, or a double click. With nothing selected it returns without
// closing and m_path keeps its previous value. The path uses the size selected in the combo at
// this moment.
void COpenDlg::accept()
{
    const QList<QTreeWidgetItem *> selected = m_templateList->selectedItems();
    if (selected.isEmpty())
        return;
    const QTreeWidgetItem *item = selected.first();
    const QString name = item->text(0);
    m_path = CMosellFile::templatePath(m_idPhotoFolder, item->data(0, kCategoryRole).toString(),
        paperFolder(), name, pixelSizeFolder());
    QDialog::accept();
}
