/*
 * Drives the editor document end to end on the sample printer configuration: adding, selecting and
 * grouping photo, logo and text areas, laying out a new sheet from a grid record, opening
 * templates, and the modified flag and view signals each operation sends. The save tests run the
 * document against a FakeVolumes list, a scripted prompter and a renderer that returns a green
 * thumbnail. Free space, refusals, overwrite prompts and Save As are then checked from the
 * messages shown and the files left on disk. Two cases mount a small tmpfs to fail a save on a
 * real full or failing card, and skip when it cannot be mounted. The fixture builds a fresh
 * configuration and temporary folder for each test, so changes to its printer's papers stay within
 * one test.
 */
#include "cmoselleditordoc.h"

#include "cdib.h"
#include "cidphotoconfiginfo.h"
#include "cidphotogrid.h"
#include "cnewsheetinfo.h"
#include "cprinterinfo.h"
#include "fakevolumes.h"
#include "filesystemhook.h"
#include "logoimagecheck.h"
#include "namecheck.h"
#include "scriptedprompter.h"
#include "testfiles.h"
#include "tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

// Rectangles in failure messages.
static std::ostream &operator<<(std::ostream &out, const CRect &r)
{
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

// The printer the sample configuration is searched for by name.
const QString kPrinter = QStringLiteral("Varnholt Lumo 40");
constexpr int kPaper4x6 = 1; // index of "4x6" (id 2, 1844 x 1240, safe 1804 x 1200)
// Id of the 4x6 paper; both GetPaperInfo() and the sheet's ribbon report it.
constexpr int kRibbon4x6 = 2;
// The 4x6 safe area lies 20 pixels in from each edge of the 1844 × 1240 paper, 1804 × 1200 inside.
const CRect kSafe4x6 { 20, 20, 1824, 1220 };

// A document on the sample configuration's first printer (300 dpi).
class EditorDocTest : public ::testing::Test
{
protected:
    // Loads the sample configuration for the named printer and points the environment at it.
    // idPhotoFolder lies in the per-test temporary folder, so every new sheet's path is built
    // there.
    EditorDocTest()
    {
        config.SetPrinterName(kPrinter);
        config.Load(QStringLiteral(SUITE_SAMPLE_CONFIG));
        env.printer = config.FindPrinter(kPrinter);
        env.idPhotoConfig = &config;
        env.idPhotoFolder = dir.filePath("IDPhoto");
    }

    // The lookup is checked here so a configuration without the printer stops each test before it
    // uses env.printer.
    void SetUp() override { ASSERT_NE(env.printer, nullptr); }

    // A photo (caption, paper rectangle) added through the view's path at scale 1.
    CImageArea *addPhoto(CMosellEditorDoc &doc, const QString &caption, const CRect &paper)
    {
        // At scale 1 the rectangle given becomes the photo's paper rectangle. The new photo is
        // current, so the caption set next is its own.
        doc.SetScale(1.0);
        CImageArea *photo = doc.AddPhotoArea(paper);
        doc.SetCurrentCaption(CObjectArea::kTypeImage, caption);
        return photo;
    }

    CIdPhotoConfigInfo config;
    QTemporaryDir dir;
    CMosellEditorDoc::Environment env;
};

CNewSheetInfo gridRecord(int cellW, int cellH, int count, const CRect &area, int margin = 0)
{
    const QSize cell(cellW + 2 * margin, cellH + 2 * margin);
    const CPhotoGrid grid = CIdPhotoGrid::computeGrid(area, cell, count);
    CNewSheetInfo info;
    info.SetPaperIndex(kPaper4x6);
    info.SetName("Passport");
    info.SetCellWidth(cellW);
    info.SetCellHeight(cellH);
    info.SetColumns(grid.columns);
    info.SetRows(grid.rows);
    info.SetCount(count);
    info.SetGapX(grid.gapX);
    info.SetGapY(grid.gapY);
    info.SetCutMargin(margin);
    info.SetIdPhoto(1);
    info.SetHeadLine(40);
    info.SetFaceSize(300);
    return info;
}

} // namespace

struct CaptionCase
{
    const char *name;
    QStringList taken;
    QString expected;
};

class MakeCaptionTest : public EditorDocTest, public ::testing::WithParamInterface<CaptionCase>
{
};

QStringList letters(char from, char to, const QString &prefix = {})
{
    QStringList list;
    for (char c = from; c <= to; ++c)
        list.append(prefix + QChar(c));
    return list;
}

TEST_P(MakeCaptionTest, FirstCaptionNoPhotoHas)
{
    CMosellEditorDoc doc(env);
    // Each 8-pixel photo sits just right of the one before, so none overlap.
    int x = 0;
    for (const QString &caption : GetParam().taken) {
        ASSERT_NE(addPhoto(doc, caption, { x, 0, x + 8, 8 }), nullptr);
        x += 8;
    }
    EXPECT_EQ(doc.MakeCaption(), GetParam().expected);
}

// Captions are filled in order, single letters before two letters, and a free slot is taken first.
// With A and C used the next is B, and with A–Z and AA–AX used it is AY. Captions compare with
// case, so a lower-case a leaves A free.
INSTANTIATE_TEST_SUITE_P(Captions, MakeCaptionTest,
    ::testing::Values(CaptionCase { "Empty", {}, "A" },
        CaptionCase { "AToZTaken", letters('A', 'Z'), "AA" },
        CaptionCase { "AToYTaken", letters('A', 'Y'), "Z" },
        CaptionCase { "GapIsFilled", { "A", "C" }, "B" },
        CaptionCase { "LowerCaseIsAnotherCaption", { "a" }, "A" },
        CaptionCase { "FirstLetterOuter", letters('A', 'Z') + letters('A', 'X', "A"), "AY" },
        CaptionCase {
            "UsedTwoLetterSkipped", letters('A', 'Z') + QStringList { "AA", "AC" }, "AB" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditorDocTest, PhotoDrawnToThePapersEdgeStaysOnThePaperWhenItsSizeIsAligned)
{
    CMosellEditorDoc doc(env);
    ASSERT_TRUE(doc.OnNewDocument(gridRecord(0, 0, 0, kSafe4x6, 8)));
    doc.SetScale(1.0);
    ASSERT_EQ(doc.GetOrigin(), QPoint(0, 0));
    ASSERT_EQ(doc.GetPaperSize(), QSize(1844, 1240));
    // 142 pixels wide up to the right edge: raised to 144, it is moved left.
    CImageArea *photo = doc.AddPhotoArea({ 1702, 1100, 1844, 1240 });
    ASSERT_NE(photo, nullptr);
    // The 140-pixel height is already aligned and stays. The viewport lies the 8-pixel cut margin
    // inside: 1700 + 8 = 1708, 1844 − 8 = 1836.
    EXPECT_EQ(photo->GetPaperRect(), (CRect { 1700, 1100, 1844, 1240 }));
    EXPECT_EQ(photo->GetViewport(), (CRect { 1708, 1108, 1836, 1232 }));
}

TEST_F(EditorDocTest, AddedAreasTakeTheirPaperRectangleFromTheViewAndBecomeCurrent)
{
    CMosellEditorDoc doc(env);
    CNewSheetInfo info = gridRecord(0, 0, 0, kSafe4x6, 8);
    ASSERT_TRUE(doc.OnNewDocument(info));
    doc.SetScale(0.75);
    doc.SetCentring(1400, 1000); // the 1383 x 930 sheet is centred: origin (8, 35)
    ASSERT_EQ(doc.GetOrigin(), QPoint(8, 35));
    const CRect drawn { 8 + 75, 35 + 76, 8 + 75 + 151, 35 + 76 + 60 }; // paper (100, 101, 300, 181)

    // Each new photo goes to the head of the list and takes the next free caption, so the second
    // one added is index 0 with B.
    CImageArea *first = doc.AddPhotoArea(drawn);
    CImageArea *second = doc.AddPhotoArea(drawn);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(doc.GetArea(CObjectArea::kTypeImage, 0), second);
    EXPECT_EQ(doc.GetArea(CObjectArea::kTypeImage, 1), first);
    EXPECT_EQ(first->GetCaption(), "A");
    EXPECT_EQ(second->GetCaption(), "B");
    // The drawn rectangle maps to paper (100, 101, 300, 181), aligned to (100, 100, 300, 180). The
    // viewport is that shrunk by the cut margin of 8, and the face size starts at the viewport's
    // height, 172 − 108 = 64.
    EXPECT_EQ(second->GetViewport(), (CRect { 108, 108, 292, 172 }));
    EXPECT_EQ(second->GetPaperRect(), (CRect { 100, 100, 300, 180 }));
    EXPECT_EQ(second->GetBoundary(), 8);
    EXPECT_EQ(second->GetFaceSize(), 64);
    EXPECT_EQ(second->GetHeadLine(), 0);
    EXPECT_EQ(second->GetPhotoType(), CImageArea::kIdPhoto);
    // The empty colour packed as red + green × 256 + blue × 65536, that is (128, 192, 255).
    EXPECT_EQ(second->GetEmptyColorRef(), 128u + 192u * 256 + 255u * 65536);
    // The tracker keeps the drawn screen rectangle itself.
    EXPECT_EQ(second->GetTrackerRect(), drawn);
    EXPECT_FALSE(second->isSelected());

    CLogoArea *logo = doc.AddLogoArea(drawn);
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->IsPlaceholder());
    EXPECT_EQ(logo->GetPaperRect(), (CRect { 100, 100, 300, 180 }));
    CEditableTextArea *text = doc.AddEditableArea(drawn);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetCaption(), "TEXT");
    EXPECT_EQ(
        doc.GetCurrentPaperRect(CObjectArea::kTypeEditableText), (CRect { 100, 100, 300, 180 }));
    EXPECT_EQ(doc.GetTotalAreaCount(), 4 + 2); // and the two file-information boxes
}

