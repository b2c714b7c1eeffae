/*
 * Tests of the editor view's mouse, keyboard and command input, run in paper coordinates: the
 * helpers pass every paper point through toView before sending the event. Each test puts areas
 * into the document directly or through the view's Add commands, drives the view with clicks,
 * drags, keys or update hints, and then compares paper rectangles and selection state. It also
 * checks what the fixture's frame recorded (shown selections, geometry, thumbnail bar, zoom,
 * free-size switches) and the texts the prompter displayed. Parameterised suites run the same test
 * over nudge keys, deletable area kinds, Add commands at the area limit and document update hints.
 */
#include "viewfixture.h"

#include "cidphotopassporttemplate.h"
#include "tessmarkstrings.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <functional>

using namespace viewtest;

namespace {

// Paper rectangles as left, top, right, bottom; their x ranges do not overlap, so a click at one
// centre can select only that area.
const CRect kPhoto { 400, 300, 800, 800 };
const CRect kLogo { 900, 300, 1100, 500 };
const CRect kText { 1200, 300, 1440, 420 };

// Integer midpoint, used so clicks and drags land inside an area; for kPhoto it gives (600, 550).
QPoint centreOf(const CRect &r)
{
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

} // namespace

// A 4x6 sheet at 100 % in a view that shows all of it.
class ViewInputTest : public EditorViewTest
{
protected:
    // At scale 1.0 the sheet measures 1844 x 1240 (see ZoomChangesTheScrollSize), which fits in
    // 2000 x 1400, so the scroll bars stay at 0 and toView needs no scroll offset.
    void SetUp() override
    {
        EditorViewTest::SetUp();
        newSheet(1.0);
        showView({ 2000, 1400 });
    }

    void click(int x, int y) { QTest::mouseClick(viewport(), Qt::LeftButton, {}, toView(x, y)); }
    void click(QPoint paper) { click(paper.x(), paper.y()); }

    // The move to the midpoint gives the view one step between press and release, so a drag
    // reports geometry twice: from (600, 550) to (0, 550) it passes (300, 550), where the photo
    // stands at left 100, and then ends at the edge.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, toView(from.x(), from.y()));
        const QPoint middle = (from + to) / 2;
        QTest::mouseMove(viewport(), toView(middle.x(), middle.y()));
        QTest::mouseMove(viewport(), toView(to.x(), to.y()));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, toView(to.x(), to.y()));
    }

    // A move with no button pressed only hovers, so the view just updates its cursor; sendEvent
    // delivers it before the shape is read.
    Qt::CursorShape cursorAt(int x, int y)
    {
        const QPoint at = toView(x, y);
        QMouseEvent move(QEvent::MouseMove, at, viewport()->mapToGlobal(at), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &move);
        return viewport()->cursor().shape();
    }
};

// Two photos, so the test can show that only the one under the point becomes selected and is the
// last area reported to the frame.
TEST_F(ViewInputTest, ClickSelectsTheAreaUnderThePointAndTellsTheBars)
{
    CImageArea *first = addPhoto(kPhoto);
    CImageArea *second = addPhoto({ 1000, 300, 1400, 800 });
    click(centreOf(kPhoto));
    EXPECT_TRUE(view->HasSelection());
    EXPECT_EQ(view->GetSelectedType(), CObjectArea::kTypeImage);
    EXPECT_EQ(view->GetSelectedArea(), first);
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(second->isSelected());
    ASSERT_FALSE(frame.shown.isEmpty());
    EXPECT_EQ(frame.shown.last(), first);

    // (1600, 600) lies outside every area, so the click clears the selection and the frame is told
    // nullptr.
    click(1600, 600); // safe area, no area
    EXPECT_FALSE(view->HasSelection());
    EXPECT_EQ(view->GetSelectedArea(), nullptr);
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(frame.shown.last(), nullptr);
}

TEST_F(ViewInputTest, DragStopsAtThePaperEdge)
{
    CImageArea *photo = addPhoto(kPhoto);
    // Clearing the flag first makes the IsModified check below show that the drag itself marked
    // the document.
    doc->SetModifiedFlag(false);
    drag(centreOf(kPhoto), centreOf(kPhoto) - QPoint(600, 0));
    // The drag asks for 600 pixels to the left, but the photo stops at left 0 and keeps its
    // 400-pixel width.
    EXPECT_EQ(photo->GetPaperRect(), (CRect { 0, 300, 400, 800 }));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(frame.shown.last(), photo);
    // The bars followed the drag: half way, then at the edge.
    const QList<CRect> shown { { 100, 300, 500, 800 }, { 0, 300, 400, 800 } };
    EXPECT_EQ(frame.geometry, shown);
}

