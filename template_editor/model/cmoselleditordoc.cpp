/*
 * Owns the sheet being edited, builds it from the New dialog or from a template file, saves it,
 * and turns each change into one undo step. Every editing method opens an Edit guard. When the
 * outermost guard closes, endEdit compares the sheet's content, plus the thumbnail text held here,
 * with the snapshot in m_recorded; if the template differs it pushes a SheetEditStep holding both
 * snapshots, so nested edits share one step and edits that change nothing leave none. Saving runs
 * a chain of refusals (sheet, name, a logo named like the thumbnail, folders, disk space, missing
 * logos) before write, and markSaved then makes the written state the undo stack's clean one. The
 * stack's clean flag drives showModified, and the Environment supplies printer, config, prompter,
 * volumes and the save-path and thumbnail hooks; without a prompter the disk and folder checks
 * report failure and warnings go unshown.
 */
#include "cmoselleditordoc.h"

#include "cdirutil.h"
#include "cidphotoconfiginfo.h"
#include "cidphotogrid.h"
#include "cnewsheetinfo.h"
#include "cprinterinfo.h"
#include "logoimagecheck.h"
#include "namecheck.h"
#include "profilefile.h"
#include "prompter.h"
#include "thumbnailrenderer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kLetters = 26;

// dpi * mm is an int product, and the division by 25.4 truncates toward zero: 300 dpi and 50 mm
// give 15000 / 25.4 = 590.55, so 590 pixels. A dpi of 0 gives 0.
int pixelsOfMm(int dpi, int mm)
{
    return static_cast<int>(dpi * mm / kMmPerInch);
}

// Only 0..25 give a capital letter: 0 is "A", 25 is "Z".
QString letter(int i)
{
    return QString(QChar(u'A' + i));
}

} // namespace

CMosellEditorDoc::CMosellEditorDoc(const Environment &environment, QObject *parent)
    : QObject(parent)
    , m_env(environment)
    , m_sheet(std::make_unique<CSheet>())
{
    m_undoStack.setUndoLimit(kUndoLimit);
    connect(&m_undoStack, &QUndoStack::cleanChanged, this,
        [this](bool clean) { showModified(!clean); });
    // endEdit compares against m_recorded, so a snapshot of the empty sheet must exist before the
    // first edit ends.
    m_recorded = std::make_shared<const SheetContent>(currentContent());
}

CMosellEditorDoc::~CMosellEditorDoc()
{
    // The stack empties itself as it goes: nobody is told of that.
    m_undoStack.blockSignals(true);
}

bool CMosellEditorDoc::OnNewDocument(const CNewSheetInfo &info)
{
    const int paperIndex = info.GetPaperIndex();
    const CPaperInfo *paper = m_env.printer ? m_env.printer->GetPaper(paperIndex) : nullptr;
    if (!paper)
        return false;
    // The new sheet is built aside and moved in only once the paper is known, so a failure above
    // leaves the open document as it was.
    auto sheet = std::make_unique<CSheet>();
    const CRect safe = paper->GetSafeRect();
    sheet->setSafeRect(safe);
    sheet->setPaperSize(paper->GetPixelSize());
    sheet->setRibbon(paper->GetId());
    sheet->setAutoThumbnail(true);
    sheet->setFileInfo(false);
    sheet->setName(info.GetName());
    sheet->setCutMargin(info.GetCutMargin());
    // The printer is non-null here, because the paper came from it.
    sheet->setTrimMarkLength(CSheet::defaultTrimMarkLength(m_env.printer->GetDpi()));
    m_sheet = std::move(sheet);

    const CIdPhotoPrtInfo *idPhotoPrinter
        = m_env.idPhotoConfig ? m_env.idPhotoConfig->GetPrtInfo() : nullptr;
    // The path joins the ID photo folder, the category folder, the paper's size folder, the
    // template name and a folder named after the pixel size.
    m_pathName = CMosellFile::templatePath(m_env.idPhotoFolder, CMosellFile::kCategoryFolder,
        paper->GetSizeFolderName(), info.GetName(),
        CMosellFile::pixelSizeFolderName(*paper, paperIndex, idPhotoPrinter));
    SetTitle(QFileInfo(m_pathName).fileName());

    // A count of 0 places no photos; the sheet then holds only the text areas below.
    if (info.GetCount() >= 1) {
        const int margin = info.GetCutMargin();
        // A cell holds the photo plus the cut margin on each side: 400 x 500 with a margin of 12
        // becomes 424 x 524.
        const QSize cell(info.GetCellWidth() + 2 * margin, info.GetCellHeight() + 2 * margin);
        const CPhotoGrid grid { info.GetRows(), info.GetColumns(), info.GetGapX(), info.GetGapY() };
        // Alignment widens a cell to a multiple of 4 pixels and moves it to an
        // even place; where that would make neighbours overlap, the cells are
        // laid out widened. A count that cannot be placed either way (never
        // offered by the New dialog) is placed as the grid says, and the save
        // refuses the overlap.
        std::vector<CRect> cells = CIdPhotoGrid::placeAligned(safe, grid, cell, info.GetCount());
        if (cells.empty())
            cells = CIdPhotoGrid::placeCells(safe, grid, cell, info.GetCount());
        for (const CRect &r : cells) {
            // Captions are taken before each area is added and set right after, so successive
            // photos get A, B, C and so on; with one group every photo shares kOneGroupCaption.
            const QString caption = info.GetOneGroup() ? kOneGroupCaption : MakeCaption();
            CImageArea *photo = m_sheet->addImageArea();
            // If the sheet stops handing out areas, the photos placed so far stay and the rest are
            // dropped.
            if (!photo)
                break;
            photo->SetCaption(caption);
            photo->SetEmptyColor(CColor(kEmptyPhotoRed, kEmptyPhotoGreen, kEmptyPhotoBlue));
            photo->SetBoundary(margin);
            photo->SetPaperRect(r.left, r.top, r.right, r.bottom);
            photo->SetRotation(info.GetRotation());
            photo->SetPhotoType(info.GetIdPhoto());
            photo->SetHeadLine(info.GetHeadLine());
            photo->SetFaceSize(info.GetFaceSize());
            photo->SetResize(CImageArea::kDefaultResize);
            m_sheet->updateTrackerRect(*photo);
        }
    }

    if (m_env.idPhotoConfig) {
        const QString size = paper->GetSize();
        // Text areas come from the config for the paper's size text; the first missing entry ends
        // the loop.
        const int count = m_env.idPhotoConfig->GetTextAreaCount(size);
        for (int k = 0; k < count; ++k) {
            const TextAreaInfo *source = m_env.idPhotoConfig->GetTextArea(size, k);
            CTextArea *text = source ? m_sheet->addTextArea() : nullptr;
            if (!text)
                break;
            const CRect &r = source->rect;
            text->SetPaperRect(r.left, r.top, r.right, r.bottom);
            text->SetRotation(source->rotate);
            text->SetCaption(source->text);
            m_sheet->updateTrackerRect(*text);
        }
    }

    // Never saved: a first DoSave treats the name as new and asks before overwriting an existing
    // file.
    m_neverSaved = true;
    // Passing false clears the history and leaves the document modified, since nothing of it is on
    // disk.
    resetHistory(false);
    return true;
}

