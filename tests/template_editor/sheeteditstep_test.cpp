/*
 * Checks that edits to a sheet in CMosellEditorDoc become undo steps. Each kind of edit adds
 * exactly one named step, undo restores the bytes from before it and redo those after it, and the
 * modified flag follows the saved state. UndoTest builds a document environment around the sample
 * configuration, a temporary folder and fake volumes, and newDoc lays out a new sheet of ID photos
 * on 4x6 paper. savedBytes turns a document into what a save writes, so states are compared byte
 * for byte. Further tests cover refused edits, the joining of nudges, the step limit, a long
 * random run, and saving after undo and redo.
 */
#include "cmoselleditordoc.h"

#include "cdib.h"
#include "cidphotoconfiginfo.h"
#include "cidphotogrid.h"
#include "cnewsheetinfo.h"
#include "cprinterinfo.h"
#include "fakevolumes.h"
#include "logoimagecheck.h"
#include "scriptedprompter.h"
#include "testfiles.h"
#include "testimages.h"
#include "thumbnailrenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kPrinter = QStringLiteral("Varnholt Lumo 40");
constexpr int kPaper4x6 = 1; // "4x6": 1844 x 1240, safe 20..1824 x 20..1220
const CRect kSafe4x6 { 20, 20, 1824, 1220 };

// Documents on the sample configuration's first printer, saved on a fake
// volume in a temporary folder.
class UndoTest : public ::testing::Test
{
protected:
    UndoTest()
    {
        config.SetPrinterName(kPrinter);
        config.Load(QStringLiteral(SUITE_SAMPLE_CONFIG));
        env.printer = config.FindPrinter(kPrinter);
        env.idPhotoConfig = &config;
        env.idPhotoFolder = dir.filePath("IDPhoto");
        env.saveRoot = dir.path();
        env.prompter = &prompter;
        env.volumes = &volumes;
        // Registers the temporary folder with the fake volumes the document reaches through
        // env.volumes.
        volumes.add({ dir.path(), false, false, quint64(1) << 30 });
    }

    // Fatal assertions belong outside the fixture constructor, so the printer lookup is checked
    // here, before any document is made from env.
    void SetUp() override { ASSERT_NE(env.printer, nullptr); }

    // A new sheet of `count` ID photos, 4 pixels of cut margin, at scale 1;
    // one group "A", or "A", "B", ... each its own.
    std::unique_ptr<CMosellEditorDoc> newDoc(
        int count, int cellW = 300, int cellH = 400, bool oneGroup = false)
    {
        // Each cell adds the 4-pixel cut margin on both sides, so a 300 x 400 photo takes 308 x
        // 408 when the grid spaces the cells inside kSafe4x6.
        const QSize cell(cellW + 8, cellH + 8);
        const CPhotoGrid grid = CIdPhotoGrid::computeGrid(kSafe4x6, cell, count);
        CNewSheetInfo info;
        info.SetPaperIndex(kPaper4x6);
        info.SetName("Undo");
        info.SetCellWidth(cellW);
        info.SetCellHeight(cellH);
        info.SetColumns(grid.columns);
        info.SetRows(grid.rows);
        info.SetCount(count);
        info.SetGapX(grid.gapX);
        info.SetGapY(grid.gapY);
        info.SetCutMargin(4);
        info.SetIdPhoto(1);
        info.SetHeadLine(40);
        info.SetFaceSize(200);
        info.SetOneGroup(oneGroup);
        auto doc = std::make_unique<CMosellEditorDoc>(env);
        EXPECT_TRUE(doc->OnNewDocument(info));
        // At scale 1 a view pixel is a paper pixel, which drag relies on.
        doc->SetScale(1.0);
        return doc;
    }

    // What a save writes: the template file and the generated thumbnail.
    static QByteArray savedBytes(const CMosellEditorDoc &doc)
    {
        QByteArray bytes = CMosellFile::toBytes(doc.sheet(), QStringLiteral("Undo"));
        // The thumbnail is appended when one is made, so edits that change only the thumbnail text
        // or its flag also change the bytes.
        if (const auto thumbnail
            = ThumbnailRenderer::MakeFileThumbnail(doc.sheet(), doc.GetThumbnailText()))
            bytes += thumbnail->toBytes();
        return bytes;
    }

