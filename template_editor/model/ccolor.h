#pragma once

#include <cstdint>

// An RGB colour with components 0 to 255, convertible to the packed 32-bit
// value (red in the low byte) that the template file stores.
class CColor
{
public:
    CColor() = default;
    CColor(int red, int green, int blue);
    CColor(const CColor &) = default;
    CColor &operator=(const CColor &) = default;

    virtual ~CColor() = default;
    // red = bits 0-7, green = bits 8-15, blue = bits 16-23.
    virtual void SetColorRef(std::uint32_t value);
    virtual void SetRGB(int red, int green, int blue);
    // Writes the three components only when all three outputs are given.
    virtual void GetRGB(int *red, int *green, int *blue) const;
    virtual void SetRed(int red) { m_red = red; }
    virtual void SetGreen(int green) { m_green = green; }
    virtual void SetBlue(int blue) { m_blue = blue; }
    virtual int GetRed() const { return m_red; }
    virtual int GetGreen() const { return m_green; }
    virtual int GetBlue() const { return m_blue; }

    // red + green * 256 + blue * 65536.
    std::uint32_t colorRef() const;

    bool operator==(const CColor &other) const
    {
        return m_red == other.m_red && m_green == other.m_green && m_blue == other.m_blue;
    }

private:
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
};