TEST_F(ViewInputTest, ResizeStopsAtTheMinimumSide)
{
    newSheet(1.0, 8);
    CImageArea *photo = addPhoto(kPhoto);
    // Side of 20 on the 8-boundary sheet; the drag below asks for far less than that.
    ASSERT_EQ(view->GetMinimumAreaRect(), (CRect { 0, 0, 20, 20 }));
    click(centreOf(kPhoto)); // selected: the handles can be grabbed
    // The bottom-right handle lies inside the corner, the frame one pixel out.
    drag({ 798, 798 }, { 100, 100 });
    // The top-left corner stays fixed and each side is clamped to the 20-pixel minimum: 400 + 20,
    // 300 + 20.
    EXPECT_EQ(photo->GetPaperRect(), (CRect { 400, 300, 420, 320 }));
}

// name becomes the test's name, and moved is the expected offset of the paper rectangle.
struct NudgeCase
{
    const char *name;
    Qt::Key key;
    QPoint moved;
};

class NudgeKeyTest : public ViewInputTest, public ::testing::WithParamInterface<NudgeCase>
{
};

TEST_P(NudgeKeyTest, ArrowMovesTheSelectionTwoPixels)
{
    CImageArea *photo = addPhoto(kPhoto);
    click(centreOf(kPhoto));
    // Counting the reports before the key shows that each nudge tells the frame exactly once.
    const int told = int(frame.shown.size());
    QTest::keyClick(view.get(), GetParam().key);
    CRect expected = kPhoto;
    expected.OffsetRect(GetParam().moved.x(), GetParam().moved.y());
    EXPECT_EQ(photo->GetPaperRect(), expected);
    EXPECT_EQ(frame.shown.size(), told + 1);
    // The nudge must not scroll the view, which shows the whole sheet.
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, NudgeKeyTest,
    ::testing::Values(NudgeCase { "Left", Qt::Key_Left, { -2, 0 } },
        NudgeCase { "Right", Qt::Key_Right, { 2, 0 } }, NudgeCase { "Up", Qt::Key_Up, { 0, -2 } },
        NudgeCase { "Down", Qt::Key_Down, { 0, 2 } }),
    [](const auto &info) { return std::string(info.param.name); });

// type is compared with GetSelectedType, so it is the type code the click must select; countAfter
// is that type's area count after the key.
struct DeleteCase
{
    const char *name;
    int type;
    QPoint at;
    Qt::Key key;
    int countAfter;
};

class DeleteKeyTest : public ViewInputTest, public ::testing::WithParamInterface<DeleteCase>
{
};

// One area of each kind; the file-information box "Studio name" stays.
TEST_P(DeleteKeyTest, DeletesOnlyPhotosLogosAndTexts)
{
    const DeleteCase &c = GetParam();
    addPhoto(kPhoto);
    addLogo(kLogo);
    // The text box is added with a small placeholder rectangle and then moved to kText through the
    // current-area setter for its type.
    doc->AddEditableArea({ 0, 0, 8, 8 });
    doc->SetCurrentPaperRect(CObjectArea::kTypeEditableText, kText);
    // Turns on the file-information boxes, which include the studio-name box at kStudioNameBox.
    doc->SetFileInfo(true);
    click(c.at);
    ASSERT_EQ(view->GetSelectedType(), c.type);
    const int told = int(frame.shown.size());
    QTest::keyClick(view.get(), c.key);
    EXPECT_EQ(doc->GetAreaCount(c.type), c.countAfter);
    // Text-type areas are the file-information boxes: the key leaves them, keeps the selection and
    // sends the frame nothing.
    const bool removed = c.type != CObjectArea::kTypeText;
    EXPECT_EQ(view->HasSelection(), !removed);
    EXPECT_EQ(frame.shown.size(), told + (removed ? 1 : 0));
    if (removed) {
        EXPECT_EQ(frame.shown.last(), nullptr);
    }
}

