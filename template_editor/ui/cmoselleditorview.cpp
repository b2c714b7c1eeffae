/*
 * Shows one template document's sheet in a scrolling view and turns mouse, key and wheel input
 * into edits of its areas. Positions convert between paper units and view pixels through the
 * document's scale and an origin that syncOrigin rebuilds from the viewport size and scroll
 * values, so it runs before each conversion, paint and hit test. The selection is a flag plus an
 * area type and means the first area of that type; the frame's bars are told of each change. A
 * drag is either the rubber band of a free-size photo or one area held in m_tracked, and zooming
 * waits while either is under way.
 */
#include "cmoselleditorview.h"

#include "cidphotopassporttemplate.h"
#include "cmoselleditordoc.h"
#include "cscaleratioinfo.h"
#include "editorframe.h"
#include "prompter.h"
#include "thumbnailrenderer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

// A new box is moved this many paper pixels right and down while another
// area of its kind already starts where it would.
constexpr int kCascadeStep = 20;
constexpr double kMetresPerInch = 0.0254;
// A dragged edge snaps to an edge this many screen pixels away or nearer.
constexpr int kSnapScreenPixels = 6;
// Pen colour of the guide lines drawn where a dragged edge has snapped.
const QColor kSnapLineColor(255, 0, 255);
// One notch of a common mouse wheel, in eighths of a degree.
constexpr int kWheelStep = 120;

} // namespace

