#pragma once

#include "ccolor.h"
#include "crect.h"
#include "recttracker.h"

#include <QSize>
#include <QString>

#include <functional>

// One area of a sheet: a rectangle in paper pixels (origin at the paper's
// top-left corner) and the same rectangle in view pixels as a tracker, which
// the view moves and resizes. The paper rectangle is always aligned: left and
// top even, width and height multiples of 4.
class CObjectArea : public RectTracker
{
public:
    // Type codes, also written in the template file.
    enum AreaType {
        kTypeObject = 0,
        kTypeImageCopy = 100, // a photo that repeats another; template file only
        kTypeText = 1600,
        kTypeImage = 1700,
        kTypeEditableText = 1800,
        kTypeLogo = 1900,
    };
    // Style word of a selected area: dotted frame with the handles inside.
    static constexpr int kSelectedStyle = dottedLine | resizeInside;
    static constexpr int kMinTrackSize = 2;

    // Called while the area is tracked with the handle and the proposed
    // rectangle in view pixels, which it may change.
    using AdjustCallback = std::function<void(int handle, CRect &rect)>;

    CObjectArea();
    ~CObjectArea() override;

    // Keeps the minimum size, then lets the adjust callback constrain the rectangle.
    void AdjustRect(int handle, CRect *rect) override;
    void OnChangedRect(const CRect &rectOld) override;

    // Stores the rectangle and aligns it.
    virtual void SetPaperRect(int left, int top, int right, int bottom);
    virtual CRect GetPaperRect() const;
    virtual void SetRotation(int rotation) { m_rotation = rotation; }
    virtual int GetRotation() const { return m_rotation; }
    // Whether a rotation index turns the area a quarter (90 or 270 degrees),
    // which exchanges its printed width and height.
    static bool IsQuarterTurn(int rotation) { return rotation == 1 || rotation == 3; }
    // Text escapement in tenths of a degree: index 1 is 2700, 2 is 1800, 3 is 900.
    virtual int GetRotationAngle() const;
    virtual void SetCaption(const QString &caption) { m_caption = caption; }
    virtual QString GetCaption() const { return m_caption; }
    // Stores the view rectangle; the first one also becomes the last tracker rectangle.
    virtual void SetTrackerRect(int left, int top, int right, int bottom);
    virtual CRect GetTrackerRect() const { return m_rect; }
    virtual void SetEmptyColor(const CColor &color) { m_emptyColor = color; }
    virtual CColor GetEmptyColor() const { return m_emptyColor; }
    virtual std::uint32_t GetEmptyColorRef() const { return m_emptyColor.colorRef(); }
    virtual void SetStyle(int style) { m_nStyle = style; }
    virtual int GetStyle() const { return m_nStyle; }
    // Paper rectangle from the tracker rectangle after the operator moved or
    // resized it: only the edges that changed since the last conversion are
    // taken over; the result stays on the paper and aligned.
    virtual void UpdatePaperRect(
        int originX, int originY, double scale, int paperWidth, int paperHeight);
    // Tracker rectangle (and last tracker rectangle) from the paper rectangle.
    virtual void UpdateTrackerRect(int originX, int originY, double scale);
    virtual void Select(bool selected);
    virtual void SetAdjustCallback(AdjustCallback callback)
    {
        m_adjustCallback = std::move(callback);
    }
    virtual CRect GetLastTrackerRect() const { return m_lastTrackerRect; }
    virtual void SetType(int type) { m_type = type; }
    virtual int GetType() const { return m_type; }
    // Clears bit 0 of left and top and raises width and height to multiples of 4.
    virtual void AlignRect(CRect *rect) const;
    // An aligned rectangle whose size, raised to a multiple of 4, carried its
    // far edges past the paper is moved back onto it by an even amount, so
    // left and top stay even; never past the paper's left and top edges.
    static void MoveOntoPaper(CRect &rect, QSize paper);

    bool isSelected() const { return m_nStyle == kSelectedStyle; }

protected:
    CColor m_emptyColor { 255, 255, 255 };
    int m_rotation = 0;
    CRect m_paperRect;
    QString m_caption;
    CRect m_lastTrackerRect;
    int m_type = kTypeObject;
    AdjustCallback m_adjustCallback;
};