bool CMosellEditorDoc::OnOpenDocument(const QString &path)
{
    auto sheet = std::make_unique<CSheet>();
    const CMosellFile file;
    // The file is read into a fresh sheet; a read failure leaves the open document unchanged.
    if (!file.Read(path, *sheet, { m_env.printer, m_env.idPhotoConfig }))
        return false;
    // Paper size and safe rect are taken from the printer's paper matching the sheet's ribbon id,
    // not from the file; an unknown ribbon refuses the whole file.
    const CPaperInfo *paper
        = m_env.printer ? m_env.printer->FindPaperById(sheet->ribbon()) : nullptr;
    if (!paper)
        return false;
    sheet->setPaperSize(paper->GetPixelSize());
    sheet->setSafeRect(paper->GetSafeRect());
    // Opened unmodified; resetHistory(true) then makes this state the clean one.
    sheet->setModified(false);
    m_sheet = std::move(sheet);
    m_pathName = path;
    SetTitle(QFileInfo(path).fileName());
    m_neverSaved = false;
    resetHistory(true);
    return true;
}

bool CMosellEditorDoc::DoFileSave()
{
    if (refuseSheet())
        return false;
    // An existing file is saved in place through DoSave. A new one runs, in order, the new-name
    // check, the thumbnail-name check, folder creation, a disk check of kFirstSaveSpace, the logo
    // check and the write; the first failure returns false with nothing marked saved.
    const QFileInfo file(m_pathName);
    if (file.exists()) {
        // The owner's write permission stands for the read-only attribute,
        // which also holds for a process that may write anyway.
        if (!(file.permissions() & QFile::WriteOwner)) {
            warn(TessmarkStrings::SaveReadOnly);
            return false;
        }
        // Saved in place with replace on, so the logos are renamed to their copies and saved is
        // emitted.
        return DoSave(m_pathName, true);
    }
    // A template not written yet: its logos are checked as Save As does, so
    // none is silently left out of the file.
    if (refuseName(m_pathName, true) || refuseThumbnailName(m_pathName)
        || !createFolders(m_pathName) || !checkDisk(kFirstSaveSpace) || !logosPresent()
        || !write(m_pathName))
        return false;
    // Cleared before markSaved, so a later DoSave checks the name by the stored rule and asks no
    // overwrite question.
    m_neverSaved = false;
    markSaved();
    emit saved();
    return true;
}

bool CMosellEditorDoc::DoSave(const QString &path, bool replace)
{
    QString target = path;
    // An empty path means Save As: the target comes from the askSavePath hook, which gets the
    // current path as a start.
    const bool fromDialog = target.isEmpty();
    if (fromDialog) {
        target = m_env.askSavePath ? m_env.askSavePath(m_pathName) : QString();
        // A name chosen in the dialog must pass the rule for new names.
        if (target.isEmpty() || refuseName(target, true) || refuseThumbnailName(target))
            return false;
        // Choosing the current path again keeps the held thumbnail.
        if (target != m_pathName) {
            // The held thumbnail shows the old template; a new one is generated.
            m_sheet->setThumbnail(nullptr);
            m_sheet->setAutoThumbnail(true);
            emit updateViews(HintThumbnail);
        }
    } else if (refuseName(target, m_neverSaved) || refuseThumbnailName(target)) {
        // A given path is checked as a new name only while the document was never saved; an opened
        // template keeps its stored name.
        return false;
    } else if (m_neverSaved && QFileInfo::exists(target)) {
        // "%s" in the question is replaced by the sheet's name; a missing prompter or any answer
        // other than Yes cancels the save.
        const QString question = TessmarkStrings::text(TessmarkStrings::SaveOverwrite)
                                     .replace(QStringLiteral("%s"), m_sheet->name());
        if (!m_env.prompter || m_env.prompter->askYesNo(question) != Prompter::Answer::Yes)
            return false;
    }

    // Space is checked only when something will change on disk. The estimate is kSaveSpace plus
    // the size of any existing file at the target, plus each existing logo file, plus
    // kThumbnailSpace when a thumbnail will be written for the first time. With a 20000-byte
    // target and one 50000-byte logo that is kSaveSpace + 70000.
    if (IsModified() || target != m_pathName) {
        // QFileInfo reports 0 for a missing target; std::max keeps a negative size from wrapping
        // in the unsigned sum.
        quint64 size = kSaveSpace + quint64(std::max<qint64>(QFileInfo(target).size(), 0));
        for (const auto &logo : m_sheet->logoAreas()) {
            const QFileInfo image(logo->GetFileName());
            if (!logo->GetFileName().isEmpty() && image.exists())
                size += quint64(image.size());
        }
        if (m_sheet->autoThumbnail() && !QFileInfo::exists(CMosellFile::thumbnailPath(target)))
            size += kThumbnailSpace;
        if (!checkDisk(size))
            return false;
    }
    // These run after the disk check and again on every attempt, since the sheet or the logo files
    // may have changed since the last save.
    if (refuseSheet() || !logosPresent())
        return false;
    // Folders are made only for a dialog target; an in-place save writes where the file already
    // lies.
    if (fromDialog && !createFolders(target))
        return false;
    if (!write(target))
        return false;

    m_neverSaved = false;
    // A copy saved elsewhere leaves the document as it was named.
    if (replace) {
        m_pathName = target;
        m_sheet->setName(CMosellFile::templateName(target));
        SetTitle(m_sheet->name());
        // The writer copied each logo beside the template; the areas now name the copies.
        const QString folder = QFileInfo(target).absolutePath();
        // Copies are rebuilt as the target folder plus each logo's bare file name, in area order;
        // areas with no file are skipped.
        QStringList copies;
        for (const auto &logo : m_sheet->logoAreas()) {
            if (logo->GetFileName().isEmpty())
                continue;
            const QString copy = folder + u'/' + QFileInfo(logo->GetFileName()).fileName();
            logo->SetFileName(copy);
            copies.append(copy);
        }
        m_sheet->setLogoFiles(copies);
    }
    // Runs after the renaming above, so the recorded clean snapshot already names the copies.
    markSaved();
    emit updateViews(HintSaved);
    // saved is emitted only when the document took the new path; a copy saved elsewhere only
    // refreshes the views.
    if (replace)
        emit saved();
    return true;
}

