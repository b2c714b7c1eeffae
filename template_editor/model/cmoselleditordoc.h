#pragma once

#include "cmosellfile.h"
#include "csheet.h"
#include "sheeteditstep.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>

class CIdPhotoConfigInfo;
class Prompter;
class VolumeProvider;
class CNewSheetInfo;
class CPaperInfo;
class CPrinterInfo;

// One open template: the sheet, its path and the operations through which the
// view and the bars change it. Every change is one step on the document's
// undo stack, and the template counts as modified while the stack is away
// from the state last saved or opened. Views learn of changes through
// updateViews().
class CMosellEditorDoc : public QObject
{
    Q_OBJECT

public:
    // Hints carried by updateViews().
    enum UpdateHint {
        HintAll = 0,
        HintSaved = 1, // the template was written; logo areas now name its copies
        HintThumbnail = 2, // the held thumbnail was dropped
        HintGroup = 3, // a photo joined a group
    };
    static constexpr int kEmptyPhotoRed = 128;
    static constexpr int kEmptyPhotoGreen = 192;
    static constexpr int kEmptyPhotoBlue = 255;
    static inline const QString kNewTextCaption = QStringLiteral("TEXT");
    static inline const QString kOneGroupCaption = QStringLiteral("A");
    // Size of a new text or logo box, millimetres.
    static constexpr int kDefaultBoxWidthMm = 20;
    static constexpr int kDefaultBoxHeightMm = 10;

    // What the document takes from the running program.
    struct Environment
    {
        const CPrinterInfo *printer = nullptr;
        const CIdPhotoConfigInfo *idPhotoConfig = nullptr;
        // The printer's ID-photo folder below the save folder; new templates
        // get their path below it and its drive is checked before a save.
        QString idPhotoFolder;
        // Folders missing between it and a template are created when saving.
        QString saveRoot;
        Prompter *prompter = nullptr;
        // The system's volumes when null.
        const VolumeProvider *volumes = nullptr;
        // The Save As dialog: the path chosen from the proposed one, or an
        // empty string when the operator cancels.
        std::function<QString(const QString &proposed)> askSavePath;
        // The thumbnail generated for a save; the sheet drawn small when unset.
        std::function<std::unique_ptr<CDib>(const CMosellEditorDoc &)> renderThumbnail;
    };

    // Free bytes a save needs: a first save; any save, before the sizes of
    // the files it replaces; a thumbnail still to be generated.
    static constexpr quint64 kFirstSaveSpace = 71680;
    static constexpr quint64 kSaveSpace = 10240;
    static constexpr quint64 kThumbnailSpace = 61440;
    // Steps kept per template; the oldest go first.
    static constexpr int kUndoLimit = 200;

    // Makes everything the document is changed through until it ends one
    // step of that kind; steps opened inside it join it. A step that changes
    // nothing (a refused edit) is not kept.
    class Edit
    {
    public:
        Edit(CMosellEditorDoc &document, SheetEditStep::Kind kind);
        ~Edit();
        Edit(const Edit &) = delete;
        Edit &operator=(const Edit &) = delete;

    private:
        CMosellEditorDoc &m_document;
    };

    explicit CMosellEditorDoc(const Environment &environment, QObject *parent = nullptr);
    ~CMosellEditorDoc() override;

    // A new sheet from the New dialog's record. False, with nothing made,
    // when the record's paper is not one of the printer's papers.
    bool OnNewDocument(const CNewSheetInfo &info);
    // Reads a template that already passed CMosellFile::Validate. False when
    // it cannot be read, or when its ribbon names no paper of the current
    // printer (the caller shows kForeignPaperMessage); the document then holds
    // nothing from the file.
    bool OnOpenDocument(const QString &path);
    static constexpr TessmarkStrings::Id kForeignPaperMessage = TessmarkStrings::InvalidFormat;

    // The Save command: refuses sheets without photos or with overlapping
    // photos and read-only files; a template never written yet gets its
    // folders and a space check first. True when the template was written.
    bool DoFileSave();
    // Saves under path, or under the path the Save As dialog gives when path
    // is empty; replace makes it the document's path. True when written.
    bool DoSave(const QString &path, bool replace = true);

    QString GetPathName() const { return m_pathName; }
    QString GetTitle() const { return m_title; }
    // Keeps the text up to its last ".".
    void SetTitle(const QString &title);
    bool IsNeverSaved() const { return m_neverSaved; }
    void SetThumbnailText(const QString &text);
    QString GetThumbnailText() const { return m_thumbnailText; }
    bool IsModified() const { return m_sheet->isModified(); }
    // False makes the state now the saved one of the undo history; true
    // leaves no state of it saved.
    void SetModifiedFlag(bool modified);
    QUndoStack &undoStack() { return m_undoStack; }
    // Undo and redo put a state recorded by a step back: the areas are new
    // objects, and the views pick their selection up from them.
    void restoreContent(const std::shared_ptr<const SheetContent> &content);
    const CSheet &sheet() const { return *m_sheet; }

