#pragma once

#include "cdib.h"
#include "ceditabletextarea.h"
#include "cimagearea.h"
#include "clogoarea.h"
#include "ctextarea.h"
#include "edgesnap.h"
#include "sheetcontent.h"
#include "tessmarkstrings.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The areas of one sheet and the geometry that binds them: the paper they lie
// on, the view mapping (scale and origin), the cut margin, the 50-area limit,
// selection by click, rotation, nudging, keeping photo groups in step and the
// overlap test. The document owns one sheet.
//
// Each kind of area has its own list; the head of a list is the current area
// of that kind. Photo areas with the same caption (case-sensitive) form a
// group that shares size, rotation, photo type and guides.
class CSheet
{
public:
    static constexpr int kMaxAreaCount = 50;
    static constexpr TessmarkStrings::Id kAreaLimitMessage = TessmarkStrings::MaxAreasExceeded;
    static constexpr double kDefaultScale = 0.25;
    // Arrow keys move an area by this many paper pixels.
    static constexpr int kNudgeStep = 2;
    enum NudgeDirection { NudgeLeft = 0, NudgeRight = 1, NudgeUp = 2, NudgeDown = 3 };

    CSheet();
    ~CSheet();
    CSheet(const CSheet &) = delete;
    CSheet &operator=(const CSheet &) = delete;

    void setPaperSize(QSize size) { m_paperSize = size; }
    QSize paperSize() const { return m_paperSize; }
    void setSafeRect(const CRect &rect) { m_safeRect = rect; }
    CRect safeRect() const { return m_safeRect; }
    // Pixels; raised to the next multiple of 4 (keptCutMargin).
    void setCutMargin(int margin);
    // The cut margin a sheet keeps of `margin`: the next multiple of 4.
    static int keptCutMargin(int margin);
    int cutMargin() const { return m_cutMargin; }
    void setFileInfo(bool on) { m_fileInfo = on; }
    bool hasFileInfo() const { return m_fileInfo; }

    // Settings kept with the areas in the template file.
    // Id of the paper entry the sheet is made for; 0 means none.
    void setRibbon(int id) { m_ribbon = id; }
    int ribbon() const { return m_ribbon; }
    // Template name: the file's base name.
    void setName(const QString &name) { m_name = name; }
    QString name() const { return m_name; }
    void setTrimMark(bool on) { m_trimMark = on; }
    bool trimMark() const { return m_trimMark; }
    // Pixels.
    void setTrimMarkLength(int length) { m_trimMarkLength = length; }
    int trimMarkLength() const { return m_trimMarkLength; }
    // The trim-mark length of a new template, and of a file that gives none:
    // 3 mm at the resolution, truncated.
    static int defaultTrimMarkLength(int dpi);
    // The thumbnail read with the template, or null.
    void setThumbnail(std::unique_ptr<CDib> thumbnail) { m_thumbnail = std::move(thumbnail); }
    const CDib *thumbnail() const { return m_thumbnail.get(); }
    // Generate the thumbnail when saving. Without a thumbnail the flag is
    // forced on and reads on: there is nothing else to save.
    void setAutoThumbnail(bool on) { m_autoThumbnail = on || !m_thumbnail; }
    bool autoThumbnail() const { return m_autoThumbnail || !m_thumbnail; }
    // Draw the thumbnail text on a generated thumbnail.
    void setThumbnailTextFlag(bool on) { m_thumbnailText = on; }
    bool thumbnailTextFlag() const { return m_thumbnailText; }
    // Full paths of the logo files that belong to the opened template.
    void setLogoFiles(const QStringList &paths) { m_logoFiles = paths; }
    void addLogoFile(const QString &path) { m_logoFiles.append(path); }
    QStringList logoFiles() const { return m_logoFiles; }
    // A copy of what editing changes, and its return: the areas come back as
    // new objects placed for the current view mapping. The thumbnail text is
    // the document's and left empty here.
    SheetContent content() const;
    void setContent(const SheetContent &content);
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // View mapping: view = origin + paper x scale, origin = centring - scroll.
    // A new scale recomputes every tracker rectangle; a new centring offset
    // or scroll position moves them by the change of the origin.
    void setScale(double scale);
    double scale() const { return m_scale; }
    void setCentringOffset(QPoint offset);
    void setScrollPosition(QPoint position);
    QPoint origin() const { return m_centring - m_scroll; }
    void updateTrackerRect(CObjectArea &area) const;

    // Lists by type code (1600, 1700, 1800, 1900). Out of range gives null or 0.
    int areaCount(int type) const;
    CObjectArea *area(int type, int index) const;
    int totalAreaCount() const;
    bool isFull() const { return totalAreaCount() >= kMaxAreaCount; }
    const std::vector<std::unique_ptr<CImageArea>> &imageAreas() const { return m_imageAreas; }
    const std::vector<std::unique_ptr<CTextArea>> &textAreas() const { return m_textAreas; }
    const std::vector<std::unique_ptr<CEditableTextArea>> &editableTextAreas() const
    {
        return m_editableTextAreas;
    }
    const std::vector<std::unique_ptr<CLogoArea>> &logoAreas() const { return m_logoAreas; }

    // A new area appended to its list; null when the sheet already holds the
    // most areas it may (the caller shows kAreaLimitMessage).
    CImageArea *addImageArea();
    CTextArea *addTextArea();
    CEditableTextArea *addEditableTextArea();
    CLogoArea *addLogoArea();
    // Destroys the area; false when the index is out of range.
    bool removeArea(int type, int index);
    // Moves the area to the head of its list and selects it; the head or null.
    CObjectArea *selectArea(int type, int index);
    void deselectAll();

