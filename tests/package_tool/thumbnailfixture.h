#pragma once

#include "testfiles.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <gtest/gtest.h>

namespace parvanetest {

// tests/data/thumbnails/Quadrants.bmp: a 160 x 120 thumbnail in four colours.
struct QuadrantColour
{
    double x; // the quadrant's centre, as a fraction of the width
    double y;
    QColor colour;
};
inline const QuadrantColour kQuadrants[] = {
    { 0.25, 0.25, QColor(200, 30, 30) },
    { 0.75, 0.25, QColor(30, 160, 60) },
    { 0.25, 0.75, QColor(40, 60, 200) },
    { 0.75, 0.75, QColor(230, 200, 40) },
};

// Copies the fixture beside a template file, as the template editor saves it.
inline void placeQuadrants(const QString &templatePath)
{
    const QString bitmap = templatePath.left(templatePath.lastIndexOf(u'.')) + ".bmp";
    ASSERT_TRUE(testfiles::writeBytes(
        bitmap, testfiles::readBytes(testfiles::dataPath("thumbnails/Quadrants.bmp"))));
}

// Whether a picture of the fixture fills the rectangle of the image.
inline void expectQuadrants(const QImage &image, const QRect &area)
{
    ASSERT_FALSE(image.isNull());
    for (const QuadrantColour &quadrant : kQuadrants) {
        const QPoint point(area.left() + int(area.width() * quadrant.x),
            area.top() + int(area.height() * quadrant.y));
        EXPECT_EQ(image.pixelColor(point).rgb(), quadrant.colour.rgb())
            << "at " << point.x() << "," << point.y();
    }
}

} // namespace parvanetest
