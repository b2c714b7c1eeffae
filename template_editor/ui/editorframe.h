#pragma once

#include <QString>

class CObjectArea;

// What an editor view asks of the window that holds the information bars. The
// bars always show the active document window's template.
class EditorFrame
{
public:
    virtual ~EditorFrame() = default;

    // Fills and enables the bars for the selected area, or for none.
    virtual void ShowSelection(const CObjectArea *area) = 0;
    // Refreshes only the area bar's position and size, also during a drag.
    virtual void ShowAreaGeometry(const CObjectArea *area) = 0;
    // Selects the zoom entry of that ratio; nothing when none matches.
    virtual void SetZoomRatio(double ratio) = 0;
    virtual void SetThumbnailText(const QString &text) = 0;
    virtual void RefreshThumbnail() = 0;
    virtual void EnableThumbnailBar(bool enable) = 0;
    virtual void SetAutoThumbnail(bool checked, bool enabled) = 0;
    // The "Add Free Size Photo" toggle: while on, a drag on the sheet draws a
    // new photo area.
    virtual bool IsFreeSizeMode() const = 0;
    virtual void SetFreeSizeMode(bool on) = 0;
};