    // The paper in view pixels and the smallest side a photo may be dragged to
    // (minimumPaperSide, scaled).
    CRect paperInView() const;
    int minimumSide() const;
    // Twice the cut margin plus 4 paper pixels.
    int minimumPaperSide() const { return 2 * m_cutMargin + 4; }
    // Tracking rule: a move is pushed back onto the paper; a resize is
    // clamped as clampToMinimum does.
    static void constrainTrack(const CRect &paper, const CRect &last, int minSide, CRect &rect);
    // A drawn rectangle normalised and clamped as clampToMinimum does.
    static CRect constrainRubberBand(CRect rect, const CRect &sheet, int minSide);
    // Each edge clamped to the paper, then at least minSide across, moved
    // back onto the paper where that made it reach past the far edges.
    static void clampToMinimum(const CRect &paper, int minSide, CRect &rect);

    // A left press at a view point: the first area hit (file-information text
    // while shown, editable text, logo, photo; each list from its head) goes
    // to the head of its list, is selected and starts tracking under the
    // tracking rule; every area tested before it is deselected. Null and
    // everything deselected when nothing is hit.
    CObjectArea *pressArea(QPoint point);
    // After the track of a pressed area ended: takes a changed rectangle over
    // into paper pixels (the snapped one, if the drag snapped), brings a
    // photo's group in step, and deselects every other area. True when the
    // sheet changed.
    bool finishTrack(CObjectArea *area, bool changed);

    // Snapping while a pressed area is dragged: each moving edge within
    // `reach` paper pixels of an outer edge of another area or of the safe
    // rectangle is put on it, before the tracking rule applies; 0 turns it
    // off. A snap that would make the dragged photo overlap another photo is
    // not taken.
    void setSnapReach(int reach) { m_snapReach = reach; }
    // The snap of the drag in progress: the paper rectangle it gives
    // (aligned, on the paper) and the edges it snapped to; none otherwise.
    const std::optional<EdgeSnap::Result> &dragSnap() const { return m_dragSnap; }
    // Gives the area the paper rectangle of the drag's snap, if there is one.
    void takeDragSnap(CObjectArea &area) const;

    // Turns the head area of the type to a rotation index; a quarter turn
    // swaps its sides. The area stays on the paper. False without an area.
    bool rotateArea(int type, int rotation);
    // Moves an area of the type (the head by default) by kNudgeStep, not off
    // the paper. False when there is no area or it already touches that edge.
    bool nudgeArea(int type, int direction, int index = 0);

    // Group operations from a source photo to every other photo of its caption.
    void syncGroupSizeAndRotation(const CImageArea &source);
    void syncGroupOuterSize(const CImageArea &source);
    void syncGroupGuides(const CImageArea &source);
    void syncGroupPhotoType(const CImageArea &source);

    // Index of the first photo whose outer rectangle overlaps a later one,
    // or -1; other, when given, receives the index of that later photo.
    // Touching edges do not overlap.
    int findOverlap(int *other = nullptr) const;

    // What keeps the sheet from being saved, before any file is touched: no
    // photo at all, or the first two photos that overlap.
    struct SaveRefusal
    {
        TessmarkStrings::Id id = TessmarkStrings::SaveNoPhotoArea;
        int photo = -1; // the overlapping photos' indices; -1 for no photo
        int otherPhoto = -1;
    };
    std::optional<SaveRefusal> saveRefusal() const;

private:
    template <typename Fn> void forEachArea(Fn fn) const;
    void moveTrackers(QPoint oldOrigin);
    // Pulls the rectangle back onto the paper (left, top, right, bottom).
    void keepOnPaper(CRect &rect) const;
    // Fits a rectangle of boundary b onto the paper as rotation and group size do.
    void fitOnPaper(CRect &viewport, int boundary) const;
    // Snaps a tracker rectangle proposed for the pressed area (setSnapReach);
    // true when it snapped, the snap then kept in m_dragSnap.
    bool snapTrack(const CObjectArea &area, int handle, CRect &rect);
    // The paper rectangle that the area takes when its drag ends at `tracker`.
    CRect trackedPaperRect(const CObjectArea &area, const CRect &tracker) const;
    // A snapped paper rectangle aligned and on the paper.
    CRect placeSnap(const EdgeSnap::Result &snap, int edges) const;
    bool overlapsOtherPhoto(const CObjectArea &area, const CRect &paper) const;

    QSize m_paperSize { 0, 0 };
    CRect m_safeRect;
    double m_scale = kDefaultScale;
    QPoint m_centring;
    QPoint m_scroll;
    int m_cutMargin = 0;
    bool m_fileInfo = false;
    bool m_modified = false;
    int m_ribbon = 0;
    QString m_name;
    bool m_trimMark = false;
    int m_trimMarkLength = 0;
    std::unique_ptr<CDib> m_thumbnail;
    bool m_autoThumbnail = false;
    bool m_thumbnailText = false;
    QStringList m_logoFiles;
    int m_snapReach = 0;
    std::optional<EdgeSnap::Result> m_dragSnap;
    std::vector<std::unique_ptr<CImageArea>> m_imageAreas;
    std::vector<std::unique_ptr<CTextArea>> m_textAreas;
    std::vector<std::unique_ptr<CEditableTextArea>> m_editableTextAreas;
    std::vector<std::unique_ptr<CLogoArea>> m_logoAreas;
};
