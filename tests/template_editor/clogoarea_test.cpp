/*
 * Checks that a logo area shows a 16 × 16, 24-bit placeholder until an image is loaded. A loaded
 * image reports the width and height passed with it, not its own 100 × 50. Loading a null image
 * brings the placeholder back.
 */
#include "clogoarea.h"

#include <gtest/gtest.h>

TEST(LogoArea, ShowsThePlaceholderUntilAnImageIsLoaded)
{
    CLogoArea area;
    EXPECT_TRUE(area.IsPlaceholder());
    EXPECT_EQ(area.GetBitmap().size(), QSize(16, 16));
    EXPECT_EQ(area.GetBitmap().depth(), 24);
    EXPECT_EQ(area.GetImageWidth(), 16);
    EXPECT_EQ(area.GetImageHeight(), 16);
    EXPECT_TRUE(area.GetFileName().isEmpty());

    QImage shown(100, 50, QImage::Format_RGB32);
    shown.fill(Qt::blue);
    area.setLoadedImage(shown, 4000, 2000);
    EXPECT_FALSE(area.IsPlaceholder());
    EXPECT_EQ(area.GetBitmap(), shown);
    EXPECT_EQ(area.GetImageWidth(), 4000);
    EXPECT_EQ(area.GetImageHeight(), 2000);

    area.setLoadedImage(QImage(), 0, 0);
    EXPECT_TRUE(area.IsPlaceholder());
    EXPECT_EQ(area.GetImageWidth(), 16);
}

TEST(LogoArea, PlaceholderIsAFramedCardWithColouredShapes)
{
    // Samples the frame, the white card and the red, green and blue shapes at fixed pixels of the
    // shared placeholder.
    const QImage &picture = CLogoArea::placeholder();
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(104, 120, 152));
    EXPECT_EQ(picture.pixelColor(1, 14), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(4, 4), QColor(220, 0, 0));
    EXPECT_EQ(picture.pixelColor(11, 5), QColor(0, 160, 0));
    EXPECT_EQ(picture.pixelColor(8, 11), QColor(0, 0, 220));
}