void CMosellEditorDoc::warn(TessmarkStrings::Id id, const QString &suffix) const
{
    // The suffix is appended straight after the text, with no separator.
    if (m_env.prompter)
        m_env.prompter->warn(TessmarkStrings::text(id) + suffix);
}

// Returns true when the sheet cannot be saved. If the refusal names a photo, every photo is
// deselected and that one selected and shown before the warning.
bool CMosellEditorDoc::refuseSheet()
{
    const std::optional<CSheet::SaveRefusal> refusal = m_sheet->saveRefusal();
    if (!refusal)
        return false;
    if (refusal->photo >= 0) {
        for (const auto &photo : m_sheet->imageAreas())
            photo->Select(false);
        SelectArea(CObjectArea::kTypeImage, refusal->photo, true);
        emit showSelection();
    }
    warn(refusal->id);
    return true;
}

bool CMosellEditorDoc::checkDisk(quint64 size) const
{
    // Without a prompter the check fails at once, so a save that needs it returns false.
    if (!m_env.prompter)
        return false;
    const CDirUtil dirs(*m_env.prompter, m_env.volumes ? *m_env.volumes : systemVolumes());
    // Space is checked on the volume of the ID photo folder, whatever the target path.
    return dirs.CheckFolder(m_env.idPhotoFolder, size,
        TessmarkStrings::text(TessmarkStrings::DriveNotSupported),
        TessmarkStrings::text(TessmarkStrings::DriveFull));
}

bool CMosellEditorDoc::createFolders(const QString &path) const
{
    if (!m_env.prompter)
        return false;
    const CDirUtil dirs(*m_env.prompter, m_env.volumes ? *m_env.volumes : systemVolumes());
    // Folders are created from saveRoot down to the given path.
    return dirs.CreateFolders(m_env.saveRoot, path);
}

// Stops at the first logo naming a file that no longer exists: its image is reloaded, the warning
// is shown with the path appended, and false is returned. Logos with no file name pass.
bool CMosellEditorDoc::logosPresent()
{
    for (const auto &logo : m_sheet->logoAreas()) {
        const QString file = logo->GetFileName();
        if (file.isEmpty() || QFileInfo::exists(file))
            continue;
        logo->LoadImage();
        warn(TessmarkStrings::SaveLogoMissing, file);
        return false;
    }
    return true;
}

bool CMosellEditorDoc::refuseName(const QString &target, bool isNew) const
{
    // A template that was opened keeps its name even where the name field
    // would not let it be typed: the file already lies there.
    const QString name = CMosellFile::templateName(target);
    // New names get the full check; checkStored is the looser rule for names already on disk.
    const NameCheck::Result result = isNew ? NameCheck::check(name) : NameCheck::checkStored(name);
    if (result.isAccepted())
        return false;
    if (m_env.prompter)
        m_env.prompter->warn(NameCheck::message(result));
    return true;
}

// Compares a bare file name with the file name of the template's thumbnail, ignoring case; an
// empty name never matches.
bool CMosellEditorDoc::IsThumbnailName(const QString &fileName, const QString &templatePath)
{
    const QString thumbnail = QFileInfo(CMosellFile::thumbnailPath(templatePath)).fileName();
    return !fileName.isEmpty() && fileName.compare(thumbnail, Qt::CaseInsensitive) == 0;
}

// The thumbnail clash is reported before the storability check, and is judged against the current
// path.
std::optional<TessmarkStrings::Id> CMosellEditorDoc::LogoNameRefusal(const QString &fileName) const
{
    if (IsThumbnailName(fileName, m_pathName))
        return TessmarkStrings::LogoIsThumbnailName;
    if (!ProfileFile::keepsValue(fileName))
        return TessmarkStrings::LogoNameNotStorable;
    return std::nullopt;
}

// Judged against the target path, since the thumbnail name follows the template's path; only the
// first clashing logo is named in the warning.
bool CMosellEditorDoc::refuseThumbnailName(const QString &target) const
{
    for (const auto &logo : m_sheet->logoAreas()) {
        const QString name = QFileInfo(logo->GetFileName()).fileName();
        if (IsThumbnailName(name, target)) {
            if (m_env.prompter)
                m_env.prompter->warn(TessmarkStrings::text(TessmarkStrings::LogoIsThumbnailName)
                                         .replace(QStringLiteral("%s"), name));
            return true;
        }
    }
    return false;
}