CMosellEditorView::CMosellEditorView(
    CMosellEditorDoc &document, EditorFrame &frame, Prompter &prompter, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_document(document)
    , m_frame(frame)
    , m_prompter(prompter)
{
    // The paint covers the whole client area: nothing is erased first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    // Moves without a button held reach mouseMoveEvent, which updateCursor needs to change the
    // pointer over areas.
    viewport()->setMouseTracking(true);
    // Strong focus lets the view take Delete, arrow and Escape keys after a click or a tab.
    setFocusPolicy(Qt::StrongFocus);
    // The document's signals drive repaints, the photo it picks and the reset after its content is
    // restored.
    connect(&m_document, &CMosellEditorDoc::updateViews, this, &CMosellEditorView::OnUpdate);
    connect(
        &m_document, &CMosellEditorDoc::showSelection, this, &CMosellEditorView::OnShowSelection);
    connect(&m_document, &CMosellEditorDoc::contentRestored, this,
        &CMosellEditorView::OnContentRestored);
    updateScrollRange();
}

CMosellEditorView::~CMosellEditorView() = default;

CObjectArea *CMosellEditorView::GetSelectedArea() const
{
    // Only the type is stored, so the selected area is the first one of that type; with no
    // selection the result is null.
    return m_hasSelection ? m_document.GetArea(m_selectedType, 0) : nullptr;
}

void CMosellEditorView::DeleteSelection()
{
    if (!m_hasSelection)
        return;
    // Removes the first area of the selected type, matching GetSelectedArea; a selected
    // file-information area is left in place and stays selected.
    switch (m_selectedType) {
    case CObjectArea::kTypeImage:
        m_document.RemovePhotoArea(0);
        break;
    case CObjectArea::kTypeEditableText:
        m_document.RemoveEditableArea(0);
        break;
    case CObjectArea::kTypeLogo:
        m_document.RemoveLogoArea(0);
        break;
    default:
        // File-information areas belong to the paper and stay.
        return;
    }
    // The removed area's selection is cleared and the bars are emptied.
    m_hasSelection = false;
    m_selectedType = 0;
    m_frame.ShowSelection(nullptr);
    viewport()->update();
}

CRect CMosellEditorView::GetMinimumAreaRect() const
{
    // A square at the origin whose side is the sheet's minimum area side.
    const int m = m_document.sheet().minimumSide();
    return { 0, 0, m, m };
}

QPoint CMosellEditorView::GetCentringOffset() const
{
    const QSize sheet = sheetSize();
    const QSize client = viewport()->size();
    // Half the spare room on each axis, or zero when the sheet is larger: client 800 wide with
    // sheet 600 gives 100, with sheet 900 gives 0 rather than -50.
    return QPoint(std::max(0, (client.width() - sheet.width()) / 2),
        std::max(0, (client.height() - sheet.height()) / 2));
}

void CMosellEditorView::NudgeSelection(int direction)
{
    CObjectArea *area = GetSelectedArea();
    if (!area)
        return;
    // Moves the first area of the selected type; the bars then show its new geometry and every
    // view of the document redraws.
    m_document.Nudge(m_selectedType, 0, direction);
    m_frame.ShowSelection(area);
    m_document.UpdateAllViews(CMosellEditorDoc::HintAll);
    viewport()->update();
}

template <typename List> QPoint CMosellEditorView::cascadePoint(const List &areas, QSize box) const
{
    const CRect safe = m_document.GetSafeRect();
    QPoint point((safe.left + safe.right) / 2 - box.width() / 2,
        (safe.top + safe.bottom) / 2 - box.height() / 2);
    // Clearing the lowest bit rounds each coordinate down to an even number, so 151 becomes 150.
    point.setX(point.x() & ~1);
    point.setY(point.y() & ~1);
    // A point is taken only when an area of the same list has its paper top-left exactly there;
    // boxes that overlap but start elsewhere don't count.
    const auto taken = [&areas](QPoint p) {
        return std::any_of(areas.begin(), areas.end(), [p](const auto &area) {
            const CRect r = area->GetPaperRect();
            return r.left == p.x() && r.top == p.y();
        });
    };
    // Steps diagonally, clamping each axis so the box ends at the safe edge, and returns the
    // bottom-right corner even if taken. Safe 0..400 by 0..300 with a 100x60 box: start (150,120),
    // then (170,140), on to at most (300,240).
    while (taken(point)) {
        point += QPoint(kCascadeStep, kCascadeStep);
        if (point.x() + box.width() > safe.right)
            point.setX(safe.right - box.width());
        if (point.y() + box.height() > safe.bottom)
            point.setY(safe.bottom - box.height());
        if (point.x() + box.width() == safe.right && point.y() + box.height() == safe.bottom)
            break;
    }
    return point;
}

CRect CMosellEditorView::trackerRectOf(QPoint paperPoint, QSize box) const
{
    // The origin is brought up to date, then each value is origin plus paper times scale,
    // truncated. Origin (10,20), scale 0.5, point (150,120), box 100x60 gives left 85, top 80,
    // right 135, bottom 110.
    syncOrigin();
    const double s = m_document.GetScale();
    const QPoint origin = m_document.GetOrigin();
    const int left = origin.x() + static_cast<int>(paperPoint.x() * s);
    const int top = origin.y() + static_cast<int>(paperPoint.y() * s);
    return { left, top, left + static_cast<int>(box.width() * s),
        top + static_cast<int>(box.height() * s) };
}

bool CMosellEditorView::refuseFullSheet()
{
    // True, after warning the operator, when the sheet can take no more areas; callers then add
    // nothing.
    if (!m_document.sheet().isFull())
        return false;
    m_prompter.warn(TessmarkStrings::text(CSheet::kAreaLimitMessage));
    return true;
}

void CMosellEditorView::selectNewArea(CObjectArea *area, const CRect &paperRect)
{
    // The paper rectangle comes from the cascade point and the sheet derives the tracker rectangle
    // from it; the new area becomes the only selected one.
    area->SetPaperRect(paperRect.left, paperRect.top, paperRect.right, paperRect.bottom);
    m_document.sheet().updateTrackerRect(*area);
    deselectAll();
    area->Select(true);
    m_hasSelection = true;
    m_selectedType = area->GetType();
    m_frame.ShowSelection(area);
    viewport()->update();
}

template <typename List, typename Add>
void CMosellEditorView::addCascaded(
    const List &areas, QSize size, SheetEditStep::Kind kind, Add add)
{
    // The full-sheet check runs before the Edit is made, so a refused add happens outside any edit
    // step.
    if (refuseFullSheet())
        return;
    // The area and the place it is given are one step.
    const CMosellEditorDoc::Edit edit(m_document, kind);
    const QPoint at = cascadePoint(areas, size);
    // The adder gets the view rectangle; when it returns null the selection is left as it was.
    if (CObjectArea *area = add(trackerRectOf(at, size)))
        selectNewArea(area, { at.x(), at.y(), at.x() + size.width(), at.y() + size.height() });
}

void CMosellEditorView::AddLogo()
{
    // Logo and text boxes take the document's default box size and cascade only among areas of
    // their own kind.
    const CRect box = m_document.GetDefaultBoxRect();
    addCascaded(m_document.sheet().logoAreas(), QSize(box.Width(), box.Height()),
        SheetEditStep::AddLogo,
        [this](const CRect &tracker) { return m_document.AddLogoArea(tracker); });
}

void CMosellEditorView::AddText()
{
    const CRect box = m_document.GetDefaultBoxRect();
    addCascaded(m_document.sheet().editableTextAreas(), QSize(box.Width(), box.Height()),
        SheetEditStep::AddText,
        [this](const CRect &tracker) { return m_document.AddEditableArea(tracker); });
}

void CMosellEditorView::AddPassportPhoto(const CIdPhotoPassportTemplate &passport)
{
    const int margin = m_document.GetCutMargin();
    // The photo box is the passport size plus the cut margin on every side: 350x450 with margin 10
    // gives 370x470.
    const QSize size(passport.GetWidth() + 2 * margin, passport.GetHeight() + 2 * margin);
    addCascaded(
        m_document.sheet().imageAreas(), size, SheetEditStep::AddPhoto, [&](const CRect &tracker) {
            CImageArea *photo = m_document.AddPhotoArea(tracker);
            if (photo) {
                // The guides are in place before the bars show the new photo.
                photo->SetHeadLine(passport.GetHeadline());
                photo->SetFaceSize(passport.GetFacesize());
                photo->SetSizable(true);
            }
            return photo;
        });
}

void CMosellEditorView::OnActivateView(bool activate)
{
    // On deactivation the frame itself clears its bars once no view is active.
    if (!activate)
        return;
    // Activation pushes this document's thumbnail text, selection and zoom into the frame's bars.
    m_frame.SetThumbnailText(m_document.GetThumbnailText());
    m_frame.ShowSelection(GetSelectedArea());
    m_frame.SetZoomRatio(m_document.GetScale());
}

void CMosellEditorView::IgnoreNextClick()
{
    // While set, mousePressEvent swallows one left press.
    m_ignoreNextClick = true;
    // Clears the flag once the events already queued have been handled.
    QMetaObject::invokeMethod(
        this, [this] { m_ignoreNextClick = false; }, Qt::QueuedConnection);
}

QImage CMosellEditorView::GetThumbnailBitmap(QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    // An empty size, or one that cannot be allocated, gives a null image, returned without
    // drawing.
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    ThumbnailRenderer::RenderThumbnail(m_document.sheet(), m_document.GetThumbnailText(), painter,
        size.width(), size.height(), ThumbnailRenderer::kViewGap, ThumbnailRenderer::kViewGap);
    return image;
}

QSize CMosellEditorView::sheetSize() const
{
    const double s = m_document.GetScale();
    const QSize paper = m_document.GetPaperSize();
    // Paper size times scale, truncated: 1000x700 at 0.75 gives 750x525.
    return QSize(static_cast<int>(paper.width() * s), static_cast<int>(paper.height() * s));
}

QImage CMosellEditorView::renderClient() const
{
    // Composes sheet, rubber band and snap lines into one image at least 1x1, so an empty viewport
    // still gets a valid image.
    const QSize client = viewport()->size();
    // One off-screen image is kept while the client keeps its size.
    if (m_offscreen.size() != client.expandedTo(QSize(1, 1)))
        m_offscreen = QImage(client.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // Text sizes follow the screen's pixels per inch.
    m_offscreen.setDotsPerMeterX(static_cast<int>(logicalDpiX() / kMetresPerInch + 0.5));
    // Same rounding on both axes: at 96 dpi, 96 / 0.0254 = 3779.5, plus 0.5 and truncated gives
    // 3780.
    m_offscreen.setDotsPerMeterY(static_cast<int>(logicalDpiY() / kMetresPerInch + 0.5));
    // The sheet painter and the snap lines read the document's origin, so it is refreshed first.
    syncOrigin();
    QPainter painter(&m_offscreen);
    m_painter.paint(painter, m_document.sheet(), client);
    // The rubber band is drawn over the sheet only while a free-size drag runs.
    if (m_rubberBand.isTracking())
        m_rubberBand.DrawTrackerRect(&painter, m_rubberBand.m_rect);
    drawSnapLines(painter);
    painter.end();
    return m_offscreen;
}

SheetPainter &CMosellEditorView::sheetPainter() const
{
    return m_painter;
}

void CMosellEditorView::paintEvent(QPaintEvent *)
{
    // The composed image covers the whole client, matching the opaque-paint attributes set in the
    // constructor.
    const QImage image = renderClient();
    QPainter painter(viewport());
    painter.drawImage(0, 0, image);
}

void CMosellEditorView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // The swallowed press clears the flag itself, so only one click is lost.
    if (m_ignoreNextClick) {
        m_ignoreNextClick = false;
        return;
    }
    // Focus moves here so the following Delete, arrow and Escape keys act on this view.
    setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    syncOrigin();
    // In free-size mode a press on the paper starts the rubber band; a press beside it leaves the
    // mode and adds nothing.
    if (m_frame.IsFreeSizeMode()) {
        const CRect sheet = m_document.sheet().paperInView();
        if (sheet.PtInRect(point.x(), point.y())) {
            m_rubberBand.TrackRubberBand(point);
            return;
        }
        m_frame.SetFreeSizeMode(false);
        viewport()->update();
        return;
    }
    // The document hit-tests the point and may start a drag on the area it returns.
    CObjectArea *area = m_document.PressArea(point);
    m_tracked = area;
    if (area) {
        m_hasSelection = true;
        m_selectedType = area->GetType();
        // A press that started no drag is finished at once as unchanged, which clears m_tracked
        // and refreshes the bars.
        if (!area->isTracking())
            finishTracking(false);
    } else {
        m_hasSelection = false;
        m_selectedType = 0;
        m_frame.ShowSelection(nullptr);
    }
    viewport()->update();
}

void CMosellEditorView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    syncOrigin();
    // Order: rubber band drag, then area drag, otherwise only the hover cursor changes.
    if (m_rubberBand.isTracking()) {
        m_rubberBand.trackMove(point);
        viewport()->update();
        return;
    }
    if (CObjectArea *area = trackedArea()) {
        // The snap reach is recomputed on each move, so pressing or releasing Alt takes effect
        // mid-drag.
        setSnapReach(event->modifiers());
        area->trackMove(point);
        showDraggedGeometry(*area);
        viewport()->update();
        return;
    }
    updateCursor(point);
}

