#include "viewfixture.h"

#include <QTest>

#include <optional>
#include <string>

using namespace viewtest;

namespace {

// At 50 % a screen pixel is two paper pixels: edges snap within 12.
const CRect kFixed { 400, 300, 800, 800 };
const CRect kDragged { 1000, 560, 1200, 760 };
const QColor kSnapLine(255, 0, 255);
// Points of the dragged photo: its body and its right-hand handle.
const QPoint kBody { 1100, 660 };
const QPoint kRightHandle { 1198, 660 };

struct SnapDragCase
{
    const char *name;
    // What is grabbed, as a paper point of the dragged photo, and how far
    // the pointer then goes in screen pixels.
    QPoint grab;
    QPoint by;
    Qt::KeyboardModifiers modifiers;
    // Another photo laid on the sheet first, if any.
    std::optional<CRect> other;
    CRect result;
    std::optional<int> lineX;
};

} // namespace

// A 4x6 sheet at 50 % that shows whole, one photo to snap to and one to drag.
class ViewSnapTest : public EditorViewTest, public ::testing::WithParamInterface<SnapDragCase>
{
protected:
    void SetUp() override
    {
        EditorViewTest::SetUp();
        newSheet(0.5);
        showView({ 1000, 700 });
        addPhoto(kFixed);
    }

    // Press, two moves and a release, all with the modifiers held.
    void drag(QPoint paperFrom, QPoint by, Qt::KeyboardModifiers modifiers)
    {
        const QPoint from = toView(paperFrom.x(), paperFrom.y());
        QTest::mousePress(viewport(), Qt::LeftButton, modifiers, from);
        QTest::mouseEvent(QTest::MouseMove, viewport(), Qt::NoButton, modifiers, from + by / 2);
        QTest::mouseEvent(QTest::MouseMove, viewport(), Qt::NoButton, modifiers, from + by);
        midDrag = view->renderClient();
        QTest::mouseRelease(viewport(), Qt::LeftButton, modifiers, from + by);
    }

    QImage midDrag;
};

namespace {

int countPixels(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    }
    return count;
}

} // namespace

TEST_P(ViewSnapTest, DraggedEdgeSnapsWithinSixScreenPixels)
{
    const SnapDragCase &c = GetParam();
    if (c.other)
        addPhoto(*c.other);
    CImageArea *dragged = addPhoto(kDragged);
    // Selected first: its handles can be grabbed.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, toView(kBody.x(), kBody.y()));
    const int steps = doc->undoStack().count();
    drag(c.grab, c.by, c.modifiers);

    EXPECT_EQ(dragged->GetPaperRect(), c.result);
    // A line across the sheet along the edge snapped to, during the drag only.
    if (c.lineX) {
        const QPoint line = toView(*c.lineX, 1000);
        EXPECT_EQ(midDrag.pixelColor(line), kSnapLine);
        EXPECT_EQ(countPixels(midDrag, kSnapLine), view->sheetSize().height());
    } else {
        EXPECT_EQ(countPixels(midDrag, kSnapLine), 0);
    }
    EXPECT_EQ(countPixels(view->renderClient(), kSnapLine), 0);
    // The drag is one step, and undoing it puts the photo back.
    EXPECT_EQ(doc->undoStack().count(), steps + 1);
    doc->undoStack().undo();
    EXPECT_EQ(doc->GetArea(CObjectArea::kTypeImage, 0)->GetPaperRect(), kDragged);
}

// Moving the body 95 screen pixels left puts the left edge 10 paper pixels
// from the fixed photo's right edge at 800.
INSTANTIATE_TEST_SUITE_P(Drags, ViewSnapTest,
    ::testing::Values(SnapDragCase { "WithinReachSnaps", kBody, { -95, 0 }, {}, std::nullopt,
                          { 800, 560, 1000, 760 }, 800 },
        SnapDragCase {
            "AtTheReachSnaps", kBody, { -94, 0 }, {}, std::nullopt, { 800, 560, 1000, 760 }, 800 },
        SnapDragCase { "JustBeyondStays", kBody, { -93, 0 }, {}, std::nullopt,
            { 814, 560, 1014, 760 }, std::nullopt },
        SnapDragCase { "AltTurnsSnappingOff", kBody, { -95, 0 }, Qt::AltModifier, std::nullopt,
            { 810, 560, 1010, 760 }, std::nullopt },
        // A small photo lies under both the snapped and the unsnapped place.
        SnapDragCase { "SnapOntoAPhotoRefused", kBody, { -95, 0 }, {}, CRect { 900, 600, 960, 700 },
            { 810, 560, 1010, 760 }, std::nullopt },
        // The right edge comes 4 from the safe area's right edge at 1824.
        SnapDragCase { "ResizeSnapsTheGrabbedEdge", kRightHandle, { 310, 0 }, {}, std::nullopt,
            { 1000, 560, 1824, 760 }, 1824 },
        // 402 wide would not be a multiple of 4: the edge stops 2 short of
        // the photo it snapped to instead of covering it.
        SnapDragCase { "ResizeOntoAPhotoStopsShortOfIt", kRightHandle, { 97, 0 }, {},
            CRect { 1402, 560, 1602, 760 }, { 1000, 560, 1400, 760 }, 1402 }),
    [](const auto &info) { return std::string(info.param.name); });
