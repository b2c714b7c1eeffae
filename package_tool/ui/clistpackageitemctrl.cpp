/*
 * Shows the package items as a fixed-layout table: the quantity cell is edited through a drop-down
 * placed over it, and when hasLogoColumn() holds the logo cell carries a toggle button. The parent
 * fills the cell texts and then calls Refresh, which can rebuild one combo and one button per row
 * as viewport children and then copies the cell texts into them. Scrolling, clicks and geometry
 * changes move or hide these widgets. A choice writes the new text back into the cell and emits
 * cellEdited with its row and column. m_activeEditorRow links ShowEditor to HideActiveEditor.
 */
#include "clistpackageitemctrl.h"

#include "clistbutton.h"
#include "clistcombobox.h"
#include "cpackageitem.h"
#include "parvanestrings.h"
#include "templatethumbnails.h"

#include <QHeaderView>
#include <QMouseEvent>

// SyncControls compares cell texts with kLogoOn exactly, so the leading spaces are part of the
// match.
const QString CListPackageItemCtrl::kLogoOn = QStringLiteral("     *");
const QString CListPackageItemCtrl::kLogoOff = QStringLiteral("     -");

CListPackageItemCtrl::CListPackageItemCtrl(int applicationMode, QWidget *parent)
    : QTableWidget(parent)
    , m_mode(applicationMode)
{
    setObjectName(QStringLiteral("1002"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // kRowHeight is only the start value; setThumbnailsShown replaces it while thumbnails are
    // shown.
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Runs after m_mode is set, because hasLogoColumn() reads it to decide between three and four
    // columns.
    InsertColumns();
    // Moving to another cell hides an open drop-down, so it does not stay over a row that is no
    // longer current.
    connect(this, &QTableWidget::currentCellChanged, this, [this] { HideActiveEditor(); });
}

void CListPackageItemCtrl::InsertColumns()
{
    const bool logo = hasLogoColumn();
    setColumnCount(logo ? 4 : 3);
    setHorizontalHeaderLabels({ ParvaneStrings::text(ParvaneStrings::TemplateNameColumn),
        ParvaneStrings::text(ParvaneStrings::LocationColumn),
        ParvaneStrings::text(ParvaneStrings::QuantityColumn),
        ParvaneStrings::text(ParvaneStrings::LogoColumn) });
    // Widths in pixels; the operator cannot change them.
    setColumnWidth(NameColumn, nameColumnWidth());
    setColumnWidth(LocationColumn, 180);
    setColumnWidth(QuantityColumn, 140);
    if (logo)
        setColumnWidth(LogoColumn, 60);
}

int CListPackageItemCtrl::nameColumnWidth() const
{
    // With no thumbnails the width is 200 in mode 2 and 240 otherwise; with thumbnails the
    // thumbnail width plus the gap is added to that.
    const int width = hasLogoColumn() ? 200 : 240;
    // The thumbnail takes its width from the column, never from the name.
    constexpr int kThumbnailGap = 8;
    return m_thumbnailsShown ? width + TemplateThumbnails::kShownSize.width() + kThumbnailGap
                             : width;
}

void CListPackageItemCtrl::setThumbnailsShown(bool shown)
{
    // Set before nameColumnWidth() is called below, because that width depends on the flag.
    m_thumbnailsShown = shown;
    setIconSize(shown ? TemplateThumbnails::kShownSize : QSize());
    constexpr int kThumbnailMargin = 4;
    // Each row becomes the thumbnail height plus a 4-pixel margin, or returns to kRowHeight.
    verticalHeader()->setDefaultSectionSize(
        shown ? TemplateThumbnails::kShownSize.height() + kThumbnailMargin : kRowHeight);
    setColumnWidth(NameColumn, nameColumnWidth());
}

void CListPackageItemCtrl::Refresh(bool rebuild)
{
    // Destroy, create and place must run in this order: PlaceControls works on the buttons that
    // CreateRowControls has just made.
    if (rebuild) {
        DestroyRowControls();
        CreateRowControls();
        PlaceControls();
    }
    SyncControls();
}

void CListPackageItemCtrl::DestroyRowControls()
{
    for (CListComboBox *combo : m_combos)
        delete combo;
    m_combos.clear();
    for (CListButton *button : m_buttons)
        delete button;
    m_buttons.clear();
    // After a rebuild, HideActiveEditor targets row 0's combo until ShowEditor records another
    // row.
    m_activeEditorRow = 0;
}

void CListPackageItemCtrl::CreateRowControls()
{
    // One combo and one button per current row, so the parent must set the row count before
    // calling Refresh(true).
    for (int row = 0; row < rowCount(); ++row) {
        auto *combo = new CListComboBox(viewport());
        combo->setObjectName(QStringLiteral("1100"));
        combo->SetCell(row, QuantityColumn);
        // Item n holds the text of n, so the index of quantity n is n - 1.
        for (int quantity = 1; quantity <= CPackageItem::kMaxOfferedQuantity; ++quantity)
            combo->addItem(QString::number(quantity));
        // Qt emits activated only for a user's choice, so the setCurrentIndex calls in
        // SyncControls never trigger an edit.
        connect(combo, &QComboBox::activated, this, [this, combo] { onQuantityChosen(combo); });
        m_combos.push_back(combo);

        // Without a logo column the buttons exist but stay disabled and unplaced.
        auto *button = new CListButton(viewport());
        button->setObjectName(QStringLiteral("1101"));
        button->SetCell(row, LogoColumn);
        button->setEnabled(hasLogoColumn());
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, button] { onLogoToggled(button); });
        m_buttons.push_back(button);
    }
}