    QString logoFile(const QString &name)
    {
        const QString path = dir.filePath(name);
        // Writes a 40 x 20 JPEG under the given name in the temporary folder, for edits that set a
        // logo file.
        testfiles::writeBytes(path, testimages::encode(testimages::picture(40, 20), "JPEG"));
        return path;
    }

    CIdPhotoConfigInfo config;
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    FakeVolumes volumes;
    CMosellEditorDoc::Environment env;
};

// A drag of the area at a paper point by (dx, dy) pixels at scale 1; a
// corner handle resizes.
void drag(CMosellEditorDoc &doc, QPoint from, QPoint by)
{
    // With centring and scroll at zero and scale 1, the paper point given needs no shift before
    // the press.
    doc.SetCentring(0, 0);
    doc.SetScrollPosition(0, 0);
    // PressArea picks the area under the point; a point on a corner handle makes the track resize
    // instead of move.
    CObjectArea *area = doc.PressArea(from);
    ASSERT_NE(area, nullptr);
    area->trackMove(from + by);
    // trackEnd gives the tracked result at the end point, which FinishTrack applies to the
    // document.
    doc.FinishTrack(area, area->trackEnd(from + by));
}

struct EditCase
{
    const char *name;
    const char *stepName;
    // The edit also gets the fixture, so a case can write a logo file through it.
    std::function<void(CMosellEditorDoc &, UndoTest &)> edit;
    // Makes the edit a change, before the bytes are taken.
    std::function<void(CMosellEditorDoc &)> prepare = {};
};

class EditKindTest : public UndoTest, public ::testing::WithParamInterface<EditCase>
{
public:
    using UndoTest::logoFile;
};

// Each kind of edit is one step whose undo gives back the bytes before it
// and whose redo gives the bytes after it.
TEST_P(EditKindTest, UndoAndRedoGiveTheBytesBeforeAndAfter)
{
    auto doc = newDoc(4);
    // Besides the photos, one logo and one text area, so every area type can be edited; photo 0 is
    // then selected as the current photo.
    doc->AddLogoArea({ 1400, 900, 1600, 1000 });
    doc->AddEditableArea({ 1400, 1100, 1600, 1200 });
    doc->SelectArea(CObjectArea::kTypeImage, 0, true);
    if (GetParam().prepare)
        GetParam().prepare(*doc);
    // With the flag cleared here, the test can check that undo brings the document back to
    // unmodified.
    doc->SetModifiedFlag(false);
    const QByteArray before = savedBytes(*doc);
    // Setup adds steps of its own, so the edit must make exactly one more.
    const int steps = doc->undoStack().count();

    GetParam().edit(*doc, *this);
    const QByteArray after = savedBytes(*doc);
    ASSERT_NE(after, before) << "the edit changed nothing";
    ASSERT_EQ(doc->undoStack().count(), steps + 1);
    EXPECT_EQ(doc->undoStack().undoText(), GetParam().stepName);
    EXPECT_TRUE(doc->IsModified());

    doc->undoStack().undo();
    EXPECT_EQ(savedBytes(*doc), before);
    EXPECT_FALSE(doc->IsModified());
    doc->undoStack().redo();
    EXPECT_EQ(savedBytes(*doc), after);
    EXPECT_TRUE(doc->IsModified());
}

using Doc = CMosellEditorDoc;
constexpr int kPhoto = CObjectArea::kTypeImage;
constexpr int kLogo = CObjectArea::kTypeLogo;
constexpr int kText = CObjectArea::kTypeEditableText;