void CMosellEditorView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    syncOrigin();
    if (m_rubberBand.isTracking()) {
        // Free-size mode ends whether or not a box was drawn; only a drawn one adds a photo.
        const bool drawn = m_rubberBand.trackEnd(point);
        if (drawn)
            addFreeSizePhoto(m_rubberBand.m_rect);
        m_frame.SetFreeSizeMode(false);
        viewport()->update();
        return;
    }
    if (CObjectArea *area = trackedArea()) {
        setSnapReach(event->modifiers());
        // trackEnd tells whether the drag changed anything, and finishTracking hands that to the
        // document.
        const bool changed = area->trackEnd(point);
        finishTracking(changed);
        viewport()->update();
    }
}

namespace {

// A copy of the dragged area whose paper rectangle follows its tracker, for
// the bars; the area itself takes the change when the drag ends.
template <typename Area>
void showPreview(EditorFrame &frame, const Area &area, const CMosellEditorDoc &document)
{
    // The copy keeps the concrete class; its paper rectangle is recomputed from the tracker with
    // the current origin, scale and paper size.
    Area preview(area);
    const QPoint origin = document.GetOrigin();
    const QSize paper = document.GetPaperSize();
    preview.UpdatePaperRect(
        origin.x(), origin.y(), document.GetScale(), paper.width(), paper.height());
    // The drag's snap is applied to the copy, so the bars show the snapped position.
    document.sheet().takeDragSnap(preview);
    frame.ShowAreaGeometry(&preview);
}

} // namespace

