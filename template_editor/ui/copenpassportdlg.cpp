/*
 * Shows one row per size record of the printer's ID-photo entry, custom settings first and then
 * passport sizes. Each row has the record's name and its width x height in the chosen unit at the
 * given dpi. Rows and records share one index through recordAt(), which is also how accept() finds
 * the chosen record and keeps a copy. The setters come before initialize(), and exec() runs
 * initialize() once if it was not called.
 */
#include "copenpassportdlg.h"

#include "cidphotoprtinfo.h"
#include "cmeasureinfo.h"
#include "tessmarkstrings.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kSizeColumnWidth = 120;
// The name column takes the list's width but this much.
constexpr int kNameColumnSlack = 160;

} // namespace

COpenPassportDlg::COpenPassportDlg(QWidget *parent)
    : QDialog(parent)
    , m_list(new QTreeWidget(this))
{
    setWindowTitle(tr("Open"));
    m_list->setObjectName(QStringLiteral("1033"));
    m_list->setColumnCount(2);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->header()->setSectionsClickable(false);
    // The last column is not stretched, because showEvent() gives both columns explicit widths.
    m_list->header()->setStretchLastSection(false);
    m_list->setMinimumSize(360, 240);

    auto *buttons = new QDialogButtonBox(this);
    m_okButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_okButton->setObjectName(QStringLiteral("1"));
    m_okButton->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &COpenPassportDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COpenPassportDlg::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    // Only ever enables OK; initialize() is what disables it again. It is also tied to clicks,
    // since clicking an already selected row emits no selection change.
    const auto enableOk = [this] {
        if (!m_list->selectedItems().isEmpty())
            m_okButton->setEnabled(true);
    };
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, enableOk);
    connect(m_list, &QTreeWidget::itemClicked, this, enableOk);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item && item->isSelected())
            accept();
    });
}

void COpenPassportDlg::SetIdPhotoEntry(const CIdPhotoPrtInfo *idPhotoPrinter, int dpi)
{
    m_idPhotoPrinter = idPhotoPrinter;
    m_dpi = dpi;
}

const CIdPhotoPassportTemplate *COpenPassportDlg::recordAt(int row) const
{
    // Rows map to custom settings first, then to passport sizes. With 2 custom settings, row 1 is
    // custom setting 1 and row 3 is passport size 1. initialize() adds rows until this returns
    // null.
    if (!m_idPhotoPrinter || row < 0)
        return nullptr;
    const CIdPhotoCustomTemplateInfo &custom = m_idPhotoPrinter->GetCustomTemplateInfo();
    if (row < custom.GetCount())
        return custom.GetAt(row);
    return m_idPhotoPrinter->GetPassportInfo().GetAt(row - custom.GetCount());
}

void COpenPassportDlg::initialize()
{
    m_list->clear();
    m_list->setHeaderLabels({ TessmarkStrings::text(TessmarkStrings::PassportNameColumn),
        TessmarkStrings::text(TessmarkStrings::SizeColumn) });
    QString unitName;
    // GetUnitName writes the unit's name into unitName, which goes after both numbers.
    CMeasureInfo::GetUnitName(m_unit, unitName);
    for (int row = 0; const CIdPhotoPassportTemplate *record = recordAt(row); ++row) {
        // Width and height are converted from pixels with m_unit and m_dpi, then joined as "W x H
        // unit".
        const QString size
            = QStringLiteral("%1 x %2 %3")
                  .arg(CMeasureInfo::pixelToSizeText(record->GetWidth(), m_unit, m_dpi),
                      CMeasureInfo::pixelToSizeText(record->GetHeight(), m_unit, m_dpi), unitName);
        new QTreeWidgetItem(m_list, { record->GetName(), size });
    }
    // A repeat call clears the list first, so OK starts disabled until a row is chosen.
    m_okButton->setEnabled(false);
    m_initialized = true;
}

int COpenPassportDlg::exec()
{
    if (!m_initialized)
        initialize();
    return QDialog::exec();
}

void COpenPassportDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The name column gets the viewport width minus kNameColumnSlack, but never less than 80. A
    // 400-pixel viewport gives 240, and the size column is then 120.
    m_list->setColumnWidth(0, std::max(m_list->viewport()->width() - kNameColumnSlack, 80));
    m_list->setColumnWidth(1, kSizeColumnWidth);
}

void COpenPassportDlg::accept()
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const CIdPhotoPassportTemplate *record
        = recordAt(m_list->indexOfTopLevelItem(selected.first()));
    if (!record)
        return;
    // Stored as a copy, so the selection is kept apart from the entry's own record.
    m_selection = *record;
    QDialog::accept();
}
