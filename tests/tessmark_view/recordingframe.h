#pragma once

#include "cobjectarea.h"
#include "editorframe.h"

#include <QList>
#include <QString>

#include <utility>

// An editor frame for view tests: records what the view tells it and answers
// the free-size toggle from a field.
class RecordingFrame : public EditorFrame
{
public:
    void ShowSelection(const CObjectArea *area) override { shown.append(area); }
    // The area may be a copy that lives only during the call.
    void ShowAreaGeometry(const CObjectArea *area) override
    {
        geometry.append(area ? area->GetPaperRect() : CRect {});
    }
    void SetZoomRatio(double ratio) override { zoom.append(ratio); }
    void SetThumbnailText(const QString &text) override { thumbnailTexts.append(text); }
    void RefreshThumbnail() override { ++thumbnailRefreshes; }
    void EnableThumbnailBar(bool enable) override { thumbnailBar.append(enable); }
    void SetAutoThumbnail(bool checked, bool enabled) override
    {
        autoThumbnail.append({ checked, enabled });
    }
    bool IsFreeSizeMode() const override { return freeSize; }
    void SetFreeSizeMode(bool on) override
    {
        freeSize = on;
        freeSizeSets.append(on);
    }

    QList<const CObjectArea *> shown;
    QList<CRect> geometry; // paper rectangles shown
    QList<double> zoom;
    QStringList thumbnailTexts;
    int thumbnailRefreshes = 0;
    QList<bool> thumbnailBar;
    QList<std::pair<bool, bool>> autoThumbnail;
    bool freeSize = false;
    QList<bool> freeSizeSets;
};