void CMosellEditorView::showDraggedGeometry(const CObjectArea &area)
{
    // Each type is copied as its own class so the preview carries that class's members; any other
    // type shows nothing.
    switch (area.GetType()) {
    case CObjectArea::kTypeImage:
        showPreview(m_frame, static_cast<const CImageArea &>(area), m_document);
        break;
    case CObjectArea::kTypeLogo:
        showPreview(m_frame, static_cast<const CLogoArea &>(area), m_document);
        break;
    case CObjectArea::kTypeEditableText:
        showPreview(m_frame, static_cast<const CEditableTextArea &>(area), m_document);
        break;
    case CObjectArea::kTypeText:
        showPreview(m_frame, static_cast<const CTextArea &>(area), m_document);
        break;
    default:
        break;
    }
}

CObjectArea *CMosellEditorView::trackedArea()
{
    // The area may have gone while the button was down (Delete, a reload):
    // it is compared, never read, until it is found on the sheet again.
    if (!m_tracked)
        return nullptr;
    for (const int type : { CObjectArea::kTypeText, CObjectArea::kTypeImage,
             CObjectArea::kTypeEditableText, CObjectArea::kTypeLogo }) {
        for (int i = 0; i < m_document.GetAreaCount(type); ++i) {
            // A found area no longer tracking gives null but stays remembered; one found on no
            // list is forgotten below.
            if (m_document.GetArea(type, i) == m_tracked)
                return m_tracked->isTracking() ? m_tracked : nullptr;
        }
    }
    m_tracked = nullptr;
    return nullptr;
}