TEST_F(EditorDocTest, AddingPastFiftyAreasGivesNothing)
{
    CMosellEditorDoc doc(env);
    // Text areas fill the one limit shared by every area type.
    for (int i = 0; i < CSheet::kMaxAreaCount; ++i)
        ASSERT_NE(doc.AddEditableArea({ 0, 0, 40, 40 }), nullptr);
    // Once the limit is reached, a photo or logo is refused with nullptr and the count stays.
    EXPECT_EQ(doc.AddPhotoArea({ 0, 0, 40, 40 }), nullptr);
    EXPECT_EQ(doc.AddLogoArea({ 0, 0, 40, 40 }), nullptr);
    EXPECT_EQ(doc.GetTotalAreaCount(), CSheet::kMaxAreaCount);
}

struct ModifyCase
{
    const char *name;
    std::function<void(CMosellEditorDoc &)> operation;
    bool marks;
};

class ModifiedFlagTest : public EditorDocTest, public ::testing::WithParamInterface<ModifyCase>
{
};

TEST_P(ModifiedFlagTest, OperationsThatChangeTheSheetMarkIt)
{
    CMosellEditorDoc doc(env);
    ASSERT_TRUE(doc.OnNewDocument(gridRecord(0, 0, 0, kSafe4x6)));
    addPhoto(doc, "A", { 100, 100, 300, 400 });
    addPhoto(doc, "A", { 400, 100, 500, 300 });
    doc.AddLogoArea({ 600, 100, 700, 200 });
    doc.AddEditableArea({ 600, 300, 700, 400 });
    // Two photos captioned A form one group. Clearing the flag afterwards lets each case see only
    // its own change.
    doc.SetModifiedFlag(false);
    QList<bool> told;
    QObject::connect(&doc, &CMosellEditorDoc::modifiedChanged, [&](bool m) { told.append(m); });

    GetParam().operation(doc);
    EXPECT_EQ(doc.IsModified(), GetParam().marks);
    // A marking operation sends exactly one modifiedChanged(true); one that changes nothing sends
    // none.
    EXPECT_EQ(told, GetParam().marks ? QList<bool> { true } : QList<bool> {});
}