bool CMosellEditorDoc::write(const QString &path)
{
    std::unique_ptr<CDib> thumbnail;
    // A thumbnail is rendered only with auto thumbnail on; the renderThumbnail hook, when set,
    // replaces the default renderer. Otherwise null is passed to the writer.
    if (m_sheet->autoThumbnail()) {
        thumbnail = m_env.renderThumbnail
            ? m_env.renderThumbnail(*this)
            : ThumbnailRenderer::MakeFileThumbnail(*m_sheet, m_thumbnailText);
    }
    if (CMosellFile().Write(path, *m_sheet, thumbnail.get()))
        return true;
    // Any writer failure gets the same translated message.
    if (m_env.prompter)
        m_env.prompter->warn(QCoreApplication::translate("Tessmark", "Failed to save document."));
    return false;
}

// Cuts at the last dot: "ID 35x45.tmpl" gives "ID 35x45", "a.b.c" gives "a.b", and a name with no
// dot is kept whole.
void CMosellEditorDoc::SetTitle(const QString &title)
{
    const qsizetype dot = title.lastIndexOf(u'.');
    m_title = dot < 0 ? title : title.left(dot);
}

void CMosellEditorDoc::SetModifiedFlag(bool modified)
{
    // The undo history follows: the state now is the clean one, or none is.
    if (!modified)
        m_undoStack.setClean();
    else if (m_undoStack.isClean())
        m_undoStack.resetClean();
    // setClean may already have reported through cleanChanged; showModified signals only a real
    // change, so the second call is harmless.
    showModified(modified);
}

void CMosellEditorDoc::showModified(bool modified)
{
    // The sheet's own flag is set every time, and the signal fires only when the reported state
    // flips.
    m_sheet->setModified(modified);
    if (m_reportedModified != modified) {
        m_reportedModified = modified;
        emit modifiedChanged(modified);
    }
}

// Edits are recorded when the guard is destroyed, so early returns in a method still close the
// edit.
CMosellEditorDoc::Edit::Edit(CMosellEditorDoc &document, SheetEditStep::Kind kind)
    : m_document(document)
{
    m_document.beginEdit(kind);
}

CMosellEditorDoc::Edit::~Edit()
{
    m_document.endEdit();
}

void CMosellEditorDoc::beginEdit(SheetEditStep::Kind kind)
{
    // Only the outermost edit names the step and clears the nudge record; nested edits just count
    // depth.
    if (m_editDepth++ > 0)
        return;
    m_editKind = kind;
    m_nudged = {};
}

void CMosellEditorDoc::endEdit()
{
    // Only the outermost end records. An edit whose result equals the recorded template pushes
    // nothing and keeps m_recorded.
    if (--m_editDepth > 0)
        return;
    auto after = std::make_shared<const SheetContent>(currentContent());
    if (after->sameTemplate(*m_recorded))
        return;
    // The step starts from the recorded state, not from the sheet as it was
    // just before: a click in between only reordered a list, and undoing
    // gives back the order the template was written in.
    auto *step = new SheetEditStep(*this, m_editKind, m_recorded, after, m_nudged);
    // The new state becomes the base the next step starts from.
    m_recorded = std::move(after);
    m_undoStack.push(step);
}

SheetContent CMosellEditorDoc::currentContent() const
{
    // The thumbnail text lives on the document, not the sheet; it is added here so undo and save
    // comparisons include it.
    SheetContent content = m_sheet->content();
    content.thumbnailText = m_thumbnailText;
    return content;
}

void CMosellEditorDoc::restoreContent(const std::shared_ptr<const SheetContent> &content)
{
    // The area that comes back changed is selected where it is the current
    // one of its kind; moving it to the head would change the file's order.
    const int changed = content->changedHead(m_sheet->content());
    // changedHead is taken before the content is replaced, against the sheet as it still is.
    m_sheet->setContent(*content);
    // A non-zero result is used as an area type: its head area becomes the only selected one.
    if (changed != 0) {
        m_sheet->deselectAll();
        m_sheet->area(changed, 0)->Select(true);
    }
    m_thumbnailText = content->thumbnailText;
    // The restored state becomes the base, so the next edit is compared with it and not with the
    // state that was undone.
    m_recorded = content;
    emit contentRestored();
    emit updateViews(HintAll);
}

void CMosellEditorDoc::resetHistory(bool clean)
{
    // Clearing drops every step; the fresh snapshot is the base for the next edit.
    m_undoStack.clear();
    m_recorded = std::make_shared<const SheetContent>(currentContent());
    // Never saved: no state of the history is the saved one.
    SetModifiedFlag(!clean);
}

void CMosellEditorDoc::markSaved()
{
    m_recorded = std::make_shared<const SheetContent>(currentContent());
    // The steps on either side of the saved state lead back to it as it was
    // written: its area order, and logos naming their copies.
    const int index = m_undoStack.index();
    // endEdit is the only place here that pushes, so the commands on the stack are SheetEditSteps.
    if (index > 0)
        static_cast<SheetEditStep *>(const_cast<QUndoCommand *>(m_undoStack.command(index - 1)))
            ->setAfter(m_recorded);
    if (index < m_undoStack.count())
        static_cast<SheetEditStep *>(const_cast<QUndoCommand *>(m_undoStack.command(index)))
            ->setBefore(m_recorded);
    // Marks the index clean and reports unmodified.
    SetModifiedFlag(false);
}

CObjectArea *CMosellEditorDoc::SelectArea(int type, int index, bool select)
{
    // The area found is returned whether or not it could be selected; null when the type or index
    // does not exist.
    CObjectArea *area = m_sheet->selectArea(type, index);
    if (area)
        area->Select(select);
    return area;
}

bool CMosellEditorDoc::RemovePhotoArea(int index)
{
    return removeArea(CObjectArea::kTypeImage, index);
}

bool CMosellEditorDoc::RemoveEditableArea(int index)
{
    return removeArea(CObjectArea::kTypeEditableText, index);
}

bool CMosellEditorDoc::RemoveLogoArea(int index)
{
    return removeArea(CObjectArea::kTypeLogo, index);
}

