/*
 * An undo-stack step that holds shared snapshots of the sheet content before and after an edit,
 * and hands one of them back to the document on undo or redo. The first redo, which QUndoStack
 * runs on push, is skipped because the document already shows the after state. Nudge and
 * thumbnail-text steps carry an id, so consecutive steps of that kind merge. A merge that returns
 * to the before state marks the step obsolete.
 */
#include "sheeteditstep.h"

#include "cmoselleditordoc.h"

#include <QCoreApplication>

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP below, or name() finds no translation.
constexpr char kContext[] = "Tessmark";

// Indexed by SheetEditStep::Kind.
constexpr const char *kNames[] = {
    QT_TRANSLATE_NOOP("Tessmark", "Move"),
    QT_TRANSLATE_NOOP("Tessmark", "Resize"),
    QT_TRANSLATE_NOOP("Tessmark", "Nudge"),
    QT_TRANSLATE_NOOP("Tessmark", "Position"),
    QT_TRANSLATE_NOOP("Tessmark", "Size"),
    QT_TRANSLATE_NOOP("Tessmark", "Rotation"),
    QT_TRANSLATE_NOOP("Tessmark", "Head Line"),
    QT_TRANSLATE_NOOP("Tessmark", "Face Size"),
    QT_TRANSLATE_NOOP("Tessmark", "Photo Type"),
    QT_TRANSLATE_NOOP("Tessmark", "Group"),
    QT_TRANSLATE_NOOP("Tessmark", "Text"),
    QT_TRANSLATE_NOOP("Tessmark", "Add Photo"),
    QT_TRANSLATE_NOOP("Tessmark", "Add Text"),
    QT_TRANSLATE_NOOP("Tessmark", "Add Logo"),
    QT_TRANSLATE_NOOP("Tessmark", "Delete Area"),
    QT_TRANSLATE_NOOP("Tessmark", "Logo File"),
    QT_TRANSLATE_NOOP("Tessmark", "Cut Margin"),
    QT_TRANSLATE_NOOP("Tessmark", "Trim Marks"),
    QT_TRANSLATE_NOOP("Tessmark", "File Information"),
    QT_TRANSLATE_NOOP("Tessmark", "Auto Thumbnail"),
    QT_TRANSLATE_NOOP("Tessmark", "Thumbnail Text On"),
    QT_TRANSLATE_NOOP("Tessmark", "Thumbnail Text"),
    QT_TRANSLATE_NOOP("Tessmark", "Edit"),
};
// Checks only the count. Each name's position must still follow the order of Kind by hand.
static_assert(std::size(kNames) == SheetEditStep::Edit + 1);

// Steps that join the step before them when it is of the same kind.
constexpr int kNudgeId = 1;
constexpr int kThumbnailTextId = 2;

} // namespace

QString SheetEditStep::sourceName(Kind kind)
{
    // The untranslated name, exactly as the table holds it.
    return QString::fromLatin1(kNames[kind]);
}

QString SheetEditStep::name(Kind kind)
{
    return QCoreApplication::translate(kContext, kNames[kind]);
}

SheetEditStep::SheetEditStep(CMosellEditorDoc &document, Kind kind,
    std::shared_ptr<const SheetContent> before, std::shared_ptr<const SheetContent> after,
    const Nudged &nudged)
    : QUndoCommand(name(kind))
    , m_document(document)
    , m_kind(kind)
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_nudged(nudged)
{ }

void SheetEditStep::undo()
{
    m_document.restoreContent(m_before);
}

void SheetEditStep::redo()
{
    // QUndoStack::push calls redo at once. The edit is already applied, so that first call only
    // records the push.
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    m_document.restoreContent(m_after);
}

int SheetEditStep::id() const
{
    switch (m_kind) {
    case Nudge:
        return kNudgeId;
    case ThumbnailText:
        return kThumbnailTextId;
    default:
        // -1 keeps every other kind from merging.
        return -1;
    }
}

bool SheetEditStep::mergeWith(const QUndoCommand *other)
{
    // QUndoStack offers only a step with the same id, so next is taken to be a SheetEditStep of
    // the same kind.
    const auto *next = static_cast<const SheetEditStep *>(other);
    // Another area nudged next is a step of its own.
    if (m_kind == Nudge
        && (next->m_nudged.type != m_nudged.type || next->m_nudged.from != m_nudged.to))
        return false;
    m_after = next->m_after;
    // Keeping the new end point lets the following nudge join in turn, since it must start where
    // this one now ends.
    m_nudged.to = next->m_nudged.to;
    // Nudged back where it was: the step is dropped.
    setObsolete(m_after->sameTemplate(*m_before));
    return true;
}
