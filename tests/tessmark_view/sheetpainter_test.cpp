#include "cimagearea.h"
#include "csheet.h"
#include "facesilhouette.h"
#include "sheetpainter.h"

#include <QImage>
#include <QPainter>

#include <climits>
#include <gtest/gtest.h>

namespace {

// A 1000 x 800 paper drawn at full scale with one ID photo of the outer
// rectangle r, as the printed sheet is previewed.
class SheetPainterTest : public ::testing::Test
{
protected:
    CImageArea *addPhoto(const CRect &r)
    {
        sheet.setPaperSize({ 1000, 800 });
        sheet.setSafeRect(CRect(0, 0, 1000, 800));
        sheet.setScale(1.0);
        CImageArea *photo = sheet.addImageArea();
        photo->SetPaperRect(r.left, r.top, r.right, r.bottom);
        sheet.updateTrackerRect(*photo);
        return photo;
    }

    QImage paint()
    {
        QImage image(1000, 800, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        sheetPainter.paint(painter, sheet, image.size());
        return image;
    }

    CSheet sheet;
    SheetPainter sheetPainter { SheetPainter::Options { false, false } };
};

} // namespace

// Marks longer than the paper end at its edges, however long they are.
TEST_F(SheetPainterTest, LongestTrimMarksStopAtThePaperEdges)
{
    addPhoto({ 200, 200, 400, 400 });
    sheet.setTrimMark(true);
    sheet.setTrimMarkLength(INT_MAX);
    const QImage image = paint();
    const QColor black(0, 0, 0);
    EXPECT_EQ(image.pixelColor(0, 200), black);
    EXPECT_EQ(image.pixelColor(999, 200), black);
    EXPECT_EQ(image.pixelColor(200, 0), black);
    EXPECT_EQ(image.pixelColor(400, 799), black);
}

// A face far larger than its photo is drawn without a bitmap of its size:
// here the silhouette box would be 5200 x 9200 pixels.
TEST_F(SheetPainterTest, HugeFaceIsDrawnWithoutABitmap)
{
    CImageArea *photo = addPhoto({ 100, 100, 700, 700 });
    photo->SetHeadLine(0);
    photo->SetFaceSize(4000);
    const QImage image = paint();
    EXPECT_EQ(sheetPainter.silhouetteRedraws(), 0);
    // The middle of the photo lies inside the head.
    EXPECT_EQ(image.pixelColor(400, 400), FaceSilhouette::kFigureColor);
    // Inside its dotted frame the photo shows the figure as drawn directly.
    QImage expected = image;
    QPainter direct(&expected);
    FaceSilhouette::draw(direct, QRect(100, 100, 600, 600), 0, 4000, 0,
        QColor(photo->GetEmptyColor().GetRed(), photo->GetEmptyColor().GetGreen(),
            photo->GetEmptyColor().GetBlue()));
    direct.end();
    const QRect inside(101, 101, 598, 598);
    EXPECT_EQ(image.copy(inside), expected.copy(inside));
}
