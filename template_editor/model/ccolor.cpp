/*
 * Holds an RGB colour as three ints and converts it to and from a packed value with red in the low
 * byte.
 */
#include "ccolor.h"

CColor::CColor(int red, int green, int blue)
    : m_red(red)
    , m_green(green)
    , m_blue(blue)
{ }

void CColor::SetColorRef(std::uint32_t value)
{
    // Example: 197121 gives red 1, green 2, blue 3; bits above 23 are ignored.
    m_red = value & 0xFF;
    m_green = (value >> 8) & 0xFF;
    m_blue = (value >> 16) & 0xFF;
}

void CColor::SetRGB(int red, int green, int blue)
{
    m_red = red;
    m_green = green;
    m_blue = blue;
}

void CColor::GetRGB(int *red, int *green, int *blue) const
{
    if (!red || !green || !blue)
        return;
    *red = m_red;
    *green = m_green;
    *blue = m_blue;
}

std::uint32_t CColor::colorRef() const
{
    return static_cast<std::uint32_t>(m_red) + static_cast<std::uint32_t>(m_green) * 256u
        + static_cast<std::uint32_t>(m_blue) * 65536u;
}