INSTANTIATE_TEST_SUITE_P(Kinds, EditKindTest,
    ::testing::Values(EditCase { "DragMoves", "Move",
                          [](Doc &d, UndoTest &) {
                              // (1500, 950) lies inside the logo at (1400, 900, 1600, 1000), so
                              // this drags the logo by (-100, -60).
                              drag(d, { 1500, 950 }, { -100, -60 });
                          } },
        EditCase { "DragResizes", "Resize",
            [](Doc &d, UndoTest &) {
                const CRect r = d.GetCurrentPaperRect(kPhoto);
                // One pixel inside the photo's bottom-right corner grabs its resize handle.
                drag(d, { r.right - 1, r.bottom - 1 }, { -40, -40 });
            } },
        EditCase { "Nudge", "Nudge",
            [](Doc &d, UndoTest &) {
                // Two nudges of the same area join into one Nudge step.
                d.Nudge(kPhoto, 0, CSheet::NudgeRight);
                d.Nudge(kPhoto, 0, CSheet::NudgeDown);
            } },
        EditCase { "AreaX", "Position",
            [](Doc &d, UndoTest &) { d.SetCurrentAreaField(kLogo, Doc::AreaField::X, 1000); } },
        EditCase { "AreaHeight", "Size",
            [](Doc &d, UndoTest &) {
                d.SetCurrentAreaField(kPhoto, Doc::AreaField::Height, 200);
            } },
        EditCase { "Rotation", "Rotation",
            [](Doc &d, UndoTest &) {
                // The Edit guard gathers the rotation and the size copied to the group into one
                // step, named by the value it is given.
                const Doc::Edit edit(d, SheetEditStep::Rotation);
                d.SetCurrentRotation(kPhoto, 1);
                d.CopySizeToGroup(0);
            } },
        EditCase { "HeadLine", "Head Line",
            [](Doc &d, UndoTest &) {
                const Doc::Edit edit(d, SheetEditStep::HeadLine);
                d.SetCurrentGuide(true, 90);
                d.CopyGuidesToGroup(0);
            } },
        EditCase {
            "FaceSize", "Face Size", [](Doc &d, UndoTest &) { d.SetCurrentGuide(false, 250); } },
        EditCase { "PhotoType", "Photo Type",
            [](Doc &d, UndoTest &) { d.SetPhotoType(CImageArea::kPortrait); } },
        EditCase { "GroupJoined", "Group",
            [](Doc &d, UndoTest &) {
                const Doc::Edit edit(d, SheetEditStep::Group);
                d.SetCurrentCaption(kPhoto, "B");
                d.JoinGroup();
            } },
        EditCase { "Text", "Text",
            [](Doc &d, UndoTest &) {
                d.SetCurrentCaption(kText, QStringLiteral("Grüße, \"Zoë\""));
            } },
        EditCase { "AddPhoto", "Add Photo",
            [](Doc &d, UndoTest &) {
                d.AddPhotoArea({ 1300, 300, 1500, 500 });
            } },
        EditCase { "AddText", "Add Text",
            [](Doc &d, UndoTest &) {
                d.AddEditableArea({ 1300, 300, 1500, 400 });
            } },
        EditCase { "AddLogo", "Add Logo",
            [](Doc &d, UndoTest &) {
                d.AddLogoArea({ 1300, 300, 1500, 400 });
            } },
        EditCase { "DeletePhoto", "Delete Area", [](Doc &d, UndoTest &) { d.RemovePhotoArea(0); } },
        EditCase { "DeleteLogo", "Delete Area", [](Doc &d, UndoTest &) { d.RemoveLogoArea(0); } },
        EditCase { "LogoFile", "Logo File",
            [](Doc &d, UndoTest &t) {
                // A cast back reaches logoFile; the name has a space and an accented letter.
                d.SetLogoFile(static_cast<EditKindTest &>(t).logoFile("Studio Logo é.jpg"));
            } },
        EditCase { "CutMargin", "Cut Margin",
            [](Doc &d, UndoTest &) {
                const Doc::Edit edit(d, SheetEditStep::CutMargin);
                // The photos are fitted before the margin is set, both inside one Cut Margin step.
                d.FitPhotosToMargin(24);
                d.SetCutMargin(24);
            } },
        EditCase { "TrimMarks", "Trim Marks", [](Doc &d, UndoTest &) { d.SetTrimMark(true); } },
        EditCase { "FileInformation", "File Information",
            [](Doc &d, UndoTest &) { d.SetFileInfo(true); } },
        EditCase { "ThumbnailTextFlag", "Thumbnail Text On",
            [](Doc &d, UndoTest &) { d.SetThumbnailTextFlag(true); },
            [](Doc &d) { d.SetThumbnailText(QStringLiteral("Ann")); } },
        EditCase { "ThumbnailText", "Thumbnail Text",
            [](Doc &d, UndoTest &) {
                // Each key typed is a change; together they are one step.
                for (const QString &typed : { "M", "Mü", "Mül", "Müll" })
                    d.SetThumbnailText(typed);
            },
            [](Doc &d) { d.SetThumbnailTextFlag(true); } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UndoTest, RefusedOrEmptyEditsAddNoStep)
{
    auto doc = newDoc(2);
    doc->SelectArea(kPhoto, 0, true);
    // 5000 is wider than the 1844-pixel paper, so the field change is refused.
    EXPECT_FALSE(doc->SetCurrentAreaField(kPhoto, Doc::AreaField::Width, 5000));
    EXPECT_FALSE(doc->Nudge(kLogo, 0, CSheet::NudgeLeft)); // no logo
    EXPECT_EQ(doc->SetLogoFile(QStringLiteral("/nowhere/logo.jpg")), LogoImageCheck::kFailed);
    // Setting the rotation the photo already has changes nothing.
    doc->SetCurrentRotation(kPhoto, doc->GetCurrentRotation(kPhoto));
    doc->SelectArea(kPhoto, 1, true); // a click
    EXPECT_EQ(doc->undoStack().count(), 0);
}

TEST_F(UndoTest, NudgesOfOneAreaJoinUntilAnotherActionComesBetween)
{
    auto doc = newDoc(2);
    // Five nudges of photo 0 in a row make one step.
    for (int i = 0; i < 5; ++i)
        doc->Nudge(kPhoto, 0, CSheet::NudgeRight);
    EXPECT_EQ(doc->undoStack().count(), 1);
    doc->Nudge(kPhoto, 1, CSheet::NudgeRight); // another area
    EXPECT_EQ(doc->undoStack().count(), 2);
    doc->SetTrimMark(true);
    doc->Nudge(kPhoto, 1, CSheet::NudgeRight); // after another action
    // The trim mark is a step of its own, and the nudge after it starts a fourth.
    EXPECT_EQ(doc->undoStack().count(), 4);
    // Nudged back where it started: the step goes away.
    doc->Nudge(kPhoto, 1, CSheet::NudgeLeft);
    EXPECT_EQ(doc->undoStack().count(), 3);
}

TEST_F(UndoTest, TheOldestStepsGoBeyondTwoHundred)
{
    auto doc = newDoc(2);
    const int first = doc->GetCurrentPaperRect(kPhoto).left;
    // Each loop pass flips the trim mark, so every call is a change and a step. The nudge at i ==
    // 50 brings the total to 251, and kUndoLimit of 200 drops the first 51.
    for (int i = 0; i < 250; ++i) {
        doc->SetTrimMark(i % 2 == 0);
        if (i == 50)
            doc->Nudge(kPhoto, 0, CSheet::NudgeRight);
    }
    EXPECT_EQ(doc->undoStack().count(), CMosellEditorDoc::kUndoLimit);
    while (doc->undoStack().canUndo())
        doc->undoStack().undo();
    // The nudge, step 52 of 251, is the oldest one kept.
    EXPECT_EQ(doc->GetCurrentPaperRect(kPhoto).left, first);
    doc->undoStack().redo();
    // Redoing the oldest kept step brings back the one nudge of kNudgeStep.
    EXPECT_EQ(doc->GetCurrentPaperRect(kPhoto).left, first + CSheet::kNudgeStep);
}

// A seeded random run of 1000 edits on a 50-area sheet: undoing all gives
// the first bytes again, redoing all the last.
TEST_F(UndoTest, RandomEditsUndoToTheOriginalAndRedoToTheEnd)
{
    // UNDO_SEED fixes the seed to repeat a failing run; otherwise a new seed is drawn and shown by
    // the trace.
    const quint32 seed = qEnvironmentVariableIsSet("UNDO_SEED")
        ? qgetenv("UNDO_SEED").toUInt()
        : QRandomGenerator::global()->generate();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (UNDO_SEED repeats it)");
    QRandomGenerator random(seed);
    // pick(n) gives 0 to n - 1, and 0 for an empty range.
    const auto pick = [&random](int n) { return n > 0 ? int(random.bounded(n)) : 0; };

    // 40 photos plus 5 logos and 5 texts reach kMaxAreaCount, so adds are also tried at the limit.
    auto doc = newDoc(40, 150, 200);
    for (int i = 0; i < 5; ++i) {
        doc->AddLogoArea({ 100 + 40 * i, 1000, 180 + 40 * i, 1040 });
        doc->AddEditableArea({ 400 + 40 * i, 1100, 480 + 40 * i, 1140 });
    }
    ASSERT_EQ(doc->GetTotalAreaCount(), CSheet::kMaxAreaCount);
    const QString logo = logoFile(QStringLiteral("Lögo \"1\".jpg"));
    // QUndoStack takes a new undo limit only while empty, so the setup steps are cleared first; a
    // limit of 0 means no limit.
    doc->undoStack().clear();
    doc->undoStack().setUndoLimit(0); // every step kept, to undo them all
    const QByteArray original = savedBytes(*doc);
    const QStringList texts { "A", "B", "C", "Grüße", "Zoë", "日本", "  x ", "" };
    const int types[] = { kPhoto, kLogo, kText };

    for (int i = 0; i < 1000; ++i) {
        const int type = types[pick(3)];
        // When the type has areas, one is clicked first; the edits below act on the current area
        // or on index 0.
        if (doc->GetAreaCount(type) > 0)
            doc->SelectArea(type, pick(doc->GetAreaCount(type)), true);
        // Twelve choices: 0 to 10 each an edit kind, and 11 a drag.
        switch (pick(12)) {
        case 0:
            // pick(4) chooses a nudge direction; the nudge is tried on area 0 whether or not it
            // exists.
            doc->Nudge(type, 0, pick(4));
            break;
        case 1:
            doc->SetCurrentAreaField(type, Doc::AreaField(pick(4)), pick(1900));
            break;
        case 2: {
            const Doc::Edit edit(*doc, SheetEditStep::Rotation);
            doc->SetCurrentRotation(type, pick(4));
            doc->CopySizeToGroup(0);
            break;
        }
        case 3: {
            const Doc::Edit edit(*doc, SheetEditStep::Group);
            doc->SetCurrentCaption(type, texts[pick(texts.size())]);
            doc->JoinGroup();
            break;
        }
        case 4:
            doc->SetCurrentGuide(pick(2) == 0, pick(600));
            doc->CopyGuidesToGroup(0);
            break;
        case 5:
            doc->SetPhotoType(pick(2));
            doc->CopyPhotoTypeToGroup(0);
            break;
        case 6:
            // Removal of index 0 is tried even when no area of the type is left.
            if (type == kPhoto)
                doc->RemovePhotoArea(0);
            else if (type == kLogo)
                doc->RemoveLogoArea(0);
            else
                doc->RemoveEditableArea(0);
            break;
        case 7: {
            // Only the top-left corner of box is used; the added rectangle's sides are 40 to 239
            // pixels.
            const CRect box { 100 + pick(1500), 100 + pick(1000), 0, 0 };
            const CRect r { box.left, box.top, box.left + 40 + pick(200),
                box.top + 40 + pick(200) };
            if (type == kPhoto)
                doc->AddPhotoArea(r);
            else if (type == kLogo)
                doc->AddLogoArea(r);
            else
                doc->AddEditableArea(r);
            break;
        }
        case 8: {
            // Margins of 0 to 20 in steps of 4.
            const int margin = 4 * pick(6);
            const Doc::Edit edit(*doc, SheetEditStep::CutMargin);
            doc->FitPhotosToMargin(margin);
            doc->SetCutMargin(margin);
            break;
        }
        case 9:
            // Half the time the logo file is cleared with an empty name.
            doc->SetLogoFile(pick(2) ? logo : QString());
            break;
        case 10:
            switch (pick(5)) {
            case 0:
                doc->SetTrimMark(pick(2));
                break;
            case 1:
                doc->SetFileInfo(pick(2));
                break;
            case 2:
                doc->SetThumbnailTextFlag(pick(2));
                break;
            case 3:
                doc->SetAutoThumbnail(pick(2));
                break;
            default:
                doc->SetThumbnailText(texts[pick(texts.size())]);
                break;
            }
            break;
        default:
            if (CObjectArea *area = doc->GetArea(type, 0)) {
                const CRect r = area->GetTrackerRect();
                const bool corner = pick(2);
                // A corner point resizes; a point 3 pixels inside the top-left moves the area.
                const QPoint from
                    = corner ? QPoint(r.right - 1, r.bottom - 1) : QPoint(r.left + 3, r.top + 3);
                // Offsets of -100 to 99 on each axis.
                drag(*doc, from, { pick(200) - 100, pick(200) - 100 });
            }
            break;
        }
    }
    // At least 101 of the 1000 tries must have made steps.
    ASSERT_GT(doc->undoStack().count(), 100);
    // The clicks after the last step reordered lists without a step: the
    // final state is the one the last step recorded.
    doc->undoStack().undo();
    doc->undoStack().redo();
    const QByteArray last = savedBytes(*doc);
    while (doc->undoStack().canUndo())
        doc->undoStack().undo();
    EXPECT_EQ(savedBytes(*doc), original);
    while (doc->undoStack().canRedo())
        doc->undoStack().redo();
    EXPECT_EQ(savedBytes(*doc), last);
}

// Open, click a photo, delete it and save; undo and save again: the file is
// the one opened, byte for byte, although the click reordered the photos.
TEST_F(UndoTest, UndoAfterASaveWritesTheFileAsItWas)
{
    const QString path = dir.filePath("IDPhoto/none/4x6/Passport/1844x1240/Passport.ini");
    ASSERT_TRUE(testfiles::writeBytes(
        path, testfiles::readBytes(testfiles::dataPath("templates/Passport.ini"))));
    // The logo the template names lies beside it.
    ASSERT_TRUE(testfiles::writeBytes(QFileInfo(path).dir().filePath("brand.jpg"),
        testimages::encode(testimages::picture(40, 20), "JPEG")));
    CMosellEditorDoc doc(env);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    const QByteArray opened = testfiles::readBytes(path);
    QList<bool> told;
    // Records each modifiedChanged signal, so both the flag changes and their order are checked.
    QObject::connect(&doc, &CMosellEditorDoc::modifiedChanged, [&](bool m) { told.append(m); });

    // Clicking the last photo reorders the photo list without a step, so which photo index 0
    // removes depends on that click.
    doc.SelectArea(kPhoto, doc.GetAreaCount(kPhoto) - 1, true);
    doc.RemovePhotoArea(0);
    EXPECT_TRUE(doc.IsModified());
    doc.undoStack().undo();
    EXPECT_FALSE(doc.IsModified()); // back at the state opened: closing asks nothing
    doc.undoStack().redo();
    ASSERT_TRUE(doc.DoFileSave());
    const QByteArray deleted = testfiles::readBytes(path);
    EXPECT_NE(deleted, opened);
    EXPECT_FALSE(doc.IsModified());

    doc.undoStack().undo();
    EXPECT_TRUE(doc.IsModified()); // away from the state saved
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_EQ(testfiles::readBytes(path), opened);
    doc.undoStack().redo();
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_EQ(testfiles::readBytes(path), deleted);
    // Eight changes: the removal, undo and redo give true, false, true; the first save gives
    // false; the undo gives true and its save false; the redo gives true and its save false.
    EXPECT_EQ(told, (QList<bool> { true, false, true, false, true, false, true, false }));
}

// A click after the last step reorders the photos without a step; the save
// writes that order, and undoing and redoing back to the save writes it again.
TEST_F(UndoTest, RedoBackToASaveGivesTheFileSaved)
{
    // Six photos in one group; removing photo 0 is the only step, and the two clicks after it only
    // reorder.
    auto doc = newDoc(6, 300, 400, true);
    doc->RemovePhotoArea(0);
    doc->SelectArea(kPhoto, doc->GetAreaCount(kPhoto) - 1, true);
    doc->SelectArea(kPhoto, 2, true);
    ASSERT_TRUE(doc->DoFileSave());
    const QByteArray saved = testfiles::readBytes(doc->GetPathName());
    doc->undoStack().undo();
    doc->undoStack().redo();
    // Undoing and redoing back to the saved step leaves the document unmodified.
    EXPECT_FALSE(doc->IsModified());
    ASSERT_TRUE(doc->DoFileSave());
    EXPECT_EQ(testfiles::readBytes(doc->GetPathName()), saved);
}

} // namespace