// These leave the flag clear: removing index 2 of two photos, a nudge past NudgeDown, fitting
// guides that already fit, selecting, zooming and scrolling. CopyPhotoTypeToGroup does too, since
// both photos were made alike.
INSTANTIATE_TEST_SUITE_P(Operations, ModifiedFlagTest,
    ::testing::Values(ModifyCase { "RemovePhoto", [](auto &d) { d.RemovePhotoArea(1); }, true },
        ModifyCase { "RemoveMissingPhoto", [](auto &d) { d.RemovePhotoArea(2); }, false },
        ModifyCase { "RemoveLogo", [](auto &d) { d.RemoveLogoArea(0); }, true },
        ModifyCase { "RemoveEditable", [](auto &d) { d.RemoveEditableArea(0); }, true },
        ModifyCase { "PaperRect",
            [](auto &d) {
                d.SetCurrentPaperRect(1900, { 0, 0, 8, 8 });
            },
            true },
        ModifyCase { "Rotation", [](auto &d) { d.SetCurrentRotation(1700, 1); }, true },
        ModifyCase { "Caption", [](auto &d) { d.SetCurrentCaption(1800, "Hi"); }, true },
        ModifyCase { "Nudge", [](auto &d) { d.Nudge(1700, 1, CSheet::NudgeDown); }, true },
        ModifyCase {
            "NudgeNowhere", [](auto &d) { d.Nudge(1900, 0, CSheet::NudgeDown + 1); }, false },
        ModifyCase { "HeadLine", [](auto &d) { d.SetHeadLine(12); }, true },
        ModifyCase { "FaceSize", [](auto &d) { d.SetFaceSize(12); }, true },
        ModifyCase { "PhotoType", [](auto &d) { d.SetPhotoType(0); }, true },
        ModifyCase { "GuidesAlreadyFit", [](auto &d) { d.FitCurrentGuides(); }, false },
        ModifyCase { "GuidesFitted",
            [](auto &d) {
                // A face 50 short of the viewport's height plus a head line of 150 no longer fit,
                // so fitting changes them.
                auto *photo = static_cast<CImageArea *>(d.GetArea(1700, 0));
                photo->SetFaceSize(photo->GetViewport().Height() - 50);
                photo->SetHeadLine(150);
                d.FitCurrentGuides();
            },
            true },
        ModifyCase { "JoinGroup", [](auto &d) { d.JoinGroup(); }, true },
        ModifyCase { "CutMargin", [](auto &d) { d.SetCutMargin(5); }, true },
        ModifyCase { "FileInfo", [](auto &d) { d.SetFileInfo(true); }, true },
        ModifyCase { "ThumbnailText", [](auto &d) { d.SetThumbnailTextFlag(true); }, true },
        // Without a held thumbnail one is always generated: nothing changes.
        ModifyCase {
            "AutoThumbnailWithoutThumbnail", [](auto &d) { d.SetAutoThumbnail(false); }, false },
        ModifyCase { "TextOnThumbnail", [](auto &d) { d.SetThumbnailText("Ann"); }, true },
        // A file that cannot be loaded leaves the logo as it was.
        ModifyCase {
            "MissingLogoFile", [](auto &d) { d.SetLogoFile("/nowhere/logo.jpg"); }, false },
        ModifyCase { "TrimMark", [](auto &d) { d.SetTrimMark(true); }, true },
        // The group's other photo takes the current one's values.
        ModifyCase { "CopyGuides", [](auto &d) { d.CopyGuidesToGroup(0); }, true },
        ModifyCase { "CopyPhotoType", [](auto &d) { d.CopyPhotoTypeToGroup(0); }, false },
        ModifyCase { "CopySize", [](auto &d) { d.CopySizeToGroup(0); }, true },
        ModifyCase { "CopyOuterSize", [](auto &d) { d.CopyOuterSizeToGroup(0); }, true },
        ModifyCase { "Select", [](auto &d) { d.SelectArea(1700, 1, true); }, false },
        ModifyCase { "Scale", [](auto &d) { d.SetScale(0.5); }, false },
        ModifyCase { "Scroll", [](auto &d) { d.SetScrollPosition(10, 10); }, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditorDocTest, SelectAreaMovesToTheHeadAndSetsTheStyle)
{
    CMosellEditorDoc doc(env);
    CImageArea *first = addPhoto(doc, "A", { 0, 0, 40, 40 });
    addPhoto(doc, "B", { 100, 0, 140, 40 });
    // Selecting index 1 moves that area to the head, so it is returned and now found at index 0.
    EXPECT_EQ(doc.SelectArea(CObjectArea::kTypeImage, 1, true), first);
    EXPECT_EQ(doc.GetArea(CObjectArea::kTypeImage, 0), first);
    EXPECT_TRUE(first->isSelected());
    doc.SelectArea(CObjectArea::kTypeImage, 0, false);
    EXPECT_FALSE(first->isSelected());
    // An unknown type gives nullptr and a count of 0 rather than failing.
    EXPECT_EQ(doc.SelectArea(1234, 0, true), nullptr);
    EXPECT_EQ(doc.GetArea(1234, 0), nullptr);
    EXPECT_EQ(doc.GetAreaCount(1234), 0);
}

TEST_F(EditorDocTest, JoinGroupTakesLookAndSizeOfTheFirstMemberAndTellsTheViews)
{
    CMosellEditorDoc doc(env);
    ASSERT_TRUE(doc.OnNewDocument(gridRecord(0, 0, 0, kSafe4x6)));
    doc.SetScale(1.0);
    CImageArea *far = addPhoto(doc, "A", { 100, 500, 200, 600 });
    CImageArea *source = addPhoto(doc, "A", { 400, 100, 600, 400 });
    source->SetRotation(2);
    source->SetEmptyColor(CColor(1, 2, 3));
    source->SetHeadLine(30);
    source->SetPhotoType(0);
    CImageArea *joining = addPhoto(doc, "B", { 800, 100, 900, 200 });
    // Renaming the current photo, joining, to A puts it in the group of far and source before
    // JoinGroup runs.
    doc.SetCurrentCaption(CObjectArea::kTypeImage, "A");
    QList<int> hints;
    QObject::connect(&doc, &CMosellEditorDoc::updateViews, [&](int h) { hints.append(h); });

    doc.JoinGroup();
    EXPECT_EQ(joining->GetPaperRect(), (CRect { 800, 100, 1000, 400 }));
    EXPECT_EQ(joining->GetRotation(), 2);
    EXPECT_EQ(joining->GetEmptyColorRef(), 1u + 2u * 256 + 3u * 65536);
    EXPECT_EQ(joining->GetHeadLine(), 30);
    EXPECT_EQ(joining->GetFaceSize(), 300);
    EXPECT_EQ(joining->GetPhotoType(), 0);
    EXPECT_EQ(joining->GetTrackerRect(), (CRect { 800, 100, 1000, 400 }));
    // The rest of the group follows the outer size of the member joined.
    EXPECT_EQ(far->GetPaperRect(), (CRect { 100, 500, 300, 800 }));
    // The views are told once, with HintGroup.
    EXPECT_EQ(hints, QList<int> { CMosellEditorDoc::HintGroup });
}

TEST_F(EditorDocTest, JoinGroupWithoutPhotosDoesNothing)
{
    CMosellEditorDoc doc(env);
    doc.AddEditableArea({ 0, 0, 40, 40 });
    doc.SetModifiedFlag(false);
    QList<int> hints;
    QObject::connect(&doc, &CMosellEditorDoc::updateViews, [&](int h) { hints.append(h); });
    // With no photo there is no group to join: the flag stays clear and no hint is sent.
    doc.JoinGroup();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(hints.isEmpty());
}

TEST_F(EditorDocTest, LogoNamesCompareWithoutCaseAndFolder)
{
    CMosellEditorDoc doc(env);
    CLogoArea *logo = doc.AddLogoArea({ 0, 0, 40, 40 });
    logo->SetFileName("/a/Brand.JPG");
    EXPECT_TRUE(doc.IsLogoNameTaken("/b/brand.jpg"));
    EXPECT_FALSE(doc.IsLogoNameTaken("/A/BRAND.jpg")); // the same file
    EXPECT_FALSE(doc.IsLogoNameTaken("/a/other.jpg"));
    // A replacement that cannot be loaded stops and is reported.
    EXPECT_EQ(doc.ReplaceLogoFiles("/missing/brand.jpg"), LogoImageCheck::kFailed);
    EXPECT_TRUE(logo->IsPlaceholder());
    // A replacement whose name no logo uses has nothing to load and is accepted.
    EXPECT_EQ(doc.ReplaceLogoFiles("/missing/none.jpg"), LogoImageCheck::kAccepted);
}

TEST_F(EditorDocTest, ViewMappingAndDefaultBox)
{
    CMosellEditorDoc doc(env);
    ASSERT_TRUE(doc.OnNewDocument(gridRecord(0, 0, 0, kSafe4x6)));
    doc.SetScale(0.5); // 922 x 620 on screen
    doc.SetCentring(1000, 600);
    // (1000 − 922) / 2 = 39 centres the sheet across. It is 620 high, more than the 600 available,
    // so the top stays at 0, and scrolling by 15 moves it to −15.
    EXPECT_EQ(doc.GetOrigin(), QPoint(39, 0));
    doc.SetScrollPosition(0, 15);
    EXPECT_EQ(doc.GetOrigin(), QPoint(39, -15));
    EXPECT_EQ(doc.GetDefaultBoxRect(), (CRect { 0, 0, 236, 118 }));
    // The paper info is the printer's paper whose id is the ribbon.
    ASSERT_NE(doc.GetPaperInfo(), nullptr);
    EXPECT_EQ(doc.GetPaperInfo()->GetId(), kRibbon4x6);
}

TEST_F(EditorDocTest, NewLaysThePhotosOutRowByRow)
{
    // 7 photos of 400 x 300 in 3 x 3: rows 0 and 1 full, one photo in row 2.
    CNewSheetInfo info = gridRecord(392, 292, 7, kSafe4x6, 4);
    info.SetColumns(3);
    info.SetRows(3);
    info.SetGapX(100);
    info.SetGapY(50);
    info.SetOneGroup(0);
    CMosellEditorDoc doc(env);
    QList<bool> told;
    QObject::connect(&doc, &CMosellEditorDoc::modifiedChanged, [&](bool m) { told.append(m); });
    // Connected before OnNewDocument so the single modifiedChanged(true) it sends is caught.
    ASSERT_TRUE(doc.OnNewDocument(info));

    ASSERT_EQ(doc.GetAreaCount(CObjectArea::kTypeImage), 7);
    const auto *last = static_cast<CImageArea *>(doc.GetArea(CObjectArea::kTypeImage, 6));
    // The grid starts one gap inside the safe rectangle, at x 20 + 100 = 120 and y 20 + 50 = 70.
    // Each step adds a cell and a gap: column 1 at 120 + 500 = 620, row 2 at 70 + 2 × 350 = 770.
    // Index 6 is the only photo in row 2.
    EXPECT_EQ(last->GetPaperRect(), (CRect { 120, 20 + 150 + 600, 520, 20 + 150 + 900 }));
    const auto *second = static_cast<CImageArea *>(doc.GetArea(CObjectArea::kTypeImage, 1));
    EXPECT_EQ(second->GetPaperRect(), (CRect { 20 + 200 + 400, 70, 20 + 200 + 800, 370 }));
    // The inner 392 × 292 cell lies the cut margin of 4 inside the 400 × 300 cell.
    EXPECT_EQ(second->GetViewport(), (CRect { 624, 74, 1016, 366 }));
    // SetOneGroup(0) gives every photo its own caption, in layout order from A to G.
    EXPECT_EQ(second->GetCaption(), "B");
    EXPECT_EQ(last->GetCaption(), "G");
    EXPECT_EQ(second->GetHeadLine(), 40);
    EXPECT_EQ(second->GetFaceSize(), 300);
    EXPECT_EQ(second->GetEmptyColorRef(), 128u + 192u * 256 + 255u * 65536);
    EXPECT_EQ(second->GetTrackerRect(), (CRect { 155, 17, 255, 92 }));

    // The path lies under idPhotoFolder and names the 4x6 paper, the template and the 1844x1240
    // size before the file itself.
    EXPECT_EQ(doc.GetPathName(), dir.filePath("IDPhoto/none/4x6/Passport/1844x1240/Passport.ini"));
    EXPECT_EQ(doc.GetTitle(), "Passport");
    EXPECT_EQ(doc.sheet().name(), "Passport");
    EXPECT_EQ(doc.GetPaperSize(), QSize(1844, 1240));
    EXPECT_EQ(doc.GetSafeRect(), kSafe4x6);
    EXPECT_EQ(doc.sheet().ribbon(), kRibbon4x6);
    EXPECT_EQ(doc.GetCutMargin(), 4);
    EXPECT_EQ(doc.GetTrimMarkLength(), 35); // 3 mm at 300 dpi
    EXPECT_TRUE(doc.GetAutoThumbnail());
    // A new sheet has never been saved and starts modified, announced by one
    // modifiedChanged(true).
    EXPECT_TRUE(doc.IsNeverSaved());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(told, QList<bool> { true });
    // The paper's file-information boxes, shown only once the flag is turned on.
    EXPECT_EQ(doc.GetAreaCount(CObjectArea::kTypeText), config.GetTextAreaCount("4x6"));
    EXPECT_GT(doc.GetAreaCount(CObjectArea::kTypeText), 0);
    EXPECT_EQ(config.GetTextArea("4x6", 0)->rect, (CRect { 40, 1160, 640, 1210 }));
    // The configuration's 50-pixel-high box becomes 52 high, the next multiple of four.
    EXPECT_EQ(doc.GetArea(CObjectArea::kTypeText, 0)->GetPaperRect(),
        (CRect { 40, 1160, 640, 1212 })); // aligned
    EXPECT_FALSE(doc.GetFileInfo());
}

TEST_F(EditorDocTest, NewStopsAtFiftyPhotosAndOneGroupSharesTheCaption)
{
    // 60 photos are asked for on a 10 × 10 grid, but only 50 are made.
    CNewSheetInfo info = gridRecord(100, 80, 60, kSafe4x6);
    info.SetColumns(10);
    info.SetRows(10);
    info.SetGapX(40);
    info.SetGapY(20);
    CMosellEditorDoc doc(env);
    ASSERT_TRUE(doc.OnNewDocument(info));
    EXPECT_EQ(doc.GetAreaCount(CObjectArea::kTypeImage), 50);
    // Without SetOneGroup(0) the record leaves all photos in one group, so they share caption A.
    for (const auto &photo : doc.sheet().imageAreas())
        EXPECT_EQ(photo->GetCaption(), "A");
    EXPECT_FALSE(doc.FindOverlap(nullptr));
}

TEST_F(EditorDocTest, NewPhotosStayApartWhenAlignmentWidensThem)
{
    // 450 pixels wide cells touch edge to edge; aligned to 452 they would
    // overlap, so the grid is laid out on the widened cell.
    CPaperInfo *paper = env.printer->GetPaper(kPaper4x6);
    const CRect area { 20, 20, 20 + 1808, 20 + 1200 };
    // The safe area is made 1808 wide, exactly four cells of 452; the change lives in this test's
    // own configuration.
    paper->SetSafeRect(area);
    const CNewSheetInfo info = gridRecord(450, 500, 8, area);
    // gridRecord found 450-pixel columns with no gap between them.
    ASSERT_EQ(info.GetGapX(), 0);
    CMosellEditorDoc doc(env);
    ASSERT_TRUE(doc.OnNewDocument(info));
    ASSERT_EQ(doc.GetAreaCount(CObjectArea::kTypeImage), 8);
    EXPECT_FALSE(doc.FindOverlap(nullptr));
    for (const auto &photo : doc.sheet().imageAreas()) {
        const CRect r = photo->GetPaperRect();
        EXPECT_TRUE(r.left >= area.left && r.top >= area.top && r.right <= area.right
            && r.bottom <= area.bottom)
            << r;
    }
    // Column 1 starts 452 after column 0, so the four widened cells end at 20 + 4 × 452 = 1828,
    // the safe area's right edge.
    EXPECT_EQ(doc.GetArea(CObjectArea::kTypeImage, 1)->GetPaperRect().left, 20 + 452);
}

TEST_F(EditorDocTest, NewWithAPaperThePrinterLacksMakesNothing)
{
    CNewSheetInfo info = gridRecord(100, 80, 4, kSafe4x6);
    // No paper exists at index 99, so the document is left empty with no path.
    info.SetPaperIndex(99);
    CMosellEditorDoc doc(env);
    EXPECT_FALSE(doc.OnNewDocument(info));
    EXPECT_EQ(doc.GetTotalAreaCount(), 0);
    EXPECT_TRUE(doc.GetPathName().isEmpty());
}

class OpenDocTest : public EditorDocTest
{
protected:
    // A template of two photos written for the 4x6 paper; its path.
    QString writeTemplate()
    {
        CMosellEditorDoc made(env);
        // EXPECT rather than ASSERT, since a fatal assertion cannot return from a function that
        // yields a QString. The folders are made before Write is given the path.
        EXPECT_TRUE(made.OnNewDocument(gridRecord(400, 500, 2, kSafe4x6, 4)));
        const QString path = made.GetPathName();
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        EXPECT_TRUE(CMosellFile().Write(path, made.sheet()));
        return path;
    }
};

TEST_F(OpenDocTest, OpenTakesThePaperOfTheRibbon)
{
    const QString path = writeTemplate();
    CMosellEditorDoc doc(env);
    // Opening finds the paper from the ribbon stored in the file, so paper size, safe area and cut
    // margin return as written. An opened template is neither modified nor never-saved.
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(doc.GetTitle(), "Passport");
    EXPECT_EQ(doc.GetPaperSize(), QSize(1844, 1240));
    EXPECT_EQ(doc.GetSafeRect(), kSafe4x6);
    EXPECT_EQ(doc.GetAreaCount(CObjectArea::kTypeImage), 2);
    EXPECT_EQ(doc.GetCutMargin(), 4);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.IsNeverSaved());
}

TEST_F(OpenDocTest, ATemplateOfAnotherPrintersPaperOrUnreadableOpensNothing)
{
    const QString path = writeTemplate();
    // A 300 dpi printer whose only paper has id kRibbon4x6 + 40, so the template's ribbon matches
    // none of its papers.
    CPrinterInfo other;
    other.SetDpi(300);
    auto paper = std::make_unique<CPaperInfo>();
    paper->SetId(kRibbon4x6 + 40);
    paper->SetPixelSize(1844, 1240);
    other.AddPaper(std::move(paper));
    CMosellEditorDoc::Environment foreign = env;
    foreign.printer = &other;

    CMosellEditorDoc doc(foreign);
    // The open is refused and the document stays empty, without path or paper size.
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.GetTotalAreaCount(), 0);
    EXPECT_TRUE(doc.GetPathName().isEmpty());
    EXPECT_EQ(doc.GetPaperSize(), QSize(0, 0));
    EXPECT_EQ(TessmarkStrings::sourceText(CMosellEditorDoc::kForeignPaperMessage),
        "Failed to open the file. Invalid format.");
    EXPECT_EQ(int(CMosellEditorDoc::kForeignPaperMessage), 105);

    // The 19 bytes given are the whole text, a sheet section with one entry. It replaces the
    // template and is refused too.
    ASSERT_TRUE(testfiles::writeBytes(path, QByteArray("[sheet]\r\nobject=1\r\n", 19)));
    CMosellEditorDoc damaged(env);
    EXPECT_FALSE(damaged.OnOpenDocument(path));
    EXPECT_EQ(damaged.GetTotalAreaCount(), 0);
}