bool CMosellEditorDoc::removeArea(int type, int index)
{
    const Edit edit(*this, SheetEditStep::DeleteArea);
    // A removal that fails changes nothing, so the guard pushes no step.
    return m_sheet->removeArea(type, index);
}

// Maps a tracker rect in view pixels to paper pixels: the origin is subtracted, the result divided
// by the scale and truncated, and left and right are made even by clearing the lowest bit. Width
// and height come from the tracker's size, not its far edges. With origin 0 and scale 0.4, left
// 42, width 30, top 10 and height 10 give left 105 -> 104, right 104 + 75 = 179 -> 178, top 25,
// bottom 50.
CRect CMosellEditorDoc::paperRectOf(const CRect &t) const
{
    const double s = m_sheet->scale();
    const QPoint origin = m_sheet->origin();
    CRect p;
    p.left = static_cast<int>((t.left - origin.x()) / s) & ~1;
    p.top = static_cast<int>((t.top - origin.y()) / s);
    p.right = (static_cast<int>(t.Width() / s) + p.left) & ~1;
    p.bottom = static_cast<int>(t.Height() / s) + p.top;
    return p;
}

template <typename Area> Area *CMosellEditorDoc::toHead(Area *area, int type)
{
    // New areas are appended; the newest becomes the current area.
    m_sheet->selectArea(type, m_sheet->areaCount(type) - 1);
    // The new area is returned unselected.
    area->Select(false);
    return area;
}

CImageArea *CMosellEditorDoc::AddPhotoArea(const CRect &trackerRect)
{
    const Edit edit(*this, SheetEditStep::AddPhoto);
    // The caption is chosen before the area exists, so the new area's own caption is not counted
    // as used.
    const QString caption = MakeCaption();
    CImageArea *photo = m_sheet->addImageArea();
    if (!photo)
        return nullptr;
    const int margin = m_sheet->cutMargin();
    CRect outer = paperRectOf(trackerRect);
    // Aligned and moved back onto the paper before the viewport is derived, so the viewport sits a
    // cut margin inside the stored outer rect.
    photo->AlignRect(&outer);
    CObjectArea::MoveOntoPaper(outer, m_sheet->paperSize());
    CRect viewport = outer;
    viewport.DeflateRect(margin, margin);
    photo->SetCaption(caption);
    photo->SetEmptyColor(CColor(kEmptyPhotoRed, kEmptyPhotoGreen, kEmptyPhotoBlue));
    photo->SetRotation(0);
    photo->SetTrackerRect(trackerRect.left, trackerRect.top, trackerRect.right, trackerRect.bottom);
    photo->SetViewport(viewport.left, viewport.top, viewport.right, viewport.bottom);
    photo->SetBoundary(margin);
    photo->SetResize(CImageArea::kDefaultResize);
    photo->SetPhotoType(CImageArea::kIdPhoto);
    photo->SetHeadLine(0);
    // A new photo starts with no head line and a face size of the whole viewport height.
    photo->SetFaceSize(photo->GetViewport().Height());
    return toHead(photo, CObjectArea::kTypeImage);
}

CLogoArea *CMosellEditorDoc::AddLogoArea(const CRect &trackerRect)
{
    const Edit edit(*this, SheetEditStep::AddLogo);
    CLogoArea *logo = m_sheet->addLogoArea();
    if (!logo)
        return nullptr;
    logo->LoadImage();
    logo->SetRotation(0);
    logo->SetTrackerRect(trackerRect.left, trackerRect.top, trackerRect.right, trackerRect.bottom);
    const CRect p = paperRectOf(trackerRect);
    logo->SetPaperRect(p.left, p.top, p.right, p.bottom);
    return toHead(logo, CObjectArea::kTypeLogo);
}

CEditableTextArea *CMosellEditorDoc::AddEditableArea(const CRect &trackerRect)
{
    const Edit edit(*this, SheetEditStep::AddText);
    CEditableTextArea *text = m_sheet->addEditableTextArea();
    if (!text)
        return nullptr;
    text->SetCaption(kNewTextCaption);
    text->SetRotation(0);
    text->SetTrackerRect(trackerRect.left, trackerRect.top, trackerRect.right, trackerRect.bottom);
    const CRect p = paperRectOf(trackerRect);
    text->SetPaperRect(p.left, p.top, p.right, p.bottom);
    return toHead(text, CObjectArea::kTypeEditableText);
}

// Returns the first unused caption among "A".."Z", then "AA".."ZZ" in order; with A, B and D taken
// it gives "C". When all 702 are taken it falls back to "A", shared with the photo already named
// so.
QString CMosellEditorDoc::MakeCaption() const
{
    QSet<QString> used;
    for (const auto &photo : m_sheet->imageAreas())
        used.insert(photo->GetCaption());
    for (int i = 0; i < kLetters; ++i) {
        if (!used.contains(letter(i)))
            return letter(i);
    }
    for (int first = 0; first < kLetters; ++first) {
        for (int second = 0; second < kLetters; ++second) {
            const QString caption = letter(first) + letter(second);
            if (!used.contains(caption))
                return caption;
        }
    }
    return letter(0);
}

void CMosellEditorDoc::SetCurrentPaperRect(int type, const CRect &rect)
{
    // Area 0 of a type is its current area; without one no edit is opened.
    CObjectArea *area = m_sheet->area(type, 0);
    if (!area)
        return;
    const Edit edit(*this, SheetEditStep::Position);
    area->SetPaperRect(rect.left, rect.top, rect.right, rect.bottom);
    // The tracker rect is recomputed from the new paper rect so the views follow.
    m_sheet->updateTrackerRect(*area);
}

CRect CMosellEditorDoc::GetCurrentPaperRect(int type) const
{
    const CObjectArea *area = m_sheet->area(type, 0);
    return area ? area->GetPaperRect() : CRect {};
}

