/*
 * Turns a one-column tree widget into a flat list: each row is a top-level CThumbnailTreeItem
 * whose column 0 holds the name as text and the row's value under Qt::UserRole. The selection
 * queries all go through selectedRow, which counts the current item only while it is also
 * selected. resizeEvent keeps the single column just narrower than the viewport.
 */
#include "cnamelistctrl.h"

#include "cthumbnailtreeitem.h"

#include <QHeaderView>

namespace {

// The column leaves this much of the list's width free, so no horizontal scroll bar shows.
constexpr int kColumnSlack = 20;

} // namespace

CNameListCtrl::CNameListCtrl(const QString &heading, QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderLabels({ heading });
    // No root decoration, so the rows start at the left edge like a plain list.
    setRootIsDecorated(false);
    // All rows as high as the first, so only the rows in view are ever measured.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
}

void CNameListCtrl::addName(
    const QString &name, const QString &value, const LazyThumbnail &thumbnail)
{
    auto *row = new CThumbnailTreeItem(this, name, thumbnail);
    // An omitted value is stored as an empty string, which selectedValue then returns.
    row->setData(0, Qt::UserRole, value);
}

QString CNameListCtrl::name(int row) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    // An out-of-range row has no item and gives an empty name.
    return item ? item->text(0) : QString();
}

void CNameListCtrl::setCurrentRow(int row)
{
    if (QTreeWidgetItem *item = topLevelItem(row))
        setCurrentItem(item);
}

int CNameListCtrl::currentRow() const
{
    return currentItem() ? indexOfTopLevelItem(currentItem()) : -1;
}

const QTreeWidgetItem *CNameListCtrl::selectedRow() const
{
    const QTreeWidgetItem *item = currentItem();
    // A current item that is not selected, such as after the selection was cleared, counts as no
    // selection.
    return item && item->isSelected() ? item : nullptr;
}

QString CNameListCtrl::selectedName() const
{
    const QTreeWidgetItem *item = selectedRow();
    return item ? item->text(0) : QString();
}

QString CNameListCtrl::selectedValue() const
{
    const QTreeWidgetItem *item = selectedRow();
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void CNameListCtrl::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    // For example, a 300-pixel viewport gives a 280-pixel column; a viewport narrower than 20
    // pixels gives 0 rather than a negative width.
    setColumnWidth(0, std::max(0, viewport()->width() - kColumnSlack));
}
