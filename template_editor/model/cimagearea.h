#pragma once

#include "cobjectarea.h"

// A photo area. The viewport is the photo itself; the boundary is the cut
// margin around it, so the paper rectangle is always the viewport inflated by
// the boundary. Head line and face size (pixels) place the ID-photo guides.
class CImageArea : public CObjectArea
{
public:
    // Photo type codes: guides apply to ID photos only.
    enum PhotoType { kPortrait = 0, kIdPhoto = 1 };
    static constexpr int kDefaultResize = 2;

    CImageArea();

    // Takes r as the outer rectangle: aligns it and keeps the viewport the
    // boundary inside it.
    void SetPaperRect(int left, int top, int right, int bottom) override;
    // The viewport inflated by the boundary.
    CRect GetPaperRect() const override;

    virtual void SetResize(int resize) { m_resize = resize; }
    virtual int GetResize() const { return m_resize; }
    virtual void SetPhotoType(int photoType) { m_photoType = photoType; }
    virtual int GetPhotoType() const { return m_photoType; }
    virtual void SetHeadLine(int headLine) { m_headLine = headLine; }
    virtual int GetHeadLine() const { return m_headLine; }
    virtual void SetFaceSize(int faceSize) { m_faceSize = faceSize; }
    virtual int GetFaceSize() const { return m_faceSize; }
    // Shortens head line, then face size, until both fit in the photo's
    // height (its width when turned a quarter); true when anything changed.
    virtual bool FitGuides();
    // Stores and aligns the viewport.
    virtual void SetViewport(int left, int top, int right, int bottom);
    virtual CRect GetViewport() const { return m_viewport; }
    virtual void SetBoundary(int boundary);
    virtual int GetBoundary() const { return m_boundary; }
    virtual void SetSizable(bool sizable) { m_sizable = sizable; }
    virtual bool IsSizable() const { return m_sizable; }

private:
    int m_resize = kDefaultResize;
    int m_photoType = kIdPhoto;
    int m_headLine = 0;
    int m_faceSize = 0;
    CRect m_viewport;
    int m_boundary = 0;
    bool m_sizable = true;
};