void CMosellEditorDoc::SetCurrentRotation(int type, int rotation)
{
    const Edit edit(*this, SheetEditStep::Rotation);
    // The edit is opened even without a current area; if nothing rotates, no step is pushed.
    m_sheet->rotateArea(type, rotation);
}

int CMosellEditorDoc::GetCurrentRotation(int type) const
{
    const CObjectArea *area = m_sheet->area(type, 0);
    return area ? area->GetRotation() : 0;
}

void CMosellEditorDoc::SetCurrentCaption(int type, const QString &text)
{
    CObjectArea *area = m_sheet->area(type, 0);
    if (!area)
        return;
    const Edit edit(
        *this, type == CObjectArea::kTypeImage ? SheetEditStep::Group : SheetEditStep::Text);
    area->SetCaption(text);
}

bool CMosellEditorDoc::Nudge(int type, int index, int direction)
{
    const CObjectArea *area = m_sheet->area(type, index);
    if (!area)
        return false;
    const Edit edit(*this, SheetEditStep::Nudge);
    const CRect from = area->GetPaperRect();
    if (!m_sheet->nudgeArea(type, direction, index))
        return false;
    // Recorded after the move succeeds; beginEdit clears it only for an outermost edit, so the
    // step gets this nudge.
    m_nudged = { type, from, area->GetPaperRect() };
    return true;
}

bool CMosellEditorDoc::FinishTrack(CObjectArea *area, bool changed)
{
    // A drag is one step, named by whether it kept the area's size.
    const CRect from = area ? area->GetPaperRect() : CRect {};
    // from is read before finishTrack changes the area.
    const Edit edit(*this, SheetEditStep::Move);
    if (!m_sheet->finishTrack(area, changed))
        return false;
    const CRect to = area->GetPaperRect();
    // Named here only when the drag is a step of its own.
    if (m_editDepth == 1 && (to.Width() != from.Width() || to.Height() != from.Height()))
        m_editKind = SheetEditStep::Resize;
    // A drag that ends without change returns false and, being unchanged, pushes no step.
    return true;
}

bool CMosellEditorDoc::FindOverlap(int *index) const
{
    const int found = m_sheet->findOverlap();
    if (found < 0)
        return false;
    // The index pointer may be null when only the yes/no answer is wanted.
    if (index)
        *index = found;
    return true;
}

CImageArea *CMosellEditorDoc::currentPhoto() const
{
    // The head image area, or null when the sheet has no photos.
    return static_cast<CImageArea *>(m_sheet->area(CObjectArea::kTypeImage, 0));
}

int CMosellEditorDoc::GetPhotoType() const
{
    const CImageArea *photo = currentPhoto();
    // Getters give 0 without a current photo; the setters below then open no edit.
    return photo ? photo->GetPhotoType() : 0;
}

void CMosellEditorDoc::SetPhotoType(int photoType)
{
    if (CImageArea *photo = currentPhoto()) {
        const Edit edit(*this, SheetEditStep::PhotoType);
        photo->SetPhotoType(photoType);
    }
}

int CMosellEditorDoc::GetHeadLine() const
{
    const CImageArea *photo = currentPhoto();
    return photo ? photo->GetHeadLine() : 0;
}

void CMosellEditorDoc::SetHeadLine(int headLine)
{
    if (CImageArea *photo = currentPhoto()) {
        const Edit edit(*this, SheetEditStep::HeadLine);
        photo->SetHeadLine(headLine);
    }
}

int CMosellEditorDoc::GetFaceSize() const
{
    const CImageArea *photo = currentPhoto();
    return photo ? photo->GetFaceSize() : 0;
}

void CMosellEditorDoc::SetFaceSize(int faceSize)
{
    if (CImageArea *photo = currentPhoto()) {
        const Edit edit(*this, SheetEditStep::FaceSize);
        photo->SetFaceSize(faceSize);
    }
}

CRect CMosellEditorDoc::GetCurrentViewport() const
{
    const CImageArea *photo = currentPhoto();
    return photo ? photo->GetViewport() : CRect {};
}

bool CMosellEditorDoc::FitCurrentGuides()
{
    CImageArea *photo = currentPhoto();
    // Guides are fitted only on an ID-type photo; other types report false with no edit.
    if (!photo || photo->GetPhotoType() != CImageArea::kIdPhoto)
        return false;
    const Edit edit(*this, SheetEditStep::Size);
    return photo->FitGuides();
}

void CMosellEditorDoc::CopyGuidesToGroup(int index)
{
    const Edit edit(*this, SheetEditStep::Group);
    // An index with no photo leaves the group alone, and the unchanged sheet pushes no step.
    if (const auto *source
        = static_cast<CImageArea *>(m_sheet->area(CObjectArea::kTypeImage, index)))
        m_sheet->syncGroupGuides(*source);
}

void CMosellEditorDoc::CopyPhotoTypeToGroup(int index)
{
    const Edit edit(*this, SheetEditStep::Group);
    if (const auto *source
        = static_cast<CImageArea *>(m_sheet->area(CObjectArea::kTypeImage, index)))
        m_sheet->syncGroupPhotoType(*source);
}

void CMosellEditorDoc::CopySizeToGroup(int index)
{
    const Edit edit(*this, SheetEditStep::Group);
    if (const auto *source
        = static_cast<CImageArea *>(m_sheet->area(CObjectArea::kTypeImage, index)))
        m_sheet->syncGroupSizeAndRotation(*source);
}

void CMosellEditorDoc::CopyOuterSizeToGroup(int index)
{
    const Edit edit(*this, SheetEditStep::Group);
    if (const auto *source
        = static_cast<CImageArea *>(m_sheet->area(CObjectArea::kTypeImage, index)))
        m_sheet->syncGroupOuterSize(*source);
}

