#pragma once

#include "crect.h"

#include <QPoint>
#include <QSize>
#include <Qt>

#include <optional>

class QPainter;

// A rectangle that the user moves and resizes with the mouse: frame and
// handle geometry, hit testing, cursor shapes and drawing. The view feeds the
// mouse events of a drag to Track/trackMove/trackEnd; every proposed rectangle
// passes through AdjustRect, which keeps the minimum size and which
// subclasses extend to constrain the drag. Coordinates are view pixels with
// exclusive right and bottom edges.
class RectTracker
{
public:
    // Bits of the style word.
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };

    // Hit codes: the eight handles, the body, or nothing.
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    // Handle side in pixels; the minimum track size starts at twice this.
    static constexpr int kDefaultHandleSize = 4;

    RectTracker();
    RectTracker(const CRect &rect, int style);

    // Draws the feedback frame of a rectangle being tracked.
    virtual void DrawTrackerRect(QPainter *painter, const CRect &rect) const;
    // Called with every rectangle proposed while tracking, which it may change
    // in place. The base keeps the tracked edges at least m_sizeMin apart.
    virtual void AdjustRect(int handle, CRect *rect);
    // Called after the tracked rectangle changed; rectOld is the one before.
    virtual void OnChangedRect(const CRect &rectOld);
    // Bit i set when handle i is shown: the corners always, the side handles
    // only when the rectangle is long enough to hold them apart.
    virtual unsigned GetHandleMask() const;
    virtual ~RectTracker();
    // The handle size for `rect` (m_rect when null): m_nHandleSize, reduced
    // for inside handles so that two fit across the shorter side.
    virtual int GetHandleSize(const CRect *rect = nullptr) const;

    // Frame, hatching and handles as the style word asks.
    void Draw(QPainter *painter) const;
    // The rectangle covered by the drawing: frame and outside handles included.
    CRect GetTrueRect() const;
    CRect GetHandleRect(int handle) const;
    // hitMiddle for the body, a handle code for a handle of a resizable style,
    // hitNothing outside the drawn rectangle.
    int HitTest(QPoint point) const;
    // The handle or body under the point whatever the style.
    int HitTestHandles(QPoint point) const;
    // Maps a handle of an inverted rectangle to the handle it is drawn as.
    int NormalizeHit(int handle) const;
    // The cursor shape for the point, none when the point is outside.
    std::optional<Qt::CursorShape> cursorAt(QPoint point) const;

    // Starts tracking at a press on the tracker; false when the point hits no
    // handle and no body. allowInvert lets a resize turn the rectangle over.
    bool Track(QPoint point, bool allowInvert = false);
    // Starts a rubber band: an empty rectangle at the point, its bottom-right
    // corner following the mouse.
    void TrackRubberBand(QPoint point, bool allowInvert = true);
    void trackMove(QPoint point);
    // Ends tracking at the release point; true when the rectangle changed.
    bool trackEnd(QPoint point);
    // Abandons tracking and restores the rectangle.
    void trackCancel();
    bool isTracking() const { return m_trackHandle != hitNothing; }
    int trackedHandle() const { return m_trackHandle; }

    CRect m_rect;
    int m_nStyle = 0;
    QSize m_sizeMin;
    int m_nHandleSize = kDefaultHandleSize;

protected:
    bool m_bAllowInvert = false;

private:
    void beginTrack(int handle, QPoint point);
    void applyPoint(QPoint point);

    int m_trackHandle = hitNothing;
    CRect m_rectSave;
    QPoint m_trackDiff;
    QSize m_trackSize;
    bool m_trackMoved = false;
};
