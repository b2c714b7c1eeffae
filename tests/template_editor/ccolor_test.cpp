/*
 * Checks how CColor packs its components into a colour ref, how its getters and setters behave,
 * and that a copy stays separate from the original.
 */
#include "ccolor.h"

#include <gtest/gtest.h>

TEST(Color, ColorRefPacksRedInTheLowByte)
{
    CColor color;
    EXPECT_EQ(color.colorRef(), 0u);
    // From 0xFF332211 the top byte is dropped: red 0x11, green 0x22, blue 0x33.
    color.SetColorRef(0xFF332211u); // the top byte is not a component
    EXPECT_EQ(color, CColor(0x11, 0x22, 0x33));
    EXPECT_EQ(color.colorRef(), 0x332211u);
    color.SetRGB(1, 2, 3);
    // 1 + 512 + 196608 = 197121: red is in the low byte and blue in the third.
    EXPECT_EQ(color.colorRef(), 1u + 2u * 256u + 3u * 65536u);
}

TEST(Color, GetRGBWritesNothingUnlessAllOutputsAreGiven)
{
    const CColor color(10, 20, 30);
    int red = -1;
    int green = -1;
    int blue = -1;
    // With one output null, none of the outputs is written, not even the ones that were given.
    color.GetRGB(&red, &green, nullptr);
    EXPECT_EQ(red, -1);
    EXPECT_EQ(green, -1);
    color.GetRGB(&red, &green, &blue);
    EXPECT_EQ(red, 10);
    EXPECT_EQ(green, 20);
    EXPECT_EQ(blue, 30);
}

TEST(Color, ComponentSettersChangeOneComponent)
{
    CColor color(10, 20, 30);
    color.SetRed(1);
    color.SetGreen(2);
    color.SetBlue(3);
    EXPECT_EQ(color.GetRed(), 1);
    EXPECT_EQ(color.GetGreen(), 2);
    EXPECT_EQ(color.GetBlue(), 3);
    // Changing the copy must leave the original's red at 1.
    CColor copy = color;
    copy.SetRed(9);
    EXPECT_EQ(color.GetRed(), 1);
}