void CMosellEditorDoc::JoinGroup()
{
    // The text bar calls this after any caption edit, also on sheets without photos.
    CImageArea *current = currentPhoto();
    // Without a current photo nothing is sent, not even the view update.
    if (!current)
        return;
    const Edit edit(*this, SheetEditStep::Group);
    const auto &photos = m_sheet->imageAreas();
    // Searches photos after the head for the first one sharing the current caption; the head then
    // takes that photo's colour, rotation, size (keeping its top-left corner), type, face size and
    // head line.
    for (std::size_t i = 1; i < photos.size(); ++i) {
        const CImageArea &source = *photos[i];
        if (source.GetCaption() != current->GetCaption())
            continue;
        current->SetEmptyColor(source.GetEmptyColor());
        current->SetRotation(source.GetRotation());
        const CRect own = current->GetPaperRect();
        const CRect size = source.GetPaperRect();
        current->SetPaperRect(own.left, own.top, own.left + size.Width(), own.top + size.Height());
        m_sheet->updateTrackerRect(*current);
        current->SetPhotoType(source.GetPhotoType());
        current->SetFaceSize(source.GetFaceSize());
        current->SetHeadLine(source.GetHeadLine());
        // The nested Group edit joins this step, making the whole group take the found photo's
        // outer size.
        CopyOuterSizeToGroup(static_cast<int>(i));
        break;
    }
    // Views update even when no other photo shares the caption.
    emit updateViews(HintGroup);
}

void CMosellEditorDoc::SetCutMargin(int margin)
{
    const Edit edit(*this, SheetEditStep::CutMargin);
    // Only the value changes; FitPhotosToMargin adjusts the photos to it.
    m_sheet->setCutMargin(margin);
}

void CMosellEditorDoc::FitPhotosToMargin(int margin)
{
    const Edit edit(*this, SheetEditStep::CutMargin);
    const QSize paper = GetPaperSize();
    // A viewport too wide or tall for the paper with a margin on each side is stretched to span
    // the paper inside the margins. The outer rect is the viewport grown by the margin, moved back
    // inside the paper, and the viewport is taken again from it. Paper width 1200, margin 12,
    // viewport 5..405 gives outer -7..417, moved to 0..424, viewport 12..412.
    for (int i = 0; i < GetAreaCount(CObjectArea::kTypeImage); ++i) {
        auto *photo = static_cast<CImageArea *>(GetArea(CObjectArea::kTypeImage, i));
        CRect viewport = photo->GetViewport();
        if (viewport.Width() + 2 * margin > paper.width()) {
            viewport.left = margin;
            viewport.right = paper.width() - margin;
        }
        if (viewport.Height() + 2 * margin > paper.height()) {
            viewport.top = margin;
            viewport.bottom = paper.height() - margin;
        }
        CRect outer = viewport;
        outer.InflateRect(margin, margin);
        if (outer.left < 0)
            outer.MoveToX(0);
        if (outer.right > paper.width())
            outer.OffsetRect(paper.width() - outer.right, 0);
        if (outer.top < 0)
            outer.MoveToY(0);
        if (outer.bottom > paper.height())
            outer.OffsetRect(0, paper.height() - outer.bottom);
        viewport = outer;
        viewport.DeflateRect(margin, margin);
        photo->SetViewport(viewport.left, viewport.top, viewport.right, viewport.bottom);
        photo->SetBoundary(margin);
        photo->SetPaperRect(outer.left, outer.top, outer.right, outer.bottom);
        m_sheet->updateTrackerRect(*photo);
        // ID-type photos refit their guides to the new viewport.
        if (photo->GetPhotoType() == CImageArea::kIdPhoto)
            photo->FitGuides();
    }
}

bool CMosellEditorDoc::SetCurrentAreaField(int type, AreaField field, int pixels)
{
    // Field values name a photo's inner area, so a photo's cut margin is removed for positions and
    // added twice for sizes; other areas use 0.
    const bool photo = type == CObjectArea::kTypeImage;
    const Edit edit(*this,
        field == AreaField::X || field == AreaField::Y ? SheetEditStep::Position
                                                       : SheetEditStep::Size);
    const int m = photo ? GetCutMargin() : 0;
    const QSize paper = GetPaperSize();
    const CRect before = GetCurrentPaperRect(type);
    CRect r = before;
    switch (field) {
    case AreaField::X:
        // X sets the outer left edge to value minus margin, then shifts the rect back inside the
        // paper.
        r.MoveToX(pixels - m);
        if (r.left < 0)
            r.MoveToX(0);
        if (r.right > paper.width())
            r.OffsetRect(paper.width() - r.right, 0);
        break;
    case AreaField::Y:
        r.MoveToY(pixels - m);
        if (r.top < 0)
            r.MoveToY(0);
        if (r.bottom > paper.height())
            r.OffsetRect(0, paper.height() - r.bottom);
        break;
    case AreaField::Width:
        // Width keeps the left edge: a value of 400 with margin 12 gives an outer width of 424.
        r.right = r.left + pixels + 2 * m;
        break;
    case AreaField::Height:
        r.bottom = r.top + pixels + 2 * m;
        break;
    }
    // Accepted only inside the paper and with more than 4 pixels left inside the margins each way:
    // with margin 12 the outer width must exceed 28, so a field value of 4 (28 wide) is refused. A
    // refused value changes nothing, so no step is pushed.
    bool accepted = r.left >= 0 && r.top >= 0 && r.right >= 0 && r.Width() <= paper.width()
        && r.Height() <= paper.height() && r.Width() > 2 * m + 4 && r.Height() > 2 * m + 4
        && r.right <= paper.width() && r.bottom <= paper.height();
    // Stored aligned, the size raised to a multiple of 4 may reach up to 3
    // pixels past the paper's far edges: moved back by that much.
    if (const CObjectArea *area = m_sheet->area(type, 0); accepted && area) {
        area->AlignRect(&r);
        CObjectArea::MoveOntoPaper(r, paper);
        // The check is repeated on the aligned rect after it was moved back.
        accepted = r.right <= paper.width() && r.bottom <= paper.height();
    }
    if (!accepted)
        return false;
    SetCurrentPaperRect(type, r);
    if (photo) {
        const CRect after = GetCurrentPaperRect(type);
        // A photo whose outer size changed passes that size to its group, in the same step through
        // the nested edit.
        if (after.Width() != before.Width() || after.Height() != before.Height())
            CopyOuterSizeToGroup(0);
    }
    return true;
}

