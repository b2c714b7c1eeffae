#include "viewfixture.h"

#include "sheetpainter.h"

using namespace viewtest;

namespace {

int countColour(const QImage &image, const QColor &colour, const QRect &within)
{
    int count = 0;
    const QRect r = within.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

struct ColourCase
{
    const char *name;
    double scale;
    QSize client;
    QPoint paperPoint; // where on the paper, or outside it
    QColor expected;
};

std::ostream &operator<<(std::ostream &out, const ColourCase &c)
{
    return out << c.name;
}

class ViewColourTest : public EditorViewTest, public ::testing::WithParamInterface<ColourCase>
{
};

} // namespace

// The photo lies at (400, 300, 800, 800); a point 12 paper pixels inside its
// top-left corner is clear of its frame and its silhouette.
TEST_P(ViewColourTest, FillsTheRegionsWithTheirColours)
{
    const ColourCase &c = GetParam();
    newSheet(c.scale);
    addPhoto({ 400, 300, 800, 800 });
    showView(c.client);
    const QImage image = view->renderClient();
    EXPECT_EQ(pixel(image, toView(c.paperPoint.x(), c.paperPoint.y())), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Regions, ViewColourTest,
    ::testing::Values(
        ColourCase { "Background100", 1.0, { 2000, 1400 }, { -20, 600 }, { 128, 128, 128 } },
        ColourCase { "Paper100", 1.0, { 2000, 1400 }, { 10, 600 }, { 224, 224, 224 } },
        ColourCase { "Safe100", 1.0, { 2000, 1400 }, { 300, 600 }, { 255, 255, 255 } },
        ColourCase { "Photo100", 1.0, { 2000, 1400 }, { 412, 312 }, kEmptyPhoto },
        ColourCase { "Background25", 0.25, { 600, 400 }, { -20, 600 }, { 128, 128, 128 } },
        ColourCase { "Paper25", 0.25, { 600, 400 }, { 8, 600 }, { 224, 224, 224 } },
        ColourCase { "Safe25", 0.25, { 600, 400 }, { 300, 600 }, { 255, 255, 255 } },
        ColourCase { "Photo25", 0.25, { 600, 400 }, { 412, 312 }, kEmptyPhoto }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditorViewTest, SheetLargerThanTheViewStartsAtTheLeftEdge)
{
    newSheet(1.0);
    showView({ 600, 400 });
    EXPECT_EQ(view->GetCentringOffset(), QPoint(0, 0));
    QImage image = view->renderClient();
    EXPECT_EQ(pixel(image, { 0, 0 }), QColor(224, 224, 224));
    EXPECT_EQ(pixel(image, { 599, 399 }), QColor(255, 255, 255));

    // Scrolled 100 pixels right, the safe area reaches the left edge.
    view->horizontalScrollBar()->setValue(100);
    image = view->renderClient();
    EXPECT_EQ(pixel(image, { 0, 30 }), QColor(255, 255, 255));
    EXPECT_EQ(doc->GetOrigin(), QPoint(-100, 0));
}

TEST_F(EditorViewTest, CentresASmallerSheet)
{
    newSheet(0.25); // 461 x 310
    showView({ 600, 400 });
    EXPECT_EQ(view->GetCentringOffset(), QPoint(69, 45));
    EXPECT_EQ(view->sheetSize(), QSize(461, 310));
    const QImage image = view->renderClient();
    EXPECT_EQ(pixel(image, { 68, 100 }), QColor(128, 128, 128));
    EXPECT_EQ(pixel(image, { 69, 100 }), QColor(224, 224, 224));
}

// Cut margin 0 and trim marks 35 pixels (3 mm) long: at each corner a line
// of 35 pixels runs outward, cut short at the paper's edge.
TEST_F(EditorViewTest, TrimMarksRunOutwardAndStopAtThePaper)
{
    newSheet(1.0);
    doc->SetTrimMark(true);
    ASSERT_EQ(doc->GetTrimMarkLength(), 35);
    addPhoto({ 10, 300, 410, 800 });
    showView({ 2000, 1400 });
    const QImage image = view->renderClient();
    const QColor black(0, 0, 0);
    const QPoint topRight = toView(410, 300);
    EXPECT_EQ(pixel(image, topRight + QPoint(35, 0)), black);
    EXPECT_NE(pixel(image, topRight + QPoint(36, 0)), black);
    EXPECT_EQ(pixel(image, topRight + QPoint(0, -35)), black);
    EXPECT_NE(pixel(image, topRight + QPoint(0, -36)), black);
    // The top-left mark would start 25 pixels left of the paper.
    const QPoint paperLeft = toView(0, 300);
    EXPECT_EQ(pixel(image, paperLeft), black);
    EXPECT_EQ(pixel(image, paperLeft - QPoint(1, 0)), QColor(128, 128, 128));

    doc->SetTrimMark(false);
    EXPECT_NE(pixel(view->renderClient(), topRight + QPoint(35, 0)), black);
}

// Scrolled 100 pixels down, the top marks of a photo at y = 20 lie above the
// client: nothing is drawn along the client's top row in their place.
TEST_F(EditorViewTest, TrimMarksScrolledOutAreNotPulledIn)
{
    newSheet(1.0);
    doc->SetTrimMark(true);
    addPhoto({ 100, 20, 400, 300 });
    showView({ 600, 400 });
    view->verticalScrollBar()->setValue(100);
    const QImage image = view->renderClient();
    const QColor black(0, 0, 0);
    EXPECT_NE(pixel(image, { 80, 0 }), black);
    EXPECT_NE(pixel(image, { 420, 0 }), black);
    // The left mark at the photo's bottom is still in sight.
    EXPECT_EQ(pixel(image, { 80, 200 }), black);
}

TEST_F(EditorViewTest, GuidesOnlyOnTheSelectedIdPhoto)
{
    newSheet(1.0);
    CImageArea *photo = addPhoto({ 400, 300, 800, 800 });
    photo->SetHeadLine(50);
    photo->SetFaceSize(150);
    showView({ 2000, 1400 });
    const QColor yellow = SheetPainter::kGuideColor;
    const QRect around(toView(390, 290), toView(810, 810));
    EXPECT_EQ(countColour(view->renderClient(), yellow, around), 0);

    QTest::mouseClick(viewport(), Qt::LeftButton, {}, toView(600, 700));
    ASSERT_TRUE(photo->isSelected());
    const QImage image = view->renderClient();
    // Head line 50 and chin line 200 below the top, across the whole photo
    // and beyond it (its ends lie under the tracker frame).
    for (const int y : { 350, 500 }) {
        EXPECT_EQ(pixel(image, toView(401, y)), yellow) << y;
        EXPECT_EQ(pixel(image, toView(798, y)), yellow) << y;
        EXPECT_NE(pixel(image, toView(398, y)), yellow) << y;
        EXPECT_NE(pixel(image, toView(801, y)), yellow) << y;
    }
    EXPECT_GE(countColour(image, yellow, around), 2 * 398);
    photo->SetPhotoType(CImageArea::kPortrait);
    EXPECT_EQ(countColour(view->renderClient(), yellow, around), 0);
}

struct TurnedPhotoCase
{
    int rotation;
    QPoint headLine; // paper points on the guides of the square photo
    QPoint chinLine;
    QPoint captionCorner; // the corner of the printed bottom-right
};

std::ostream &operator<<(std::ostream &out, const TurnedPhotoCase &c)
{
    return out << "rotation " << c.rotation;
}

class TurnedPhotoTest : public EditorViewTest, public ::testing::WithParamInterface<TurnedPhotoCase>
{
};

// A square photo (400, 300, 800, 700) with head line 50 and face 150: the
// guides and the white caption follow the printed top edge.
TEST_P(TurnedPhotoTest, GuidesAndCaptionFollowThePrintedTop)
{
    const TurnedPhotoCase &c = GetParam();
    newSheet(1.0);
    CImageArea *photo = addPhoto({ 400, 300, 800, 700 });
    photo->SetHeadLine(50);
    photo->SetFaceSize(150);
    photo->SetRotation(c.rotation);
    showView({ 2000, 1400 });
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, toView(600, 500));
    ASSERT_TRUE(photo->isSelected());
    const QImage image = view->renderClient();
    EXPECT_EQ(pixel(image, toView(c.headLine.x(), c.headLine.y())), SheetPainter::kGuideColor);
    EXPECT_EQ(pixel(image, toView(c.chinLine.x(), c.chinLine.y())), SheetPainter::kGuideColor);
    const QColor white(255, 255, 255);
    for (const QPoint corner :
        { QPoint(400, 300), QPoint(680, 300), QPoint(400, 580), QPoint(680, 580) }) {
        const QRect box(toView(corner.x(), corner.y()), QSize(120, 120));
        const int ink = countColour(image, white, box);
        if (corner == c.captionCorner) {
            EXPECT_GT(ink, 200) << corner.x() << "," << corner.y();
        } else {
            EXPECT_EQ(ink, 0) << corner.x() << "," << corner.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rotations, TurnedPhotoTest,
    ::testing::Values(TurnedPhotoCase { 0, { 450, 350 }, { 450, 500 }, { 680, 580 } },
        TurnedPhotoCase { 1, { 750, 350 }, { 600, 350 }, { 400, 580 } },
        TurnedPhotoCase { 2, { 450, 650 }, { 450, 500 }, { 400, 300 } },
        TurnedPhotoCase { 3, { 450, 350 }, { 600, 350 }, { 680, 300 } }));

TEST_F(EditorViewTest, FileInformationHatchedOnlyWhileShown)
{
    newSheet(1.0);
    showView({ 2000, 1400 });
    const QColor hatch = SheetPainter::kHatchColor;
    const QRect box(toView(kStudioNameBox.left, kStudioNameBox.top),
        toView(kStudioNameBox.right, kStudioNameBox.bottom));
    EXPECT_EQ(countColour(view->renderClient(), hatch, box), 0);
    doc->SetFileInfo(true);
    EXPECT_GT(countColour(view->renderClient(), hatch, box), 1000);
}

struct LogoTurnCase
{
    int rotation;
    QPoint redAt; // in the 200 x 200 area: where the image's left half lands
    QPoint blueAt;
};

std::ostream &operator<<(std::ostream &out, const LogoTurnCase &c)
{
    return out << "rotation " << c.rotation;
}

class LogoTurnTest : public EditorViewTest, public ::testing::WithParamInterface<LogoTurnCase>
{
};

// A square logo whose left half is red turns with the area as the three
// corners of the parallelogram rule say.
TEST_P(LogoTurnTest, LogoTurnsWithTheArea)
{
    newSheet(1.0);
    CLogoArea *logo = addLogo({ 400, 300, 600, 500 });
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 20; ++x)
            image.setPixelColor(x, y, Qt::red);
    }
    logo->setLoadedImage(image, 40, 40);
    logo->SetRotation(GetParam().rotation);
    showView({ 2000, 1400 });
    const QImage shown = view->renderClient();
    const QPoint at = toView(400, 300);
    EXPECT_EQ(pixel(shown, at + GetParam().redAt), QColor(Qt::red));
    EXPECT_EQ(pixel(shown, at + GetParam().blueAt), QColor(Qt::blue));
}

INSTANTIATE_TEST_SUITE_P(Rotations, LogoTurnTest,
    ::testing::Values(LogoTurnCase { 0, { 50, 100 }, { 150, 100 } },
        LogoTurnCase { 1, { 100, 50 }, { 100, 150 } },
        LogoTurnCase { 2, { 150, 100 }, { 50, 100 } },
        LogoTurnCase { 3, { 100, 150 }, { 100, 50 } }));

// One silhouette bitmap serves every photo of the same look; a photo outside
// the client is not drawn at all, so its other face size costs no redraw.
TEST_F(EditorViewTest, SilhouetteRedrawnOnlyForAnotherLook)
{
    newSheet(1.0);
    for (const int x : { 40, 300, 560 })
        addPhoto({ x, 40, x + 240, 340 });
    CImageArea *far = addPhoto({ 1400, 800, 1640, 1100 });
    far->SetFaceSize(100);
    showView({ 900, 600 });
    view->renderClient();
    view->renderClient();
    EXPECT_EQ(view->sheetPainter().silhouetteRedraws(), 1);

    view->horizontalScrollBar()->setValue(900);
    view->verticalScrollBar()->setValue(640);
    view->renderClient();
    EXPECT_EQ(view->sheetPainter().silhouetteRedraws(), 2);
}

TEST_F(EditorViewTest, EditableTextStaysInsideItsArea)
{
    newSheet(1.0);
    CEditableTextArea *text = doc->AddEditableArea({ 0, 0, 8, 8 });
    doc->SetCurrentPaperRect(CObjectArea::kTypeEditableText, { 400, 300, 640, 420 });
    text->SetCaption(QStringLiteral("A long line of studio text"));
    showView({ 2000, 1400 });
    const QImage image = view->renderClient();
    const QRect area(toView(400, 300), QSize(240, 120));
    // The caption shrinks from 90 points (the area's height) until the whole
    // line fits across the area: its ink is then a line of small letters.
    QRect ink;
    for (int y = area.top() - 30; y <= area.bottom() + 30; ++y) {
        for (int x = area.left() - 30; x <= area.right() + 30; ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(area.contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    EXPECT_LT(ink.height(), 30);
    EXPECT_GT(ink.width(), 120);
}

TEST_F(EditorViewTest, ThumbnailBitmapOfTheRequestedSize)
{
    newSheet(0.25);
    addPhoto({ 400, 300, 800, 800 });
    showView({ 600, 400 });
    const QImage thumbnail = view->GetThumbnailBitmap({ 160, 120 });
    ASSERT_EQ(thumbnail.size(), QSize(160, 120));
    EXPECT_GT(countColour(thumbnail, kEmptyPhoto, thumbnail.rect()), 100);
}
