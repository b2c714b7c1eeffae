#pragma once

#include <QTableWidget>

#include <vector>

class CListButton;
class CListComboBox;

// The package items of the main dialog, one row each, with the print quantity
// changed in place through a drop-down over its cell and, in application mode 2,
// the logo through a toggle in its cell. The cells hold the texts; the parent
// reads them back when cellEdited() tells it which one the operator changed.
class CListPackageItemCtrl : public QTableWidget
{
    Q_OBJECT
public:
    enum Column { NameColumn, LocationColumn, QuantityColumn, LogoColumn };
    static constexpr int kRowHeight = 20;
    // Cell texts of the logo column, as the package file's tools have always shown them.
    static const QString kLogoOn;
    static const QString kLogoOff;

    explicit CListPackageItemCtrl(int applicationMode, QWidget *parent = nullptr);

    // After the parent refilled the cells: with rebuild (the row count may have
    // changed) the row controls are made anew; in any case they show the cells.
    void Refresh(bool rebuild);
    void ShowEditor(int row, int column);
    void HideActiveEditor();

    // With thumbnails the rows grow to hold one beside each name (which the
    // parent sets as the name cell's decoration); without, they are 20 pixels.
    void setThumbnailsShown(bool shown);
    bool thumbnailsShown() const { return m_thumbnailsShown; }

    CListComboBox *comboAt(int row) const;
    CListButton *buttonAt(int row) const;
    bool hasLogoColumn() const { return m_mode == 2; }

signals:
    void cellEdited(int row, int column);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void InsertColumns();
    int nameColumnWidth() const;
    void DestroyRowControls();
    void CreateRowControls();
    void PlaceControls();
    void SyncControls();
    void onQuantityChosen(CListComboBox *combo);
    void onLogoToggled(CListButton *button);

    int m_mode;
    int m_activeEditorRow = 0;
    bool m_thumbnailsShown = false;
    std::vector<CListComboBox *> m_combos; // children of the viewport
    std::vector<CListButton *> m_buttons; // children of the viewport, placed in mode 2
};