// Saving on a fake volume holding the temporary folder; prompts are scripted.
class SaveDocTest : public EditorDocTest
{
public:
    // Replaces the volume list with one volume at the temporary folder reporting the given free
    // bytes.
    void setFreeBytes(quint64 bytes)
    {
        volumes = FakeVolumes();
        volumes.add({ dir.path(), false, false, bytes });
    }
    // Lets the refusal cases reach the volumes from their lambdas.
    FakeVolumes &fakeVolumes() { return volumes; }

protected:
    SaveDocTest()
    {
        env.prompter = &prompter;
        env.volumes = &volumes;
        env.saveRoot = dir.path();
        // Save As records each proposed path and answers with chosenPath; an empty chosenPath acts
        // as a cancelled dialog.
        env.askSavePath = [this](const QString &proposed) {
            proposedPaths.append(proposed);
            return chosenPath;
        };
        // Thumbnails come out as a green image of thumbnail size, without drawing the sheet.
        env.renderThumbnail = [](const CMosellEditorDoc &) {
            auto dib = std::make_unique<CDib>();
            dib->Create(CDib::kThumbnailWidth, CDib::kThumbnailHeight);
            dib->GetBitmap()->fill(Qt::green);
            return dib;
        };
    }

    void SetUp() override
    {
        EditorDocTest::SetUp();
        // One GiB free unless a case sets less.
        setFreeBytes(quint64(1) << 30);
    }

