/*
 * Checks the editor view's zoom handling. Ctrl plus the wheel steps the scale and keeps the sheet
 * point under the pointer in place, a plain wheel only scrolls, and FitZoom picks the largest
 * scale that shows the whole sheet. Each test sends wheel events or calls FitZoom, then compares
 * the document's scale with the ratios the recording frame received.
 */
#include "viewfixture.h"

#include <QApplication>
#include <QWheelEvent>

#include <cmath>
#include <string>
#include <vector>

using namespace viewtest;

namespace {

struct WheelCase
{
    const char *name;
    double scale;
    QPoint scroll;
    QPoint pointer;
    std::vector<int> turns; // eighths of a degree, one event each
    double zoomed;
};

// Sent directly and handled before returning, so scale and scroll bars can be read at once; angle
// becomes the vertical angle delta, with no pixel delta.
void turnWheel(QWidget *widget, QPoint at, int angle, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent wheel(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, angle),
        Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

} // namespace

// A 4x6 sheet (1844 x 1240) in a 600 x 400 view.
class ViewWheelTest : public EditorViewTest, public ::testing::WithParamInterface<WheelCase>
{
protected:
    QPoint scroll() const
    {
        return { view->horizontalScrollBar()->value(), view->verticalScrollBar()->value() };
    }
};

TEST_P(ViewWheelTest, CtrlWheelZoomsAboutThePointer)
{
    const WheelCase &c = GetParam();
    newSheet(c.scale);
    showView({ 600, 400 });
    view->horizontalScrollBar()->setValue(c.scroll.x());
    view->verticalScrollBar()->setValue(c.scroll.y());
    ASSERT_EQ(scroll(), c.scroll);
    view->renderClient();
    // The paper point under the pointer, taken from origin and scale before any turn.
    const QPointF paper = QPointF(c.pointer - doc->GetOrigin()) / c.scale;

    for (const int turn : c.turns)
        turnWheel(viewport(), c.pointer, turn, Qt::ControlModifier);

    EXPECT_EQ(doc->GetScale(), c.zoomed);
    // Asserted first because last() needs a non-empty list.
    ASSERT_FALSE(frame.zoom.isEmpty());
    EXPECT_EQ(frame.zoom.last(), c.zoomed);
    // The sheet point under the pointer stays within a screen pixel.
    view->renderClient();
    const QPointF now = QPointF(doc->GetOrigin()) + paper * c.zoomed;
    // One pixel of slack allows for a whole-pixel origin.
    EXPECT_LE(std::abs(now.x() - c.pointer.x()), 1.0) << now.x();
    EXPECT_LE(std::abs(now.y() - c.pointer.y()), 1.0) << now.y();
}

// One notch of 120 moves one step, e.g. 0.5 to 0.75; two notches take 0.25 to 0.75; two halves of
// 60 add up to one step; the scale does not go above 1.0 or below 0.25.
INSTANTIATE_TEST_SUITE_P(Turns, ViewWheelTest,
    ::testing::Values(WheelCase { "InFromHalf", 0.5, { 0, 0 }, { 300, 200 }, { 120 }, 0.75 },
        WheelCase { "OutFromFull", 1.0, { 500, 300 }, { 450, 100 }, { -120 }, 0.75 },
        // At 25 % the sheet is centred in the view.
        WheelCase { "TwoNotchesFromCentred", 0.25, { 0, 0 }, { 200, 150 }, { 240 }, 0.75 },
        WheelCase { "HalfNotchesAddUp", 0.5, { 100, 100 }, { 120, 330 }, { 60, 60 }, 0.75 },
        WheelCase { "StaysAtTheLargest", 1.0, { 200, 100 }, { 300, 200 }, { 120 }, 1.0 },
        WheelCase { "StaysAtTheSmallest", 0.25, { 0, 0 }, { 300, 200 }, { -120 }, 0.25 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditorViewTest, PlainWheelScrolls)
{
    newSheet(1.0);
    showView({ 600, 400 });
    // Without Ctrl a negative delta scrolls down and reports no zoom ratio.
    turnWheel(viewport(), { 300, 200 }, -120, Qt::NoModifier);
    EXPECT_EQ(doc->GetScale(), 1.0);
    EXPECT_GT(view->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(frame.zoom.isEmpty());
}

struct FitCase
{
    const char *name;
    QSize client;
    double scale;
};

class ViewFitTest : public EditorViewTest, public ::testing::WithParamInterface<FitCase>
{
};

// 922 x 620 at 50 %, 1383 x 930 at 75 %, 1844 x 1240 at 100 %.
TEST_P(ViewFitTest, FitTakesTheLargestRatioThatShowsTheWholeSheet)
{
    // A 1000 x 700 client holds 922 x 620 but not 1383 x 930, so 0.5 is chosen; zero scroll maxima
    // confirm the whole sheet shows.
    newSheet(0.25);
    showView(GetParam().client);
    view->FitZoom();
    EXPECT_EQ(doc->GetScale(), GetParam().scale);
    EXPECT_EQ(frame.zoom, QList<double> { GetParam().scale });
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewFitTest,
    ::testing::Values(
        FitCase { "Small", { 1000, 700 }, 0.5 }, FitCase { "Large", { 1900, 1300 }, 1.0 }),
    [](const auto &info) { return std::string(info.param.name); });