void CMosellEditorView::finishTracking(bool changed)
{
    // m_tracked is cleared before FinishTrack, so trackedArea reports no drag from here on; the
    // bars then show the selection, or nothing.
    CObjectArea *area = m_tracked;
    m_tracked = nullptr;
    m_document.FinishTrack(area, changed);
    m_frame.ShowSelection(GetSelectedArea());
}

void CMosellEditorView::addFreeSizePhoto(const CRect &drawn)
{
    if (refuseFullSheet())
        return;
    const CSheet &sheet = m_document.sheet();
    // The drawn rectangle is limited to the paper in view and the minimum side before it becomes a
    // photo.
    const CRect rect = CSheet::constrainRubberBand(drawn, sheet.paperInView(), sheet.minimumSide());
    CImageArea *photo = m_document.AddPhotoArea(rect);
    if (!photo)
        return;
    // The new photo becomes the only selected area; the caller repaints.
    deselectAll();
    photo->Select(true);
    m_hasSelection = true;
    m_selectedType = CObjectArea::kTypeImage;
    m_frame.ShowSelection(photo);
}

void CMosellEditorView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        DeleteSelection();
        break;
    case Qt::Key_Left:
        NudgeSelection(CSheet::NudgeLeft);
        break;
    case Qt::Key_Right:
        NudgeSelection(CSheet::NudgeRight);
        break;
    case Qt::Key_Up:
        NudgeSelection(CSheet::NudgeUp);
        break;
    case Qt::Key_Down:
        NudgeSelection(CSheet::NudgeDown);
        break;
    // Escape cancels a rubber band or area drag under way.
    case Qt::Key_Escape:
        cancelTracking();
        break;
    default:
        // Arrow keys are not passed on: they would scroll the view as well.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Handled keys are accepted; unhandled ones went to the base class and returned above.
    event->accept();
}