// The text case uses Backspace, so both keys are covered; the file-information case expects its
// two boxes to remain.
INSTANTIATE_TEST_SUITE_P(Kinds, DeleteKeyTest,
    ::testing::Values(DeleteCase { "Photo", 1700, centreOf(kPhoto), Qt::Key_Delete, 0 },
        DeleteCase { "Logo", 1900, centreOf(kLogo), Qt::Key_Delete, 0 },
        DeleteCase { "Text", 1800, centreOf(kText), Qt::Key_Backspace, 0 },
        DeleteCase { "FileInformation", 1600, centreOf(kStudioNameBox), Qt::Key_Delete, 2 }),
    [](const auto &info) { return std::string(info.param.name); });

// Delete while the mouse button still holds the area: the rest of the drag
// must not reach the removed area (a sanitizer build reports any access).
TEST_F(ViewInputTest, DeleteDuringADragEndsIt)
{
    addPhoto(kPhoto);
    addLogo(kLogo);
    // The press is inside kPhoto, so the photo is grabbed when Delete removes it.
    QTest::mousePress(viewport(), Qt::LeftButton, {}, toView(600, 550));
    QTest::keyClick(view.get(), Qt::Key_Delete);
    ASSERT_EQ(doc->GetAreaCount(CObjectArea::kTypeImage), 0);
    QTest::mouseMove(viewport(), toView(700, 650));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, toView(700, 650));
    // No geometry report means the later move and release were not applied to any area.
    EXPECT_TRUE(frame.geometry.isEmpty());
    EXPECT_EQ(frame.shown.last(), nullptr);
    // The logo next to the deleted photo keeps its rectangle.
    EXPECT_EQ(doc->GetArea(CObjectArea::kTypeLogo, 0)->GetPaperRect(), kLogo);
}

// 20 x 10 mm at 300 dpi is 236 x 118 (120 once aligned); the centre of the
// safe area less half the box, bit 0 cleared, is (804, 560).
TEST_F(ViewInputTest, AddLogoThreeTimesCascadesByTwentyPixels)
{
    for (int i = 0; i < 3; ++i)
        view->AddLogo();
    ASSERT_EQ(doc->GetAreaCount(CObjectArea::kTypeLogo), 3);
    // Each new logo is inserted at index 0, so the list runs from the third add back to the first,
    // and each add moves 20 pixels right and down: 804, then 824, then 844.
    const CRect expected[]
        = { { 844, 600, 1080, 720 }, { 824, 580, 1060, 700 }, { 804, 560, 1040, 680 } };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(doc->GetArea(CObjectArea::kTypeLogo, i)->GetPaperRect(), expected[i]) << i;
    // Index 0 holds the newest logo, the one the view selects.
    CObjectArea *newest = doc->GetArea(CObjectArea::kTypeLogo, 0);
    EXPECT_EQ(view->GetSelectedArea(), newest);
    EXPECT_TRUE(newest->isSelected());
    EXPECT_FALSE(doc->GetArea(CObjectArea::kTypeLogo, 1)->isSelected());
    EXPECT_EQ(frame.shown.last(), newest);
    // Its tracker rectangle follows the paper rectangle.
    EXPECT_EQ(QPoint(newest->m_rect.left, newest->m_rect.top), toView(844, 600));
}

TEST_F(ViewInputTest, AddTextPlacesTheDefaultBox)
{
    view->AddText();
    view->AddText();
    CObjectArea *text = doc->GetArea(CObjectArea::kTypeEditableText, 0);
    ASSERT_NE(text, nullptr);
    // Two adds put the newest text box at the second cascade step (824, 580), the same place and
    // 236 x 120 size as the second logo.
    EXPECT_EQ(text->GetPaperRect(), (CRect { 824, 580, 1060, 700 }));
    EXPECT_EQ(text->GetCaption(), CMosellEditorDoc::kNewTextCaption);
    EXPECT_EQ(view->GetSelectedType(), CObjectArea::kTypeEditableText);
}

