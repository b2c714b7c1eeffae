/*
 * Tests DrawnIcon::draw, which wraps a painting function on a 32-unit canvas in a QIcon. The icon
 * paints each pixel size only when first asked for, caches it, and shares that cache between
 * copies. The icon also offers four sizes and a disabled look. When painted onto a vector device,
 * it replays its shapes scaled up instead of embedding an image.
 */
#include "drawnicon.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>

#include <gtest/gtest.h>

namespace {

// A red square over the whole canvas, counting how often it is painted.
QIcon countingIcon(int &paints)
{
    // The lambda holds paints by reference, so each call records one paint of the canvas.
    return DrawnIcon::draw([&paints](QPainter &p) {
        ++paints;
        p.fillRect(QRectF(0, 0, 32, 32), Qt::red);
    });
}

TEST(DrawnIconTest, PaintsEachSizeWhenFirstAskedForAndOnlyOnce)
{
    int paints = 0;
    const QIcon icon = countingIcon(paints);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(paints, 0) << "nothing is drawn before a size is shown";

    const QImage small = icon.pixmap(16, 16).toImage();
    EXPECT_EQ(small.size(), QSize(16, 16));
    EXPECT_EQ(small.pixelColor(15, 15), QColor(Qt::red)) << "the canvas fills the size";
    EXPECT_EQ(paints, 1);

    icon.pixmap(16, 16);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(icon.pixmap(48, 48).size(), QSize(48, 48));
    EXPECT_EQ(paints, 2);

    // 24 pixels at a device ratio of 2 need 48 device pixels, the size already painted above, so
    // no new paint is made.
    const QPixmap sharp = icon.pixmap(QSize(24, 24), 2.0);
    EXPECT_EQ(sharp.size(), QSize(48, 48));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << "a screen at twice the density";
    EXPECT_EQ(paints, 2) << "the 48 pixels drawn before serve again";

    const QIcon copy = icon;
    copy.pixmap(48, 48);
    EXPECT_EQ(paints, 2) << "copies share what was drawn";
}

TEST(DrawnIconTest, OffersTheUsualSizesAndADisabledLook)
{
    int paints = 0;
    const QIcon icon = countingIcon(paints);
    EXPECT_EQ(icon.availableSizes(),
        QList<QSize>({ QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48) }));
    // The largest offered size that fits inside 24x40 is 24x24.
    EXPECT_EQ(icon.actualSize(QSize(24, 40)), QSize(24, 24));

    const QImage normal = icon.pixmap(24, 24).toImage();
    const QImage disabled = icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage();
    EXPECT_EQ(disabled.size(), normal.size());
    // The disabled pixmap has the same size as the normal one but a different colour at the
    // centre.
    EXPECT_NE(disabled.pixelColor(12, 12), normal.pixelColor(12, 12));
}

TEST(DrawnIconTest, DrawsItsShapesIntoAVectorFileInsteadOfAPicture)
{
    int paints = 0;
    const QIcon icon = countingIcon(paints);
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(256, 256));
    generator.setViewBox(QRect(0, 0, 256, 256));
    QPainter painter(&generator);
    icon.paint(&painter, QRect(0, 0, 256, 256));
    painter.end();

    const QByteArray text = svg.data();
    EXPECT_FALSE(text.contains("<image")) << text.constData();
    EXPECT_TRUE(text.contains("#ff0000")) << text.constData();
    // 256 / 32 = 8, the scale that maps the 32-unit canvas onto the 256-pixel view box.
    EXPECT_TRUE(text.contains("matrix(8,0,0,8,0,0)")) << "the 32-pixel canvas scaled to 256";
    EXPECT_EQ(paints, 1);
}

} // namespace