    // A new two-photo sheet.
    std::unique_ptr<CMosellEditorDoc> newDoc()
    {
        auto doc = std::make_unique<CMosellEditorDoc>(env);
        EXPECT_TRUE(doc->OnNewDocument(gridRecord(400, 500, 2, kSafe4x6, 4)));
        return doc;
    }

    // The string table's text for id with the suffix appended; a missing logo's message carries
    // its path this way.
    QString warning(TessmarkStrings::Id id, const QString &suffix = {}) const
    {
        return TessmarkStrings::sourceText(id) + suffix;
    }

    ScriptedPrompter prompter;
    FakeVolumes volumes;
    QString chosenPath;
    QStringList proposedPaths;
};

TEST_F(SaveDocTest, FirstSaveMakesTheFoldersAndWritesTemplateAndThumbnail)
{
    auto doc = newDoc();
    // Exactly kFirstSaveSpace free bytes is refused with DriveFull, and one byte more is enough,
    // so the space needed must be strictly exceeded.
    setFreeBytes(CMosellEditorDoc::kFirstSaveSpace);
    EXPECT_FALSE(doc->DoFileSave());
    EXPECT_EQ(prompter.texts(), QStringList { warning(TessmarkStrings::DriveFull) });
    setFreeBytes(CMosellEditorDoc::kFirstSaveSpace + 1);
    ASSERT_TRUE(doc->DoFileSave());
    // Only the earlier DriveFull message was shown; the successful save adds none.
    EXPECT_EQ(prompter.messages().size(), 1);
    const QString path = doc->GetPathName();
    EXPECT_TRUE(QFileInfo::exists(path));
    // The thumbnail is written beside the template at thumbnailPath.
    EXPECT_TRUE(QFileInfo::exists(CMosellFile::thumbnailPath(path)));
    EXPECT_FALSE(doc->IsNeverSaved());
    EXPECT_FALSE(doc->IsModified());
    // One group: one photo section and a copy.
    const QByteArray bytes = testfiles::readBytes(path);
    EXPECT_EQ(bytes.count("type=1700\r\n"), 1);
    EXPECT_EQ(bytes.count("type=100\r\n"), 1);
    // Reopening rebuilds both photos from what was written.
    CMosellEditorDoc reopened(env);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.GetAreaCount(CObjectArea::kTypeImage), 2);
}

TEST_F(SaveDocTest, WithoutARendererTheSaveDrawsTheSheetAsThumbnail)
{
    // Cleared before newDoc builds the document from env.
    env.renderThumbnail = nullptr;
    auto doc = newDoc();
    ASSERT_TRUE(doc->DoFileSave());
    CDib thumbnail;
    ASSERT_TRUE(thumbnail.Load(CMosellFile::thumbnailPath(doc->GetPathName())));
    // The photos are drawn in their empty colour.
    const QImage image = *thumbnail.GetBitmap();
    // Stops at the first pixel in the default empty colour (128, 192, 255).
    bool photoFill = false;
    for (int y = 0; y < image.height() && !photoFill; ++y) {
        for (int x = 0; x < image.width() && !photoFill; ++x)
            photoFill = image.pixelColor(x, y) == QColor(128, 192, 255);
    }
    EXPECT_TRUE(photoFill);
}

struct RefusalCase
{
    const char *name;
    std::function<void(CMosellEditorDoc &, SaveDocTest &)> arrange;
    TessmarkStrings::Id message;
};

class SaveRefusalTest : public SaveDocTest, public ::testing::WithParamInterface<RefusalCase>
{
};