TEST_F(ViewInputTest, AddPassportPhotoTakesSizeAndGuides)
{
    newSheet(1.0, 8);
    doc->SetFileInfo(true);
    // The studio box is selected first, so the test can show that the new photo takes the
    // selection.
    click(centreOf(kStudioNameBox));
    CObjectArea *studio = doc->GetArea(CObjectArea::kTypeText, 0);
    ASSERT_TRUE(studio->isSelected());
    CIdPhotoPassportTemplate passport; // "35 x 45 mm" of the sample configuration
    passport.SetWidth(413);
    passport.SetHeight(531);
    passport.SetHeadline(47);
    passport.SetFacesize(402);
    view->AddPassportPhoto(passport);
    view->AddPassportPhoto(passport);
    // Box 429 x 547 with the margins: (922 - 214, 620 - 273), bit 0 cleared.
    const auto *photo = static_cast<CImageArea *>(doc->GetArea(CObjectArea::kTypeImage, 0));
    const CRect outer = photo->GetPaperRect();
    // 922 - 214 = 708 and 620 - 273 = 347, cleared to 346; the second add cascades by 20, giving
    // (728, 366). The sides are 413 and 531 plus twice the boundary of 8.
    EXPECT_EQ(QPoint(outer.left, outer.top), QPoint(728, 366));
    EXPECT_GE(outer.Width(), 429);
    EXPECT_EQ(photo->GetBoundary(), 8);
    EXPECT_EQ(photo->GetHeadLine(), 47);
    EXPECT_EQ(photo->GetFaceSize(), 402);
    EXPECT_TRUE(photo->isSelected());
    EXPECT_FALSE(studio->isSelected());
    EXPECT_EQ(view->GetSelectedArea(), photo);
}

// name labels the test; add runs one Add command on the view.
struct AddCase
{
    const char *name;
    std::function<void(CMosellEditorView &)> add;
};

class AddLimitTest : public ViewInputTest, public ::testing::WithParamInterface<AddCase>
{
};

TEST_P(AddLimitTest, FiftyFirstAreaRefusedWithMessage101)
{
    // Fills the sheet through the document rather than the view, so only the command under test
    // meets the limit.
    while (doc->GetTotalAreaCount() < CSheet::kMaxAreaCount)
        ASSERT_NE(doc->AddLogoArea({ 0, 0, 8, 8 }), nullptr);
    GetParam().add(*view);
    // The refused command leaves the count at the maximum and shows exactly one message.
    EXPECT_EQ(doc->GetTotalAreaCount(), CSheet::kMaxAreaCount);
    EXPECT_EQ(
        prompter.texts(), QStringList { TessmarkStrings::text(TessmarkStrings::MaxAreasExceeded) });
}