void CMosellEditorView::wheelEvent(QWheelEvent *event)
{
    // Without Ctrl the wheel scrolls, and any partial notch saved for zooming is dropped.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        m_wheelDelta = 0;
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Fine-grained wheels and touch pads send parts of a notch.
    m_wheelDelta += event->angleDelta().y();
    // Integer division keeps the remainder, with its sign, for later events: 40, 40 and 50 make
    // 130, one step with 10 left; -130 gives -1 step with -10 left.
    const int steps = m_wheelDelta / kWheelStep;
    m_wheelDelta -= steps * kWheelStep;
    if (steps != 0)
        StepZoom(steps, event->position().toPoint());
    event->accept();
}

void CMosellEditorView::StepZoom(int steps, QPoint anchor)
{
    // A negative index from GetIndex counts as 0, and the new index is held within 0 to
    // kRatioCount - 1.
    const int index = std::max(0, CScaleRatioInfo::GetIndex(m_document.GetScale()));
    zoomTo(std::clamp(index + steps, 0, CScaleRatioInfo::kRatioCount - 1), anchor);
}

void CMosellEditorView::FitZoom()
{
    // The fit is chosen for the viewport without scroll bars, and the zoom is anchored at the
    // viewport's centre.
    const int index
        = CScaleRatioInfo::GetFitIndex(m_document.GetPaperSize(), maximumViewportSize());
    zoomTo(index, viewport()->rect().center());
}

void CMosellEditorView::zoomTo(int index, QPoint anchor)
{
    // The areas' view rectangles are those of the drag until it ends.
    if (m_rubberBand.isTracking() || trackedArea())
        return;
    const double scale = CScaleRatioInfo::GetRatio(index);
    const double old = m_document.GetScale();
    // Nothing moves when the ratio is unchanged or the old scale is not positive, since the paper
    // point divides by it.
    if (scale != old && old > 0) {
        syncOrigin();
        const QPointF paper = QPointF(anchor - m_document.GetOrigin()) / old;
        m_document.SetScale(scale); // the scroll range follows
        syncOrigin();
        // origin = centring - scroll: the scroll that puts the point back.
        const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
        // Old scale 1, origin and scroll 0, anchor (100,100) gives paper (100,100); at scale 2
        // wanted is 0 + 200 - 100 = 100, and scrolling by 100 puts that point back under the
        // anchor.
        const QPointF wanted = QPointF(m_document.GetOrigin() + scroll) + paper * scale - anchor;
        horizontalScrollBar()->setValue(qRound(wanted.x()));
        verticalScrollBar()->setValue(qRound(wanted.y()));
        // The bars keep values within their ranges, so the origin is rebuilt from what they took.
        syncOrigin();
        viewport()->update();
    }
    // The frame's zoom display is set even when the scale stays.
    m_frame.SetZoomRatio(scale);
}

void CMosellEditorView::setSnapReach(Qt::KeyboardModifiers modifiers)
{
    const double s = m_document.GetScale();
    // Alt turns snapping off, as does a scale that is not positive.
    const bool off = (modifiers & Qt::AltModifier) || !(s > 0);
    // Six screen pixels in paper units: scale 0.5 gives 12, scale 2 gives 3.
    m_document.SetSnapReach(off ? 0 : static_cast<int>(kSnapScreenPixels / s));
}

