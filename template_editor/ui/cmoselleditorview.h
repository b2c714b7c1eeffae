#pragma once

#include "recttracker.h"
#include "sheeteditstep.h"
#include "sheetpainter.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QSize>

class CIdPhotoPassportTemplate;
class CMosellEditorDoc;
class CObjectArea;
class CRect;
class EditorFrame;
class Prompter;

// Shows one template in a scrolling view and turns mouse and keyboard input
// into sheet operations. The scroll size is the paper at the template's scale;
// the frame's bars are told whenever the selection changes.
class CMosellEditorView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    CMosellEditorView(CMosellEditorDoc &document, EditorFrame &frame, Prompter &prompter,
        QWidget *parent = nullptr);
    ~CMosellEditorView() override;

    CMosellEditorDoc &GetDocument() const { return m_document; }

    bool HasSelection() const { return m_hasSelection; }
    // Type code of the selected area (1600, 1700, 1800, 1900); the selected
    // area is the head of that type's list.
    int GetSelectedType() const { return m_selectedType; }
    // The head area of the selected type, or null without a selection.
    CObjectArea *GetSelectedArea() const;
    // Removes the selected photo, logo or editable text; file-information
    // areas are not deleted one by one.
    void DeleteSelection();
    // (0, 0, m, m), m the smallest side a photo may have at the current scale.
    CRect GetMinimumAreaRect() const;
    // Where the paper starts in a view larger than the paper.
    QPoint GetCentringOffset() const;
    // Direction: CSheet::NudgeDirection.
    void NudgeSelection(int direction);

    // The commands of the bars' add buttons; each refuses a 51st area.
    void AddLogo();
    void AddText();
    void AddPassportPhoto(const CIdPhotoPassportTemplate &size);

    // Called by the frame when this view's window becomes active or stops
    // being active.
    void OnActivateView(bool activate);
    // The next left click only clears this; a click already queued when a
    // bar refused an edit must not act on the sheet.
    void IgnoreNextClick();
    // The document's thumbnail drawn into an image of that size.
    QImage GetThumbnailBitmap(QSize size) const;
    // The client size at which the whole sheet shows at the current scale.
    QSize sheetSize() const;

    // Moves `steps` entries along the zoom list (up is larger), keeping the
    // sheet point under `anchor` (view pixels) in place where the scroll
    // range allows; the frame's zoom list follows.
    void StepZoom(int steps, QPoint anchor);
    // The largest zoom ratio of the list at which the whole sheet shows in
    // the view without scrolling.
    void FitZoom();

    // The whole client area as painted, for tests and benchmarks.
    QImage renderClient() const;
    // The painter with its silhouette bitmap, for tests.
    SheetPainter &sheetPainter() const;

    // The document changed: scroll size, bars (hint as
    // CMosellEditorDoc::updateViews) and a repaint.
    void OnUpdate(int hint);
    // The document picked its head photo (a save refused overlapping
    // photos): it becomes the selection and is scrolled into sight.
    void OnShowSelection();
    // Undo or redo replaced the areas: a drag in progress ends, and the
    // selection is the selected head area of the restored sheet, if any.
    void OnContentRestored();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Ctrl + wheel zooms; the plain wheel scrolls.
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The first point at or after the safe area's centre where no area of the
    // list starts, for a new box of that paper size.
    template <typename List> QPoint cascadePoint(const List &areas, QSize box) const;
    // The view rectangle of a box at a paper point.
    CRect trackerRectOf(QPoint paperPoint, QSize box) const;
    // Message 101 when the sheet holds all the areas it may: true.
    bool refuseFullSheet();
    // A just added area takes its paper rectangle and becomes the selection.
    void selectNewArea(CObjectArea *area, const CRect &paperRect);
    // Adds a box of the paper size at the cascade point of its kind and
    // selects it; `add` makes the area from its view rectangle, or none.
    template <typename List, typename Add>
    void addCascaded(const List &areas, QSize size, SheetEditStep::Kind kind, Add add);
    void addFreeSizePhoto(const CRect &drawn);
    // The area being dragged while it is still on the sheet and tracking.
    CObjectArea *trackedArea();
    // The bars show where the dragged area would go.
    void showDraggedGeometry(const CObjectArea &area);
    void finishTracking(bool changed);
    void cancelTracking();
    void scrollIntoView(const CRect &paperRect);
    void deselectAll();
    void updateScrollRange();
    // Places the sheet's tracker rectangles for this view's size and scroll.
    void syncOrigin() const;
    void updateCursor(QPoint point);
    void zoomTo(int index, QPoint anchor);
    // Tells the document how near a dragged edge snaps: a few screen pixels
    // at the current scale, none while Alt is held.
    void setSnapReach(Qt::KeyboardModifiers modifiers);
    // The lines along the edges the drag in progress snapped to.
    void drawSnapLines(QPainter &painter) const;

    CMosellEditorDoc &m_document;
    EditorFrame &m_frame;
    Prompter &m_prompter;
    bool m_hasSelection = false;
    int m_selectedType = 0;
    bool m_ignoreNextClick = false;
    // The area being dragged, and the rubber band of a free-size photo.
    CObjectArea *m_tracked = nullptr;
    RectTracker m_rubberBand;
    mutable SheetPainter m_painter;
    mutable QImage m_offscreen;
    // Wheel turn not yet used for a zoom step, in eighths of a degree.
    int m_wheelDelta = 0;
};