// Each refusal of the Save command over an earlier saved template: the message, the file untouched.
TEST_P(SaveRefusalTest, SaveRefusesAndLeavesTheFile)
{
    auto doc = newDoc();
    ASSERT_TRUE(doc->DoFileSave());
    const QString path = doc->GetPathName();
    const QByteArray before = testfiles::readBytes(path);
    // A change after a successful save gives the save below something to write.
    doc->SetCutMargin(8);
    GetParam().arrange(*doc, *this);

    // The save is refused with exactly one message. The file's bytes stay as they were and the
    // document remains modified.
    EXPECT_FALSE(doc->DoFileSave());
    EXPECT_EQ(prompter.texts(), QStringList { warning(GetParam().message) });
    EXPECT_EQ(testfiles::readBytes(path), before);
    EXPECT_TRUE(doc->IsModified());
    // Gives the owner write permission back, undoing the ReadOnly case so the temporary folder can
    // be removed afterwards.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

INSTANTIATE_TEST_SUITE_P(Refusals, SaveRefusalTest,
    ::testing::Values(RefusalCase { "NoPhoto",
                          [](auto &d, auto &) {
                              // Index 0 twice removes both photos, since the remaining photo moves
                              // up to index 0.
                              d.RemovePhotoArea(0);
                              d.RemovePhotoArea(0);
                              d.AddLogoArea({ 0, 0, 40, 40 });
                          },
                          TessmarkStrings::SaveNoPhotoArea },
        RefusalCase { "ReadOnly",
            [](auto &d, auto &) { QFile::setPermissions(d.GetPathName(), QFile::ReadOwner); },
            TessmarkStrings::SaveReadOnly },
        RefusalCase { "UnsupportedDrive",
            [](auto &, auto &t) {
                // A volume list without the temporary folder's volume, holding only '/' with its
                // first flag set.
                t.fakeVolumes() = FakeVolumes();
                t.fakeVolumes().add({ "/", true, false, quint64(1) << 30 });
            },
            TessmarkStrings::DriveNotSupported },
        RefusalCase { "DiskFull", [](auto &, auto &t) { t.setFreeBytes(1000); },
            TessmarkStrings::DriveFull }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SaveDocTest, OverlappingPhotosAreRefusedWithTheFirstSelected)
{
    auto doc = newDoc();
    doc->SetScale(1.0);
    auto *second = static_cast<CImageArea *>(doc->GetArea(CObjectArea::kTypeImage, 1));
    const CRect firstRect = doc->GetArea(CObjectArea::kTypeImage, 0)->GetPaperRect();
    // One pixel over the first photo's right edge (two after alignment).
    second->SetPaperRect(
        firstRect.right - 2, firstRect.top, firstRect.right + 398, firstRect.bottom);
    // The overlapping second photo is the selected one before the save.
    doc->GetArea(CObjectArea::kTypeImage, 1)->Select(true);
    int shown = 0;
    QObject::connect(doc.get(), &CMosellEditorDoc::showSelection, [&] { ++shown; });

    // The refusal reports the overlap and selects the first photo instead. It asks the views once
    // to show the selection and writes nothing.
    EXPECT_FALSE(doc->DoFileSave());
    EXPECT_EQ(prompter.texts(), QStringList { warning(TessmarkStrings::SaveAreasOverlap) });
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(doc->GetArea(CObjectArea::kTypeImage, 0)->isSelected());
    EXPECT_FALSE(doc->GetArea(CObjectArea::kTypeImage, 1)->isSelected());
    EXPECT_FALSE(QFileInfo::exists(doc->GetPathName()));
}

TEST_F(SaveDocTest, FirstSaveOverAnExistingFileAsksFirst)
{
    auto doc = newDoc();
    const QString path = doc->GetPathName();
    // A file already at the new document's path, so the first save asks before overwriting it.
    ASSERT_TRUE(testfiles::writeBytes(path, "old"));
    // Answering No refuses the save and keeps the old bytes and the never-saved state.
    prompter.queueAnswer(Prompter::Answer::No);
    EXPECT_FALSE(doc->DoFileSave());
    EXPECT_EQ(prompter.messages().value(0).kind, Prompter::Kind::YesNo);
    EXPECT_EQ(prompter.texts(),
        QStringList { "Passport\nAlready exists.\nDo you want to overwrite it?" });
    EXPECT_EQ(testfiles::readBytes(path), "old");
    EXPECT_TRUE(doc->IsNeverSaved());

    prompter.queueAnswer(Prompter::Answer::Yes);
    EXPECT_TRUE(doc->DoFileSave());
    EXPECT_NE(testfiles::readBytes(path), "old");
}

// A template copied onto the card by hand, under a name the name field would
// not let through, opens and saves in place; only a new name is checked in full.
TEST_F(SaveDocTest, OpenedTemplateSavesInPlaceUnderItsOwnName)
{
    auto doc = newDoc();
    // "My Card" is a name NameCheck refuses, as the next test confirms.
    const QString path = dir.filePath("IDPhoto/none/4x6/My Card/1844x1240/My Card.ini");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(CMosellFile().Write(path, doc->sheet()));
    CMosellEditorDoc opened(env);
    ASSERT_TRUE(opened.OnOpenDocument(path));
    opened.SetCutMargin(8);

    // Saving in place writes without a prompt or a name check. The file holds the new margin under
    // the key cut_mergin and still validates.
    ASSERT_TRUE(opened.DoFileSave());
    EXPECT_EQ(prompter.texts(), QStringList());
    EXPECT_FALSE(opened.IsModified());
    EXPECT_TRUE(testfiles::readBytes(path).contains("cut_mergin=8\r\n"));
    EXPECT_TRUE(CMosellFile().Validate(path));

    // Save As under the same name is a new name: refused with the reason.
    chosenPath = path;
    EXPECT_FALSE(opened.DoSave({}));
    EXPECT_EQ(prompter.texts(), QStringList { NameCheck::message(NameCheck::check(u"My Card")) });
}

// A new name the file would not keep, or that names a file the card or the
// code page cannot hold, is refused before anything is written, with the reason.
TEST_F(SaveDocTest, NewNamesAreRefusedWithTheReason)
{
    for (const QString &name : { QStringLiteral("'Summer'"), QStringLiteral("My Card"),
             QStringLiteral("\u043b\u043e\u0433\u043e"), QStringLiteral("name.") }) {
        // Each name is first confirmed as refused by NameCheck, then tried through both the Save
        // command and Save As.
        const NameCheck::Result check = NameCheck::check(name);
        ASSERT_FALSE(check.isAccepted()) << name.toStdString();
        CNewSheetInfo record = gridRecord(400, 500, 2, kSafe4x6, 4);
        record.SetName(name);
        CMosellEditorDoc fresh(env);
        ASSERT_TRUE(fresh.OnNewDocument(record));
        chosenPath = dir.filePath("IDPhoto/none/4x6/" + name + "/1844x1240/" + name + ".ini");
        for (const bool saveAs : { false, true }) {
            // Counting the messages shown so far compares only what this save adds.
            const qsizetype shown = prompter.texts().size();
            EXPECT_FALSE(saveAs ? fresh.DoSave({}) : fresh.DoFileSave()) << name.toStdString();
            EXPECT_EQ(prompter.texts().mid(shown), QStringList { NameCheck::message(check) });
            // The refusal comes before any folder is made for the name.
            EXPECT_FALSE(QFileInfo::exists(dir.filePath("IDPhoto/none/4x6/" + name)))
                << name.toStdString();
        }
    }
}

TEST_F(SaveDocTest, AMissingLogoStopsEverySaveWithItsPath)
{
    const QString logoFile = dir.filePath("brand.jpg");
    QImage image(8, 6, QImage::Format_RGB888);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(logoFile, "JPG"));
    auto doc = newDoc();
    doc->AddLogoArea({ 0, 0, 40, 40 });
    ASSERT_EQ(doc->SetLogoFile(logoFile), LogoImageCheck::kAccepted);
    // The logo was accepted from a real file, which is then deleted, so every save finds it
    // missing.
    ASSERT_TRUE(QFile::remove(logoFile));

    // The first save as well as Save As.
    EXPECT_FALSE(doc->DoFileSave());
    EXPECT_FALSE(QFileInfo::exists(doc->GetPathName()));
    auto *logo = static_cast<CLogoArea *>(doc->GetArea(CObjectArea::kTypeLogo, 0));
    // The failed save left the logo showing the placeholder. Its file name is set again so Save As
    // meets the same missing file.
    EXPECT_TRUE(logo->IsPlaceholder());
    logo->SetFileName(logoFile);
    chosenPath = dir.filePath("IDPhoto/none/4x6/Other/1844x1240/Other.ini");
    EXPECT_FALSE(doc->DoSave({}));
    // Each refusal shows SaveLogoMissing followed by the logo's path, once per save.
    EXPECT_EQ(
        prompter.texts(), QStringList(2, warning(TessmarkStrings::SaveLogoMissing, logoFile)));
    EXPECT_FALSE(QFileInfo::exists(chosenPath));
}

TEST_F(SaveDocTest, SaveAsElsewhereDropsTheThumbnailAndRepointsTheLogos)
{
    const QString logoFile = dir.filePath("brand.jpg");
    QImage image(8, 6, QImage::Format_RGB888);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(logoFile, "JPG"));
    auto doc = newDoc();
    doc->AddLogoArea({ 0, 0, 40, 40 });
    doc->SetLogoFile(logoFile);
    ASSERT_TRUE(doc->DoFileSave());
    const QString first = doc->GetPathName();
    CMosellEditorDoc opened(env);
    ASSERT_TRUE(opened.OnOpenDocument(first));
    // A saved and reopened template holds its thumbnail.
    ASSERT_TRUE(opened.HasThumbnail());
    QList<int> hints;
    QObject::connect(&opened, &CMosellEditorDoc::updateViews, [&](int h) { hints.append(h); });

    chosenPath = first; // the same path keeps the thumbnail
    ASSERT_TRUE(opened.DoSave({}));
    EXPECT_TRUE(opened.HasThumbnail());
    // The dialog is offered the document's own path.
    EXPECT_EQ(proposedPaths, QStringList { first });
    EXPECT_EQ(hints, QList<int> { CMosellEditorDoc::HintSaved });

    hints.clear();
    chosenPath = dir.filePath("IDPhoto/none/4x6/Other/1844x1240/Other.ini");
    ASSERT_TRUE(opened.DoSave({}));
    // Saving elsewhere drops the held thumbnail and tells the views HintThumbnail before
    // HintSaved, yet a thumbnail file still exists beside the new template.
    EXPECT_FALSE(opened.HasThumbnail());
    EXPECT_EQ(hints, (QList<int> { CMosellEditorDoc::HintThumbnail, CMosellEditorDoc::HintSaved }));
    EXPECT_EQ(opened.GetPathName(), chosenPath);
    EXPECT_EQ(opened.GetTitle(), "Other");
    EXPECT_TRUE(QFileInfo::exists(CMosellFile::thumbnailPath(chosenPath)));
    // The logo is copied into the new template's folder under its own file name. Both the area and
    // the sheet's logo list point at the copy, and no prompt is shown.
    const QString copy = QFileInfo(chosenPath).absolutePath() + "/brand.jpg";
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(
        static_cast<CLogoArea *>(opened.GetArea(CObjectArea::kTypeLogo, 0))->GetFileName(), copy);
    EXPECT_EQ(opened.sheet().logoFiles(), QStringList { copy });
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(SaveDocTest, SaveAsCancelledWritesNothing)
{
    auto doc = newDoc();
    chosenPath.clear();
    EXPECT_FALSE(doc->DoSave({}));
    EXPECT_FALSE(QFileInfo::exists(doc->GetPathName()));
    EXPECT_TRUE(doc->IsModified());
}

// A later save needs room for the file it replaces, and for a thumbnail not yet on disk.
TEST_F(SaveDocTest, LaterSaveCountsTheReplacedFileAndAMissingThumbnail)
{
    auto doc = newDoc();
    ASSERT_TRUE(doc->DoFileSave());
    const QString path = doc->GetPathName();
    // A later save needs kSaveSpace plus the size of the file on disk it replaces; again only
    // strictly more than that is enough.
    const quint64 need = CMosellEditorDoc::kSaveSpace + quint64(QFileInfo(path).size());
    doc->SetCutMargin(8);

    setFreeBytes(need);
    EXPECT_FALSE(doc->DoFileSave());
    setFreeBytes(need + 1);
    EXPECT_TRUE(doc->DoFileSave());

    ASSERT_TRUE(QFile::remove(CMosellFile::thumbnailPath(path)));
    // Changing the margin back gives the save something to write; the file's size is read after
    // the last save.
    doc->SetCutMargin(4);
    const quint64 withThumbnail = CMosellEditorDoc::kSaveSpace + quint64(QFileInfo(path).size())
        + CMosellEditorDoc::kThumbnailSpace;
    // With the thumbnail deleted, kThumbnailSpace for a new one is added to the need.
    setFreeBytes(withThumbnail);
    EXPECT_FALSE(doc->DoFileSave());
    setFreeBytes(withThumbnail + 1);
    EXPECT_TRUE(doc->DoFileSave());
    // Only the two refusals showed a message.
    EXPECT_EQ(prompter.texts(), QStringList(2, warning(TessmarkStrings::DriveFull)));
}

TEST(EditorDocMessages, SaveTextsAreTheOperatorsMessages)
{
    const std::pair<TessmarkStrings::Id, const char *> texts[] = {
        { TessmarkStrings::SaveAreasOverlap, "Failed to save. Areas are overlapped." },
        { TessmarkStrings::SaveReadOnly,
            "Failed to save. This file is read only.\r\nPlease change the attribute or template "
            "name" },
        { TessmarkStrings::DriveNotSupported, "The selected drive isn't supported." },
        { TessmarkStrings::DriveFull, "The selected drive has no capacity." },
        { TessmarkStrings::SaveNoPhotoArea, "Failed to save. There is no photo area." },
        { TessmarkStrings::SaveLogoMissing, "Failed to save file. Not found logo file." },
    };
    for (const auto &[id, text] : texts)
        EXPECT_EQ(TessmarkStrings::sourceText(id), QString::fromUtf8(text)) << int(id);
}

TEST_F(SaveDocTest, AFullRealDiskRefusesTheSaveAndKeepsTheTemplate)
{
    // A 256 KiB tmpfs; the case is skipped with the mount's reason where it cannot be mounted.
    TmpfsMount disk(QStringLiteral("256k"));
    if (!disk.isMounted())
        GTEST_SKIP() << disk.reason().toStdString();
    // With volumes cleared the document checks the mount's real free space. The save root and
    // photo folder move onto it before newDoc reads env.
    env.volumes = nullptr; // the system's
    env.saveRoot = disk.path();
    env.idPhotoFolder = disk.path() + "/IDPhoto";
    auto doc = newDoc();
    ASSERT_TRUE(doc->DoFileSave());
    const QString path = doc->GetPathName();
    const QByteArray before = testfiles::readBytes(path);
    // Filling the disk after the first save leaves no room for the next.
    disk.fill("filler");
    doc->SetCutMargin(8);

    EXPECT_FALSE(doc->DoFileSave());
    EXPECT_EQ(prompter.texts(), QStringList { warning(TessmarkStrings::DriveFull) });
    // The template on disk stays as it was before the refused save.
    EXPECT_EQ(testfiles::readBytes(path), before);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(SaveDocTest, ACardThatFailsDuringTheSaveIsReportedAndTheDocumentStaysUnsaved)
{
    // The card pulled when the thumbnail is already renamed; the card refusing
    // to put the data on the disk.
    const std::pair<const char *, std::function<void(TmpfsMount &, const QString &)>> faults[] = {
        { "pulled",
            [](TmpfsMount &card, const QString &path) {
                // beforeNaming runs the pull just as the template's own path is about to be named.
                FileSystemHook::beforeNaming(path, [&card] { ASSERT_TRUE(card.pull()); });
            } },
        { "sync refused", [](TmpfsMount &, const QString &) { FileSystemHook::failSync(EIO); } },
    };
    for (const auto &[name, fault] : faults) {
        SCOPED_TRACE(name);
        FileSystemHook::Guard hook;
        TmpfsMount card(QStringLiteral("256k"));
        if (!card.isMounted())
            GTEST_SKIP() << card.reason().toStdString();
        env.volumes = nullptr; // the system's
        env.saveRoot = card.path();
        env.idPhotoFolder = card.path() + "/IDPhoto";
        auto doc = newDoc();
        // The first save comes before the fault is set up, so only the second save meets it.
        ASSERT_TRUE(doc->DoFileSave());
        doc->SetCutMargin(8);
        fault(card, doc->GetPathName());
        const qsizetype shown = prompter.texts().size();

        EXPECT_FALSE(doc->DoFileSave());
        // Either fault gives the same general failure message and leaves the document modified.
        EXPECT_EQ(prompter.texts().mid(shown), QStringList { "Failed to save document." });
        EXPECT_TRUE(doc->IsModified());
    }
}

TEST_F(SaveDocTest, ACopySavedElsewhereKeepsTheDocumentsPathAndName)
{
    auto doc = newDoc();
    ASSERT_TRUE(doc->DoFileSave());
    const QString path = doc->GetPathName();
    const QString copy = QFileInfo(path).absolutePath() + "/Copy.ini";
    doc->SetCutMargin(8);
    // DoSave with a path and false writes a copy; the document keeps its path, title and sheet
    // name.
    ASSERT_TRUE(doc->DoSave(copy, false));
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_EQ(doc->GetTitle(), "Passport");
    EXPECT_EQ(doc->sheet().name(), "Passport");
}

// What the recent-template list hears of: every write under the document's
// own path (first save, save, Save As), never a copy or a refused save.
TEST_F(SaveDocTest, TellsOfEverySaveUnderItsOwnPath)
{
    auto doc = newDoc();
    QStringList saved;
    QObject::connect(
        doc.get(), &CMosellEditorDoc::saved, [&] { saved.append(doc->GetPathName()); });
    const QString first = doc->GetPathName();
    ASSERT_TRUE(doc->DoFileSave());
    doc->SetCutMargin(8);
    ASSERT_TRUE(doc->DoFileSave());
    EXPECT_EQ(saved, QStringList({ first, first }));

    // Neither a copy nor a cancelled Save As is announced.
    ASSERT_TRUE(doc->DoSave(QFileInfo(first).absolutePath() + "/Copy.ini", false));
    chosenPath = QString(); // Save As cancelled
    EXPECT_FALSE(doc->DoSave({}));
    EXPECT_EQ(saved.size(), 2);

    chosenPath = dir.filePath("IDPhoto/none/4x6/Other/1844x1240/Other.ini");
    ASSERT_TRUE(doc->DoSave({}));
    EXPECT_EQ(saved, QStringList({ first, first, chosenPath }));
}

// A value typed into the area bar, for a photo with an 8-pixel cut margin whose
// paper rectangle is (100, 100, 300, 180) on the 1844 x 1240 paper, and for a
// text area on the same rectangle.
struct AreaFieldCase
{
    const char *name;
    int type;
    CMosellEditorDoc::AreaField field;
    int pixels;
    bool accepted;
    CRect paperRect; // afterwards
};

class AreaFieldTest : public EditorDocTest, public ::testing::WithParamInterface<AreaFieldCase>
{
};

TEST_P(AreaFieldTest, TypedValueMovesOrResizesWithinThePaper)
{
    using F = CMosellEditorDoc::AreaField;
    const AreaFieldCase &c = GetParam();
    CMosellEditorDoc doc(env);
    ASSERT_TRUE(doc.OnNewDocument(gridRecord(0, 0, 0, kSafe4x6, 8)));
    doc.SetScale(1.0);
    // A second member of the photo's group follows a new outer size.
    CImageArea *member = addPhoto(doc, "A", { 1000, 600, 1200, 680 });
    // The current photo, added last, is the one the field applies to; its viewport is (108, 108,
    // 292, 172).
    addPhoto(doc, "A", { 100, 100, 300, 180 });
    doc.AddEditableArea({ 100, 100, 300, 180 });
    doc.SetModifiedFlag(false);

    EXPECT_EQ(doc.SetCurrentAreaField(c.type, c.field, c.pixels), c.accepted);
    EXPECT_EQ(doc.GetCurrentPaperRect(c.type), c.paperRect);
    EXPECT_EQ(doc.IsModified(), c.accepted);
    // Only an accepted photo width or height changes the group member, which takes the new outer
    // size; anything else leaves it at 200 × 80.
    const bool resized = c.accepted && c.type == CObjectArea::kTypeImage
        && (c.field == F::Width || c.field == F::Height);
    const CRect memberRect = member->GetPaperRect();
    EXPECT_EQ(memberRect.Width(), resized ? c.paperRect.Width() : 200);
    EXPECT_EQ(memberRect.Height(), resized ? c.paperRect.Height() : 80);
}

constexpr int kPhoto = CObjectArea::kTypeImage;
constexpr int kText = CObjectArea::kTypeEditableText;
using AF = CMosellEditorDoc::AreaField;

// PhotoX 58 is the inner left edge, so the paper left is 58 − 8 = 50. A width of 300 is the inner
// width, 300 + 2 × 8 = 316 outer, so right is 100 + 316 = 416. A y of 0 would put the paper at −8,
// so the paper top is kept at 0. A text area has no margin: x 0 is its paper left, and width 5
// becomes 8.
INSTANTIATE_TEST_SUITE_P(Fields, AreaFieldTest,
    ::testing::Values(
        // A photo's x and y are its inner corner: the paper rectangle lies the margin outside.
        AreaFieldCase { "PhotoX", kPhoto, AF::X, 58, true, { 50, 100, 250, 180 } },
        AreaFieldCase {
            "PhotoYAtZeroStaysOnThePaper", kPhoto, AF::Y, 0, true, { 100, 0, 300, 80 } },
        AreaFieldCase {
            "PhotoXPastTheEdgeStopsAtIt", kPhoto, AF::X, 5000, true, { 1644, 100, 1844, 180 } },
        AreaFieldCase {
            "PhotoWidthAddsBothMargins", kPhoto, AF::Width, 300, true, { 100, 100, 416, 180 } },
        AreaFieldCase {
            "PhotoWidthOfFourIsRefused", kPhoto, AF::Width, 4, false, { 100, 100, 300, 180 } },
        AreaFieldCase { "PhotoHeightPastThePaperIsRefused", kPhoto, AF::Height, 1200, false,
            { 100, 100, 300, 180 } },
        // A text area's width rounds up to a multiple of 4.
        AreaFieldCase {
            "TextWidthOfFiveIsTaken", kText, AF::Width, 5, true, { 100, 100, 108, 180 } },
        AreaFieldCase {
            "TextWidthOfFourIsRefused", kText, AF::Width, 4, false, { 100, 100, 300, 180 } },
        AreaFieldCase { "TextX", kText, AF::X, 0, true, { 0, 100, 200, 180 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditorDocTest, TypedHeightRoundedUpAtThePapersEdgeStaysOnThePaper)
{
    CMosellEditorDoc doc(env);
    ASSERT_TRUE(doc.OnNewDocument(gridRecord(0, 0, 0, kSafe4x6, 8)));
    doc.SetScale(1.0);
    ASSERT_NE(doc.AddEditableArea({ 102, 1002, 302, 1082 }), nullptr);
    ASSERT_EQ(doc.GetCurrentPaperRect(kText), (CRect { 102, 1002, 302, 1082 }));
    // 237 ends at 1239, on the 1240-pixel paper; raised to 240 it is moved up.
    EXPECT_TRUE(doc.SetCurrentAreaField(kText, AF::Height, 237));
    EXPECT_EQ(doc.GetCurrentPaperRect(kText), (CRect { 102, 1000, 302, 1240 }));
}

// Head line and face size share the photo's outer height (its width when
// turned a quarter): the one not typed makes room.
struct GuideCase
{
    const char *name;
    int rotation;
    bool headLine;
    int pixels;
    int headLineAfter;
    int faceSizeAfter;
};

class GuideTest : public EditorDocTest, public ::testing::WithParamInterface<GuideCase>
{
};

TEST_P(GuideTest, TheOtherGuideMakesRoom)
{
    const GuideCase &c = GetParam();
    CMosellEditorDoc doc(env);
    ASSERT_TRUE(doc.OnNewDocument(gridRecord(0, 0, 0, kSafe4x6)));
    // This sheet has no cut margin, so the 80-pixel paper height is the limit at rotations 0 and
    // 2, and the 200-pixel width at 1 and 3.
    CImageArea *photo = addPhoto(doc, "A", { 100, 100, 300, 180 }); // 200 x 80
    photo->SetRotation(c.rotation);
    photo->SetHeadLine(10);
    photo->SetFaceSize(60);

    // true sets the head line, false the face size.
    doc.SetCurrentGuide(c.headLine, c.pixels);
    EXPECT_EQ(photo->GetHeadLine(), c.headLineAfter);
    EXPECT_EQ(photo->GetFaceSize(), c.faceSizeAfter);
}

INSTANTIATE_TEST_SUITE_P(Guides, GuideTest,
    ::testing::Values(GuideCase { "Fits", 0, true, 20, 20, 60 },
        GuideCase { "HeadLineTakesFromTheFace", 0, true, 30, 30, 50 },
        GuideCase { "FaceTakesFromTheHeadLine", 2, false, 75, 5, 75 },
        GuideCase { "NeverMoreThanTheHeight", 0, false, 500, 0, 80 },
        GuideCase { "TurnedAQuarterTheWidthCounts", 1, true, 100, 100, 60 },
        GuideCase { "TurnedThreeQuartersTheWidthCounts", 3, false, 250, 0, 200 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditorDocTest, PhotosRefitToANewCutMargin)
{
    CMosellEditorDoc doc(env);
    ASSERT_TRUE(doc.OnNewDocument(gridRecord(0, 0, 0, kSafe4x6, 8)));
    CImageArea *inside = addPhoto(doc, "A", { 100, 100, 300, 180 });
    CImageArea *corner = addPhoto(doc, "B", { 0, 0, 200, 80 });
    CImageArea *wide = addPhoto(doc, "C", { 0, 1000, 1844, 1100 });
    ASSERT_EQ(corner->GetViewport(), (CRect { 8, 8, 192, 72 }));

    // Each viewport is kept where the paper allows, and the paper rectangle is the viewport grown
    // by 20.
    doc.FitPhotosToMargin(20);
    // Room around it: the photo keeps its place, the margin grows outward.
    EXPECT_EQ(inside->GetViewport(), (CRect { 108, 108, 292, 172 }));
    EXPECT_EQ(inside->GetPaperRect(), (CRect { 88, 88, 312, 192 }));
    EXPECT_EQ(inside->GetBoundary(), 20);
    // At the paper's corner the photo moves in.
    EXPECT_EQ(corner->GetPaperRect(), (CRect { 0, 0, 224, 104 }));
    // (−12, −12, 212, 92) would leave the paper, so it is moved 12 right and down, the viewport
    // with it.
    EXPECT_EQ(corner->GetViewport(), (CRect { 20, 20, 204, 84 }));
    // Too wide for the paper with the new margin: it shrinks to fit.
    EXPECT_EQ(wide->GetViewport(), (CRect { 20, 1008, 1824, 1092 }));
    // The 1828-wide viewport needs 1868 with 20 on both sides, more than 1844, so it narrows to
    // 1804 while its height stays 84.
    EXPECT_EQ(wide->GetPaperRect(), (CRect { 0, 988, 1844, 1112 }));
}

TEST_F(EditorDocTest, LogoNamesTheTemplateCannotTakeAreRefusedWithTheReason)
{
    CMosellEditorDoc doc(env);
    ASSERT_TRUE(doc.OnNewDocument(gridRecord(0, 0, 0, kSafe4x6))); // "Passport"
    ASSERT_EQ(QFileInfo(doc.GetPathName()).fileName(), "Passport.ini");
    // A name matching the template's own file name apart from case and extension is refused as the
    // thumbnail's name. A name with characters that cannot be stored is refused too, while
    // accented Latin letters pass.
    const struct
    {
        QString name;
        std::optional<TessmarkStrings::Id> refusal;
    } cases[] = {
        { "Logo.png", std::nullopt },
        { QString::fromUtf8("Café Zoë.png"), std::nullopt },
        { "passport.BMP", TessmarkStrings::LogoIsThumbnailName },
        { QString::fromUtf8("ロゴ.png"), TessmarkStrings::LogoNameNotStorable },
    };
    for (const auto &c : cases)
        EXPECT_EQ(doc.LogoNameRefusal(c.name), c.refusal) << c.name.toStdString();
}
