#pragma once

#include "crect.h"
#include "sheetcontent.h"

#include <QUndoCommand>

#include <memory>

class CMosellEditorDoc;

// One undoable change of a template: the sheet's content before and after
// it. Undo and redo put the whole copy back, so the template writes exactly
// the bytes it wrote at either end. Arrow-key nudges of one area, and the
// keys typed into the thumbnail text, join the step before them.
class SheetEditStep : public QUndoCommand
{
public:
    // What the operator did; each kind has its own name in the Edit menu.
    enum Kind {
        Move,
        Resize,
        Nudge,
        Position,
        Size,
        Rotation,
        HeadLine,
        FaceSize,
        PhotoType,
        Group,
        Text,
        AddPhoto,
        AddText,
        AddLogo,
        DeleteArea,
        LogoFile,
        CutMargin,
        TrimMarks,
        FileInformation,
        AutoThumbnail,
        ThumbnailTextFlag,
        ThumbnailText,
        Edit, // a change made outside any named operation
    };
    // The translated name: "Move", "Delete Area", "Cut Margin", ...
    static QString name(Kind kind);
    static QString sourceName(Kind kind);

    // The area a nudge moved: its type and its paper rectangle before and after.
    struct Nudged
    {
        int type = 0;
        CRect from;
        CRect to;
    };

    SheetEditStep(CMosellEditorDoc &document, Kind kind, std::shared_ptr<const SheetContent> before,
        std::shared_ptr<const SheetContent> after, const Nudged &nudged);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    Kind kind() const { return m_kind; }
    const std::shared_ptr<const SheetContent> &before() const { return m_before; }
    const std::shared_ptr<const SheetContent> &after() const { return m_after; }
    // A save changed the state at this end of the step (logos now name their
    // copies): undo and redo bring back the state as saved.
    void setBefore(std::shared_ptr<const SheetContent> before) { m_before = std::move(before); }
    void setAfter(std::shared_ptr<const SheetContent> after) { m_after = std::move(after); }

private:
    CMosellEditorDoc &m_document;
    Kind m_kind;
    std::shared_ptr<const SheetContent> m_before;
    std::shared_ptr<const SheetContent> m_after;
    Nudged m_nudged;
    // The state is already there when the step is pushed.
    bool m_pushed = false;
};