INSTANTIATE_TEST_SUITE_P(Commands, AddLimitTest,
    ::testing::Values(AddCase { "Logo", [](CMosellEditorView &v) { v.AddLogo(); } },
        AddCase { "Text", [](CMosellEditorView &v) { v.AddText(); } },
        AddCase { "Passport",
            [](CMosellEditorView &v) {
                // Only width and height are set; the refusal comes before the size is used.
                CIdPhotoPassportTemplate size;
                size.SetWidth(400);
                size.SetHeight(500);
                v.AddPassportPhoto(size);
            } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ViewInputTest, FreeSizeModeDrawsANewPhoto)
{
    // The fixture's frame reports free-size mode, in which the view shows a cross cursor and a
    // drag draws a new photo.
    frame.freeSize = true;
    EXPECT_EQ(cursorAt(600, 600), Qt::CrossCursor);
    drag({ 100, 100 }, { 300, 400 });
    ASSERT_EQ(doc->GetAreaCount(CObjectArea::kTypeImage), 1);
    auto *photo = static_cast<CImageArea *>(doc->GetArea(CObjectArea::kTypeImage, 0));
    EXPECT_EQ(photo->GetPaperRect(), (CRect { 100, 100, 300, 400 }));
    EXPECT_TRUE(photo->isSelected());
    EXPECT_EQ(view->GetSelectedArea(), photo);
    EXPECT_EQ(frame.shown.last(), photo);
    // The view switched free-size mode off once, after drawing the photo.
    EXPECT_EQ(frame.freeSizeSets, QList<bool> { false });

    // A press beside the paper draws nothing and leaves the mode.
    frame.freeSize = true;
    // (5, 5) is a view point, not a paper point, and lies beside the paper.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(doc->GetAreaCount(CObjectArea::kTypeImage), 1);
    EXPECT_FALSE(frame.freeSize);
}

TEST_F(ViewInputTest, FreeSizePhotoRefusedOnAFullSheet)
{
    // Full sheet, so the drawn photo must be refused even in free-size mode.
    while (doc->GetTotalAreaCount() < CSheet::kMaxAreaCount)
        ASSERT_NE(doc->AddLogoArea({ 0, 0, 8, 8 }), nullptr);
    frame.freeSize = true;
    drag({ 1300, 800 }, { 1500, 1000 });
    EXPECT_EQ(doc->GetAreaCount(CObjectArea::kTypeImage), 0);
    EXPECT_EQ(
        prompter.texts(), QStringList { TessmarkStrings::text(TessmarkStrings::MaxAreasExceeded) });
    EXPECT_FALSE(frame.freeSize);
}

TEST_F(ViewInputTest, CursorFollowsTheHandles)
{
    addPhoto(kPhoto);
    click(centreOf(kPhoto));
    // (798, 798) is on the bottom-right handle, (600, 550) is inside the photo's body and (1600,
    // 600) is outside every area.
    EXPECT_EQ(cursorAt(798, 798), Qt::SizeFDiagCursor);
    EXPECT_EQ(cursorAt(600, 550), Qt::SizeAllCursor);
    EXPECT_EQ(cursorAt(1600, 600), Qt::ArrowCursor);
}

TEST_F(ViewInputTest, ClickWhileIgnoringSelectsNothing)
{
    addPhoto(kPhoto);
    // The flag swallows the next click only; the second click selects as usual.
    view->IgnoreNextClick();
    click(centreOf(kPhoto));
    EXPECT_FALSE(view->HasSelection());
    EXPECT_TRUE(frame.shown.isEmpty());
    click(centreOf(kPhoto));
    EXPECT_TRUE(view->HasSelection());

    // The flag also goes once the events queued before it are handled.
    click(1600, 600);
    view->IgnoreNextClick();
    // Processing the queued events is enough to drop the flag, so the click that follows selects.
    QCoreApplication::processEvents();
    click(centreOf(kPhoto));
    EXPECT_TRUE(view->HasSelection());
}

// A save refused for overlapping photos selects the first of them in the
// document; the view takes that photo as its selection, so that the bars and
// Delete act on it, and scrolls it into sight.
TEST_F(EditorViewTest, FailedSaveSelectsTheOverlappingPhoto)
{
    newSheet(1.0);
    // These two photos overlap on 1400..1500 x 900..1100, so the save must be refused.
    addPhoto({ 1200, 800, 1500, 1100 });
    addPhoto({ 1400, 900, 1700, 1200 });
    // A 600 x 400 view does not show the photos at first, so the later check proves that the view
    // scrolled.
    showView({ 600, 400 });
    view->AddLogo();
    ASSERT_EQ(view->GetSelectedType(), CObjectArea::kTypeLogo);
    CObjectArea *logo = view->GetSelectedArea();

    EXPECT_FALSE(doc->DoFileSave());
    EXPECT_EQ(
        prompter.texts(), QStringList { TessmarkStrings::text(TessmarkStrings::SaveAreasOverlap) });
    CObjectArea *photo = doc->GetArea(CObjectArea::kTypeImage, 0);
    EXPECT_TRUE(view->HasSelection());
    EXPECT_EQ(view->GetSelectedType(), CObjectArea::kTypeImage);
    EXPECT_EQ(view->GetSelectedArea(), photo);
    EXPECT_TRUE(photo->isSelected());
    EXPECT_FALSE(logo->isSelected());
    EXPECT_EQ(frame.shown.last(), photo);
    // Rendering updates m_rect, the photo's rectangle in view coordinates, which must lie within
    // 600 x 400.
    view->renderClient();
    const CRect shown = photo->m_rect;
    EXPECT_TRUE(shown.left >= 0 && shown.top >= 0 && shown.right <= 600 && shown.bottom <= 400)
        << shown;

    // Delete acts on the photo the failed save selected, not on the logo that was selected before.
    QTest::keyClick(view.get(), Qt::Key_Delete);
    EXPECT_EQ(doc->GetAreaCount(CObjectArea::kTypeImage), 1);
    EXPECT_EQ(doc->GetAreaCount(CObjectArea::kTypeLogo), 1);
}

struct HintCase
{
    const char *name;
    int hint;
    bool tellsSelection;
    bool refreshesThumbnailBar;
};

class UpdateHintTest : public EditorViewTest, public ::testing::WithParamInterface<HintCase>
{
};

TEST_P(UpdateHintTest, HintTellsTheFrame)
{
    const HintCase &c = GetParam();
    newSheet(0.25);
    showView({ 600, 400 });
    view->AddText();
    // Clearing after AddText means only the hint's own reports are counted.
    frame.shown.clear();
    doc->UpdateAllViews(c.hint);
    EXPECT_EQ(frame.shown.size(), c.tellsSelection ? 1 : 0);
    if (c.tellsSelection) {
        EXPECT_EQ(frame.shown.last(), doc->GetArea(CObjectArea::kTypeEditableText, 0));
    }
    const QList<bool> bar = c.refreshesThumbnailBar ? QList<bool> { true } : QList<bool> {};
    EXPECT_EQ(frame.thumbnailBar, bar);
    using Pair = std::pair<bool, bool>;
    // A thumbnail hint also makes the frame refresh its auto-thumbnail state once, with both
    // values true.
    const QList<Pair> autoThumbnail
        = c.refreshesThumbnailBar ? QList<Pair> { Pair { true, true } } : QList<Pair> {};
    EXPECT_EQ(frame.autoThumbnail, autoThumbnail);
}

INSTANTIATE_TEST_SUITE_P(Hints, UpdateHintTest,
    ::testing::Values(HintCase { "All", CMosellEditorDoc::HintAll, false, false },
        HintCase { "Saved", CMosellEditorDoc::HintSaved, true, false },
        HintCase { "Thumbnail", CMosellEditorDoc::HintThumbnail, false, true },
        HintCase { "Group", CMosellEditorDoc::HintGroup, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditorViewTest, ZoomChangesTheScrollSize)
{
    newSheet(0.25);
    showView({ 600, 400 });
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    doc->SetScale(1.0);
    EXPECT_EQ(view->sheetSize(), QSize(1844, 1240));
    // The scroll maximum is the sheet side less the viewport side: 1844 - 600 = 1244 and 1240 -
    // 400 = 840.
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 1844 - 600);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 1240 - 400);
}

TEST_F(EditorViewTest, ActivationTellsTheFrame)
{
    newSheet(0.5);
    doc->SetThumbnailText(QStringLiteral("Studio"));
    showView({ 600, 400 });
    view->AddLogo();
    frame.shown.clear();
    // Activation reports the thumbnail text, the selected area and the zoom 0.5 once each;
    // deactivation reports no further selection.
    view->OnActivateView(true);
    EXPECT_EQ(frame.thumbnailTexts, QStringList { QStringLiteral("Studio") });
    EXPECT_EQ(frame.shown, QList<const CObjectArea *> { view->GetSelectedArea() });
    EXPECT_EQ(frame.zoom, QList<double> { 0.5 });
    view->OnActivateView(false);
    EXPECT_EQ(frame.shown.size(), 1);
}

// A view of a document that holds no template yet (nothing opened, no paper,
// no areas) takes every input without touching an area.
TEST_F(EditorViewTest, DocumentWithoutTemplateTakesEveryInput)
{
    // newSheet is not called, so the document has no sheet; the view's centre shows only the grey
    // background.
    showView({ 300, 200 });
    const QImage image = view->renderClient();
    EXPECT_EQ(image.pixelColor(150, 100), QColor(128, 128, 128));
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, QPoint(150, 100));
    for (const Qt::Key key :
        { Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down })
        QTest::keyClick(view.get(), key);
    view->DeleteSelection();
    view->NudgeSelection(CSheet::NudgeDown);
    view->OnActivateView(true);
    // Every hint value from 0 to 3 is sent, and none may report an area or show a message.
    for (const int hint : { 0, 1, 2, 3 })
        doc->UpdateAllViews(hint);
    emit doc->showSelection();
    // Even with no template, the thumbnail comes back at the size asked for.
    EXPECT_EQ(view->GetThumbnailBitmap({ 160, 120 }).size(), QSize(160, 120));
    EXPECT_FALSE(view->HasSelection());
    EXPECT_EQ(view->GetSelectedArea(), nullptr);
    for (const CObjectArea *told : frame.shown)
        EXPECT_EQ(told, nullptr);
    EXPECT_TRUE(prompter.texts().isEmpty());
}
