/*
 * Tests that SuiteStyle draws the icons of title bars, dock widgets and toolbar extension buttons
 * in code, in four sizes, and hands every other standard icon to its base style unchanged.
 */
#include "suitestyle.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// True as soon as one pixel is not fully transparent.
bool hasPaint(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

class SuiteStyleTest : public ::testing::TestWithParam<QStyle::StandardPixmap>
{ };

TEST_P(SuiteStyleTest, DrawsTheIconsOfBarsAndToolbarsInCode)
{
    SuiteStyle style;
    const QIcon icon = style.standardIcon(GetParam());
    ASSERT_FALSE(icon.isNull());
    // Qt's own icons come from image files and list no sizes of their own.
    EXPECT_EQ(icon.availableSizes().size(), 4);
    // The 16-pixel pixmap must hold some paint, not just an empty canvas.
    EXPECT_TRUE(hasPaint(icon.pixmap(16, 16).toImage()));
}

INSTANTIATE_TEST_SUITE_P(Icons, SuiteStyleTest,
    ::testing::Values(QStyle::SP_TitleBarCloseButton, QStyle::SP_DockWidgetCloseButton,
        QStyle::SP_TitleBarNormalButton, QStyle::SP_ToolBarHorizontalExtensionButton,
        QStyle::SP_ToolBarVerticalExtensionButton));

TEST(SuiteStyleOtherIconsTest, ComeFromThePlatformStyle)
{
    SuiteStyle style;
    const QIcon warning = style.standardIcon(QStyle::SP_MessageBoxWarning);
    ASSERT_FALSE(warning.isNull());
    // Equal images show that the warning icon passes straight through from the base style.
    EXPECT_EQ(warning.pixmap(32, 32).toImage(),
        style.baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage());
}

} // namespace