    // Lists by type code 1600, 1700, 1800, 1900; null or 0 for other codes and indexes.
    int GetAreaCount(int type) const { return m_sheet->areaCount(type); }
    CObjectArea *GetArea(int type, int index) const { return m_sheet->area(type, index); }
    int GetTotalAreaCount() const { return m_sheet->totalAreaCount(); }
    // Moves the area to the head of its list, then selects or deselects it.
    CObjectArea *SelectArea(int type, int index, bool select);
    bool RemovePhotoArea(int index);
    bool RemoveEditableArea(int index);
    bool RemoveLogoArea(int index);
    // New areas from a rectangle drawn in the view, placed at the head of
    // their list; null when the sheet is full (the view shows message 101).
    CImageArea *AddPhotoArea(const CRect &trackerRect);
    CLogoArea *AddLogoArea(const CRect &trackerRect);
    CEditableTextArea *AddEditableArea(const CRect &trackerRect);
    // The first of "A" to "Z", then "AA" to "ZZ", no photo has; "A" when all are used.
    QString MakeCaption() const;

    // The current area of a type is the head of its list.
    void SetCurrentPaperRect(int type, const CRect &rect);
    CRect GetCurrentPaperRect(int type) const;
    void SetCurrentRotation(int type, int rotation);
    int GetCurrentRotation(int type) const;
    void SetCurrentCaption(int type, const QString &text);
    // One value typed for the current area of a type, in pixels: x or y moves
    // it (kept on the paper), w or h resizes it. A photo's values are its
    // inner rectangle; its paper rectangle lies the cut margin around it, and
    // a new outer size goes to its group. False, with nothing changed, when
    // the area would leave the paper or be no more than 4 pixels across
    // inside its margins.
    enum class AreaField { X, Y, Width, Height };
    bool SetCurrentAreaField(int type, AreaField field, int pixels);
    // Direction: CSheet::NudgeDirection.
    bool Nudge(int type, int index, int direction);
    // A left press in a view and the end of its track (CSheet::pressArea,
    // CSheet::finishTrack); a changed area marks the template modified.
    CObjectArea *PressArea(QPoint point) { return m_sheet->pressArea(point); }
    bool FinishTrack(CObjectArea *area, bool changed);
    // Paper pixels within which a dragged edge snaps (CSheet::setSnapReach).
    void SetSnapReach(int reach) { m_sheet->setSnapReach(reach); }
    // Every view of the template redraws; hint as updateViews().
    void UpdateAllViews(int hint) { emit updateViews(hint); }
    bool FindOverlap(int *index) const;

    // On the current photo area; 0 or false without one.
    int GetPhotoType() const;
    void SetPhotoType(int photoType);
    int GetHeadLine() const;
    void SetHeadLine(int headLine);
    int GetFaceSize() const;
    void SetFaceSize(int faceSize);
    CRect GetCurrentViewport() const;
    // Sets the head line (or the face size) of the current photo. The two
    // share the outer rectangle's height (its width when turned a quarter):
    // when they exceed it, the other one makes room.
    void SetCurrentGuide(bool headLine, int pixels);
    // Fits the guides of the current ID photo into it; true when they changed.
    bool FitCurrentGuides();
    void CopyGuidesToGroup(int index);
    void CopyPhotoTypeToGroup(int index);
    void CopySizeToGroup(int index);
    void CopyOuterSizeToGroup(int index);
    // After the current photo got a new caption: it takes over the look and
    // size of the first other photo with that caption.
    void JoinGroup();

    void SetCutMargin(int margin);
    // Refits every photo to a new cut margin (pixels) before it is set: a
    // photo too large for the paper with the margin shrinks to fit, one that
    // would stick out moves in, and ID-photo guides follow.
    void FitPhotosToMargin(int margin);
    int GetCutMargin() const { return m_sheet->cutMargin(); }
    void SetTrimMark(bool on);
    bool GetTrimMark() const { return m_sheet->trimMark(); }
    int GetTrimMarkLength() const { return m_sheet->trimMarkLength(); }
    void SetFileInfo(bool on);
    bool GetFileInfo() const { return m_sheet->hasFileInfo(); }
    void SetThumbnailTextFlag(bool on);
    bool GetThumbnailTextFlag() const { return m_sheet->thumbnailTextFlag(); }
    void SetAutoThumbnail(bool on);
    bool GetAutoThumbnail() const { return m_sheet->autoThumbnail(); }
    bool HasThumbnail() const { return m_sheet->thumbnail() != nullptr; }
    const CDib *GetThumbnailBitmap() const { return m_sheet->thumbnail(); }