void CMosellEditorView::drawSnapLines(QPainter &painter) const
{
    const auto &snap = m_document.sheet().dragSnap();
    // Nothing is drawn unless the sheet holds a snap from the current drag, and either axis may be
    // absent.
    if (!snap)
        return;
    const CRect paper = m_document.sheet().paperInView();
    const QPoint origin = m_document.GetOrigin();
    const double s = m_document.GetScale();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A zero-width pen draws one-pixel lines, and with antialiasing off they fall on whole pixels.
    painter.setPen(QPen(kSnapLineColor, 0));
    if (snap->x) {
        const int x = origin.x() + static_cast<int>(*snap->x * s);
        // Lines span the paper in view, whose right and bottom lie one past the last pixel.
        painter.drawLine(x, paper.top, x, paper.bottom - 1);
    }
    if (snap->y) {
        const int y = origin.y() + static_cast<int>(*snap->y * s);
        painter.drawLine(paper.left, y, paper.right - 1, y);
    }
    painter.restore();
}

void CMosellEditorView::cancelTracking()
{
    // Both kinds of drag are cancelled; a cancelled area drag finishes as unchanged.
    if (m_rubberBand.isTracking()) {
        m_rubberBand.trackCancel();
        m_frame.SetFreeSizeMode(false);
    }
    if (CObjectArea *area = trackedArea()) {
        area->trackCancel();
        finishTracking(false);
    }
    viewport()->update();
}

void CMosellEditorView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void CMosellEditorView::scrollContentsBy(int, int)
{
    // Nothing is scrolled in place: syncOrigin reads the bar values at paint time, so a repaint is
    // enough.
    viewport()->update();
}

void CMosellEditorView::OnUpdate(int hint)
{
    // The scroll range comes first, as scale or paper may have changed; saved and group hints
    // refresh the bars, thumbnail hints switch the thumbnail bar on.
    updateScrollRange();
    switch (hint) {
    case CMosellEditorDoc::HintSaved:
    case CMosellEditorDoc::HintGroup:
        m_frame.ShowSelection(GetSelectedArea());
        break;
    case CMosellEditorDoc::HintThumbnail:
        m_frame.EnableThumbnailBar(true);
        m_frame.SetAutoThumbnail(true, true);
        break;
    default:
        break;
    }
    viewport()->update();
}

void CMosellEditorView::OnShowSelection()
{
    CObjectArea *photo = m_document.GetArea(CObjectArea::kTypeImage, 0);
    if (!photo)
        return;
    // The photo the document picked becomes the view's selection, so that
    // the bars and Delete act on the photo shown.
    deselectAll();
    photo->Select(true);
    m_hasSelection = true;
    m_selectedType = CObjectArea::kTypeImage;
    m_frame.ShowSelection(photo);
    scrollIntoView(photo->GetPaperRect());
    viewport()->update();
}

void CMosellEditorView::OnContentRestored()
{
    // The tracked area may be gone, so it is dropped without any comparison.
    m_tracked = nullptr;
    if (m_rubberBand.isTracking()) {
        m_rubberBand.trackCancel();
        m_frame.SetFreeSizeMode(false);
    }
    m_hasSelection = false;
    m_selectedType = 0;
    // The first type, in this order, whose first area is selected becomes the selection.
    for (const int type : { CObjectArea::kTypeText, CObjectArea::kTypeEditableText,
             CObjectArea::kTypeLogo, CObjectArea::kTypeImage }) {
        const CObjectArea *head = m_document.GetArea(type, 0);
        if (!m_hasSelection && head && head->isSelected()) {
            m_hasSelection = true;
            m_selectedType = type;
        }
    }
    // One selection at a time: another selected area is shown plain.
    for (const int type : { CObjectArea::kTypeText, CObjectArea::kTypeEditableText,
             CObjectArea::kTypeLogo, CObjectArea::kTypeImage }) {
        for (int i = 0; i < m_document.GetAreaCount(type); ++i) {
            // Only the first area of the selected type keeps its selection; every other area is
            // deselected.
            if (!m_hasSelection || type != m_selectedType || i > 0)
                m_document.GetArea(type, i)->Select(false);
        }
    }
    m_frame.SetThumbnailText(m_document.GetThumbnailText());
    m_frame.ShowSelection(GetSelectedArea());
    viewport()->update();
}