void CListPackageItemCtrl::PlaceControls()
{
    // Only buttons are placed here; combos get their geometry when ShowEditor opens them.
    if (!hasLogoColumn())
        return;
    const QRect visible = viewport()->rect();
    for (size_t row = 0; row < m_buttons.size(); ++row) {
        const QRect cell = visualRect(model()->index(int(row), LogoColumn));
        // Buttons of rows scrolled out of view are hidden; the others sit inset in their cell.
        if (row < size_t(rowCount()) && cell.isValid() && visible.intersects(cell)) {
            m_buttons[row]->setGeometry(cell.adjusted(2, 0, -2, -4));
            m_buttons[row]->show();
        } else {
            m_buttons[row]->hide();
        }
    }
}

void CListPackageItemCtrl::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    // A drop-down's geometry is set only when it opens, so after a scroll it would sit over the
    // wrong cell; it is hidden instead.
    HideActiveEditor();
    PlaceControls();
}

void CListPackageItemCtrl::updateGeometries()
{
    QTableWidget::updateGeometries();
    PlaceControls();
}

void CListPackageItemCtrl::SyncControls()
{
    for (size_t row = 0; row < m_combos.size(); ++row) {
        const QTableWidgetItem *cell = item(int(row), QuantityColumn);
        // A row with no quantity item gives an empty text, so its combo gets index -1.
        const QString text = cell ? cell->text() : QString();
        // A quantity the drop-down does not offer leaves it without selection.
        m_combos[row]->setCurrentIndex(
            text.isEmpty() ? -1 : m_combos[row]->findText(text, Qt::MatchStartsWith));
    }
    for (size_t row = 0; row < m_buttons.size(); ++row) {
        const QTableWidgetItem *cell = item(int(row), LogoColumn);
        // Any text other than kLogoOn, including a missing item, shows the logo as off.
        m_buttons[row]->setLogo(cell && cell->text() == kLogoOn);
    }
}

CListComboBox *CListPackageItemCtrl::comboAt(int row) const
{
    return row >= 0 && size_t(row) < m_combos.size() ? m_combos[size_t(row)] : nullptr;
}

CListButton *CListPackageItemCtrl::buttonAt(int row) const
{
    return row >= 0 && size_t(row) < m_buttons.size() ? m_buttons[size_t(row)] : nullptr;
}

void CListPackageItemCtrl::ShowEditor(int row, int column)
{
    CListComboBox *combo = comboAt(row);
    if (!combo)
        return;
    HideActiveEditor();
    // In a row grown for a thumbnail the drop-down keeps its own height, centred.
    QRect cell = visualRect(model()->index(row, column));
    // For example, a cell 68 pixels high and a combo hint of 22 give top + 23 and height 22; a
    // cell lower than the hint keeps the cell height.
    const int height = qMin(cell.height(), combo->sizeHint().height());
    cell.setTop(cell.top() + (cell.height() - height) / 2);
    cell.setHeight(height);
    combo->setGeometry(cell);
    combo->show();
    combo->raise();
    // Recorded before the popup opens, so a later HideActiveEditor finds this combo.
    m_activeEditorRow = row;
    combo->showPopup();
}

void CListPackageItemCtrl::HideActiveEditor()
{
    if (CListComboBox *combo = comboAt(m_activeEditorRow))
        combo->hide();
}

void CListPackageItemCtrl::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs first, so selection and the current cell (and with it
    // HideActiveEditor) are updated before an editor opens.
    QTableWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && (index.column() == QuantityColumn || index.column() == LogoColumn))
        ShowEditor(index.row(), index.column());
}

void CListPackageItemCtrl::onQuantityChosen(CListComboBox *combo)
{
    const int row = combo->GetRow();
    // Ignored when there is no current row or the combo's row is past the current row count.
    if (currentRow() < 0 || row >= rowCount())
        return;
    // When the row has no quantity item, no text is written, but cellEdited is still emitted.
    if (QTableWidgetItem *cell = item(row, QuantityColumn))
        cell->setText(combo->currentText());
    combo->hide();
    emit cellEdited(row, QuantityColumn);
}

void CListPackageItemCtrl::onLogoToggled(CListButton *button)
{
    const int row = button->GetRow();
    if (row >= rowCount())
        return;
    // A click on another row's toggle selects that row first.
    selectRow(row);
    // Moving the current cell to the name column also fires currentCellChanged, which hides any
    // open drop-down.
    setCurrentCell(row, NameColumn);
    setFocus();
    // The button's checked state after the click decides both its look and the cell text.
    const bool on = button->isChecked();
    button->setLogo(on);
    if (QTableWidgetItem *cell = item(row, LogoColumn))
        cell->setText(on ? kLogoOn : kLogoOff);
    emit cellEdited(row, LogoColumn);
}