    // Current logo area: takes the file and loads it; the load result code.
    int SetLogoFile(const QString &path);
    // Every logo whose file has the same name (ignoring case) takes path and
    // reloads; stops at the first load that fails. The last result.
    int ReplaceLogoFiles(const QString &path);
    // Some logo shows a file of the same name (ignoring case) from elsewhere.
    bool IsLogoNameTaken(const QString &path) const;
    // A logo file of that name would meet the thumbnail written beside the
    // template at templatePath ("<name>.bmp", ignoring case): the copy and the
    // thumbnail would overwrite each other.
    static bool IsThumbnailName(const QString &fileName, const QString &templatePath);
    // Why a logo file of that name (no folder) cannot be chosen for this
    // template: its copy would meet the thumbnail, or the template file
    // cannot hold the name exactly and the printer would miss the logo. The
    // message takes the name for its "%s"; none when the name will do.
    std::optional<TessmarkStrings::Id> LogoNameRefusal(const QString &fileName) const;

    void SetScale(double scale);
    double GetScale() const { return m_sheet->scale(); }
    // Centres the sheet in a view of that size where the view is larger.
    void SetCentring(int viewWidth, int viewHeight);
    void SetScrollPosition(int x, int y);
    QPoint GetOrigin() const { return m_sheet->origin(); }
    QSize GetPaperSize() const { return m_sheet->paperSize(); }
    CRect GetSafeRect() const { return m_sheet->safeRect(); }
    // The printer the template is made for (its resolution converts every length shown).
    const CPrinterInfo *GetPrinterInfo() const { return m_env.printer; }
    // The current printer's paper whose id is the ribbon, or null.
    CPaperInfo *GetPaperInfo() const;
    // 20 mm x 10 mm at the printer's resolution.
    CRect GetDefaultBoxRect() const;

signals:
    void updateViews(int hint);
    void modifiedChanged(bool modified);
    // The selected photo should be scrolled into sight.
    void showSelection();
    // Undo or redo replaced the areas: pointers to the old ones are void.
    void contentRestored();
    // The template was written under its path name: a save, or a Save As
    // that renamed it (not a copy written elsewhere).
    void saved();

private:
    // The modified mark as the undo history reports it.
    void showModified(bool modified);
    void beginEdit(SheetEditStep::Kind kind);
    void endEdit();
    SheetContent currentContent() const;
    // Starts the undo history at the current state; clean unless the
    // template was never saved.
    void resetHistory(bool clean);
    // A save wrote the current state: it becomes the clean one.
    void markSaved();
    void warn(TessmarkStrings::Id id, const QString &suffix = {}) const;
    // No photo, or overlapping photos (the first of them is selected): told and true.
    bool refuseSheet();
    // The save drive is usable and has more than size bytes free; told when not.
    bool checkDisk(quint64 size) const;
    bool createFolders(const QString &path) const;
    // Logo areas whose file is gone get the placeholder; the first is told.
    bool logosPresent();
    // A name the template cannot be saved under: told with the reason and
    // true. A new name must pass the whole name check, an existing one only
    // has to read back from the file as it is.
    bool refuseName(const QString &target, bool isNew) const;
    // A logo named as the thumbnail of a template at target: told and true.
    bool refuseThumbnailName(const QString &target) const;
    bool write(const QString &path);
    bool removeArea(int type, int index);
    // Makes a just appended area the current one of its kind and marks the change.
    template <typename Area> Area *toHead(Area *area, int type);
    CImageArea *currentPhoto() const;
    // Paper rectangle of a rectangle drawn in the view.
    CRect paperRectOf(const CRect &trackerRect) const;

    Environment m_env;
    std::unique_ptr<CSheet> m_sheet;
    QString m_pathName;
    QString m_title;
    QString m_thumbnailText;
    bool m_neverSaved = false;
    // The state last told through modifiedChanged().
    bool m_reportedModified = false;
    QUndoStack m_undoStack;
    // The content as the last step (or the open or save) left it: the state
    // the next step starts from. Selecting an area between two steps moves
    // it to the head of its list without making a step, so the steps hold
    // the order the template was saved in.
    std::shared_ptr<const SheetContent> m_recorded;
    int m_editDepth = 0;
    SheetEditStep::Kind m_editKind = SheetEditStep::Edit;
    SheetEditStep::Nudged m_nudged;
};