void CMosellEditorView::scrollIntoView(const CRect &paperRect)
{
    const double s = m_document.GetScale();
    // Paper coordinates times scale are compared with scroll values, which count sheet pixels.
    const auto reveal = [](QScrollBar *bar, int from, int to) {
        const int page = bar->pageStep();
        // Scrolls so the far edge ends the page, then so the near edge starts it; a box wider than
        // a page shows its near edge. Page 500, value 0, span 600..800: value becomes 300, showing
        // 300..800.
        if (to - bar->value() > page)
            bar->setValue(to - page);
        if (from < bar->value())
            bar->setValue(from);
    };
    reveal(horizontalScrollBar(), static_cast<int>(paperRect.left * s),
        static_cast<int>(paperRect.right * s));
    reveal(verticalScrollBar(), static_cast<int>(paperRect.top * s),
        static_cast<int>(paperRect.bottom * s));
}

void CMosellEditorView::deselectAll()
{
    for (const int type : { CObjectArea::kTypeText, CObjectArea::kTypeImage,
             CObjectArea::kTypeEditableText, CObjectArea::kTypeLogo }) {
        for (int i = 0; i < m_document.GetAreaCount(type); ++i)
            m_document.GetArea(type, i)->Select(false);
    }
}

void CMosellEditorView::updateScrollRange()
{
    const QSize sheet = sheetSize();
    // A sheet that fits the view without scroll bars gets none: the viewport
    // measured while they still show would keep them for ever.
    const QSize room = maximumViewportSize();
    const bool fits = sheet.width() <= room.width() && sheet.height() <= room.height();
    const QSize client = fits ? room : viewport()->size();
    // A line is a hundredth of the sheet, as the scroll view's default.
    horizontalScrollBar()->setRange(0, std::max(0, sheet.width() - client.width()));
    horizontalScrollBar()->setPageStep(std::max(1, client.width()));
    horizontalScrollBar()->setSingleStep(std::max(1, sheet.width() / 100));
    // Sheet 1000 high in a 600 client: range 0..400, page 600, single step 10.
    verticalScrollBar()->setRange(0, std::max(0, sheet.height() - client.height()));
    verticalScrollBar()->setPageStep(std::max(1, client.height()));
    verticalScrollBar()->setSingleStep(std::max(1, sheet.height() / 100));
}

void CMosellEditorView::syncOrigin() const
{
    // Though const, this updates the document, which derives the origin from centring and scroll;
    // every view-to-paper conversion needs it first.
    const QSize client = viewport()->size();
    m_document.SetCentring(client.width(), client.height());
    m_document.SetScrollPosition(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CMosellEditorView::updateCursor(QPoint point)
{
    // Free-size mode shows a cross everywhere.
    if (m_frame.IsFreeSizeMode()) {
        viewport()->setCursor(Qt::CrossCursor);
        return;
    }
    // Hit-test order: file information while shown, editable text, logo, photo.
    const CSheet &sheet = m_document.sheet();
    std::vector<int> types;
    if (sheet.hasFileInfo())
        types.push_back(CObjectArea::kTypeText);
    types.insert(types.end(),
        { CObjectArea::kTypeEditableText, CObjectArea::kTypeLogo, CObjectArea::kTypeImage });
    // The first area that reports a shape at the point decides the cursor.
    for (const int type : types) {
        for (int i = 0; i < m_document.GetAreaCount(type); ++i) {
            if (const auto shape = m_document.GetArea(type, i)->cursorAt(point)) {
                viewport()->setCursor(*shape);
                return;
            }
        }
    }
    // With no area under the pointer the viewport falls back to its inherited cursor.
    viewport()->unsetCursor();
}