void CMosellEditorDoc::SetCurrentGuide(bool headLine, int pixels)
{
    const Edit edit(*this, headLine ? SheetEditStep::HeadLine : SheetEditStep::FaceSize);
    const CRect outer = GetCurrentPaperRect(CObjectArea::kTypeImage);
    const int rotation = GetCurrentRotation(CObjectArea::kTypeImage);
    // The room for both guides is the outer height, or the width when the photo turns a quarter.
    const int room = CObjectArea::IsQuarterTurn(rotation) ? outer.Width() : outer.Height();
    int other = headLine ? GetFaceSize() : GetHeadLine();
    // When the two would overflow, the new value is capped at the room and the other gets the
    // rest: room 500 with face size 300 and a head line of 250 gives 250 and 250; a head line of
    // 600 gives 500 and 0.
    if (pixels + other > room) {
        pixels = std::min(pixels, room);
        other = room - pixels;
    }
    // Both setters nest in this edit, so one step holds both values.
    SetHeadLine(headLine ? pixels : other);
    SetFaceSize(headLine ? other : pixels);
}

void CMosellEditorDoc::SetFileInfo(bool on)
{
    const Edit edit(*this, SheetEditStep::FileInformation);
    m_sheet->setFileInfo(on);
}

void CMosellEditorDoc::SetTrimMark(bool on)
{
    const Edit edit(*this, SheetEditStep::TrimMarks);
    m_sheet->setTrimMark(on);
}

void CMosellEditorDoc::SetThumbnailTextFlag(bool on)
{
    const Edit edit(*this, SheetEditStep::ThumbnailTextFlag);
    m_sheet->setThumbnailTextFlag(on);
}

void CMosellEditorDoc::SetAutoThumbnail(bool on)
{
    const Edit edit(*this, SheetEditStep::AutoThumbnail);
    m_sheet->setAutoThumbnail(on);
}

void CMosellEditorDoc::SetThumbnailText(const QString &text)
{
    const Edit edit(*this, SheetEditStep::ThumbnailText);
    // Held on the document and folded into the content by currentContent, so it is undone like any
    // sheet change.
    m_thumbnailText = text;
}

int CMosellEditorDoc::SetLogoFile(const QString &path)
{
    auto *logo = static_cast<CLogoArea *>(m_sheet->area(CObjectArea::kTypeLogo, 0));
    // Without a current logo nothing is opened and kFailed is returned.
    if (!logo)
        return LogoImageCheck::kFailed;
    const Edit edit(*this, SheetEditStep::LogoFile);
    // The name is kept even when LoadImage rejects the file; the check result is returned to the
    // caller.
    logo->SetFileName(path);
    return logo->LoadImage();
}

int CMosellEditorDoc::ReplaceLogoFiles(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const Edit edit(*this, SheetEditStep::LogoFile);
    int result = LogoImageCheck::kAccepted;
    for (const auto &logo : m_sheet->logoAreas()) {
        // Every logo whose bare file name matches the new path's, ignoring case, takes the new
        // path. The first load that is not accepted stops the loop and is returned, and logos
        // already changed stay changed; no match returns kAccepted.
        if (QFileInfo(logo->GetFileName()).fileName().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        logo->SetFileName(path);
        result = logo->LoadImage();
        if (result != LogoImageCheck::kAccepted)
            break;
    }
    return result;
}

bool CMosellEditorDoc::IsLogoNameTaken(const QString &path) const
{
    const QString name = QFileInfo(path).fileName();
    return std::any_of(m_sheet->logoAreas().begin(), m_sheet->logoAreas().end(),
        [&](const std::unique_ptr<CLogoArea> &logo) {
            const QString file = logo->GetFileName();
            // Taken means another logo already uses the same bare file name from a different full
            // path, both compared ignoring case: "/a/logo.png" in use makes "/b/LOGO.png" taken,
            // while the same path again is not.
            return !file.isEmpty()
                && QFileInfo(file).fileName().compare(name, Qt::CaseInsensitive) == 0
                && file.compare(path, Qt::CaseInsensitive) != 0;
        });
}

void CMosellEditorDoc::SetScale(double scale)
{
    // Scale, centring and scrolling are view state: no edit is opened and no undo step made.
    m_sheet->setScale(scale);
    emit updateViews(HintAll);
}

void CMosellEditorDoc::SetCentring(int viewWidth, int viewHeight)
{
    const double s = m_sheet->scale();
    const double sheetWidth = m_sheet->paperSize().width() * s;
    const double sheetHeight = m_sheet->paperSize().height() * s;
    // The sheet is centred only along an axis where it is smaller than the view: paper 1200 wide
    // at scale 0.5 is 600, so an 800-wide view gives an offset of 100.
    const int x = sheetWidth < viewWidth ? static_cast<int>((viewWidth - sheetWidth) / 2) : 0;
    const int y = sheetHeight < viewHeight ? static_cast<int>((viewHeight - sheetHeight) / 2) : 0;
    m_sheet->setCentringOffset(QPoint(x, y));
}

void CMosellEditorDoc::SetScrollPosition(int x, int y)
{
    m_sheet->setScrollPosition(QPoint(x, y));
}

CPaperInfo *CMosellEditorDoc::GetPaperInfo() const
{
    // Looked up by the sheet's ribbon on every call; null without a printer or a matching paper.
    return m_env.printer ? m_env.printer->FindPaperById(m_sheet->ribbon()) : nullptr;
}

CRect CMosellEditorDoc::GetDefaultBoxRect() const
{
    const int dpi = m_env.printer ? m_env.printer->GetDpi() : 0;
    // The box starts at the paper's top-left corner; without a printer the dpi is 0 and the box is
    // empty.
    return { 0, 0, pixelsOfMm(dpi, kDefaultBoxWidthMm), pixelsOfMm(dpi, kDefaultBoxHeightMm) };
}
