#pragma once

#include <QString>

// Display units and the conversions between printer pixels and the texts of
// length fields. Every length of a template is a whole number of pixels at the
// printer's resolution (dpi), which each conversion takes as an argument; the
// units exist only in the fields. Stateless: static operations only.
//
// Texts are written as printf's "%d", "%.2f" and "%1.1f" write them, with the
// decimal point of the user's locale (QLocale's default), so a German operator
// sees "1,38". Texts are read by leadingDecimal() (millimetres and inches) or
// leadingNumber() (pixels), which take '.', ',' and the locale's own point
// alike, as the number edits let the user type them; trailing characters are
// ignored and no digits read as 0. Millimetres are shown whole but may be typed
// with a fraction ("41.5"), read to a whole pixel like any length.
//
// A resolution of 0 or less has no lengths: millimetre and inch texts are then
// empty and read as 0 pixels. Results beyond the int range saturate.
class CMeasureInfo
{
public:
    // Display unit, the index of every unit combo box.
    enum Unit { Millimetre = 0, Inch = 1, Pixel = 2 };
    static constexpr int kUnitCount = 3;

    static constexpr double kMillimetresPerInch = 25.4;
    // Largest and smallest inch values the New dialog reads; values above
    // kNegligibleInchValue and below the smallest are raised to it.
    static constexpr double kMaxInchValue = 99.99;
    static constexpr double kMinInchValue = 0.01;
    static constexpr double kNegligibleInchValue = 0.00009;
    static constexpr double kMaxCutMarginMm = 2.0;

    virtual ~CMeasureInfo() = default;

    // Sets `name` to "mm", "inch" or "pixel" (the last two translated) and
    // returns true; for any other unit returns false and leaves `name` alone.
    static bool GetUnitName(int unit, QString &name);

    // Display text of a length: mm as a whole number (above .5 rounds up),
    // inches with two decimals, pixels as they are. Empty for an unknown unit.
    static QString PixelToText(int px, int unit, int dpi);
    // Pixel value of a typed length; with roundToFour a result that is not a
    // multiple of 4 is raised to the next one. 0 for an unknown unit.
    static int TextToPixel(const QString &text, int unit, int dpi, bool roundToFour);

    // The cut-margin field, always millimetres with one decimal.
    static QString PixelToMarginText(int px, int dpi);
    static QString MarginMmToText(double mm);
    // A cut margin is never negative: a negative text reads as 0 pixels.
    static int MarginTextToPixel(const QString &text, int dpi, bool roundToFour);
    // The largest cut margin in pixels: 2 mm, truncated, raised to a multiple of 4.
    static int GetMaxCutMargin(int dpi);

    // The length limit of a size field's text written by the program: mm texts
    // of 4 or more characters become "999", pixel texts of 5 or more "9999",
    // inch texts longer than 5 characters or worth more than 99.99 "99.99".
    // Returns true when it replaced the text.
    static bool ClampUnitText(QString &text, int unit);

    // How many characters a length field in `unit` takes (5, 5, 4; 0 for an
    // unknown unit) and whether it takes a decimal point (mm and inches).
    static int maxTextLength(int unit);
    static bool isDecimalUnit(int unit) { return unit == Millimetre || unit == Inch; }

    // Raises a pixel value to the next multiple of 4 (413 -> 416, -413 -> -412).
    static int roundUpToFour(int px);

    // The size fields of the New dialog and of the passport-size list, where a
    // negative pixel value means "not set".
    //
    // Text of a size field: empty for a negative value, else PixelToText.
    static QString pixelToSizeText(int px, int unit, int dpi);
    // Value of a size field: -1 for an empty text; in inches a value above
    // 99.99 reads as 99.99 and one above 0.00009 and below 0.01 as 0.01; in
    // pixels a value of 1 reads as 2; then as TextToPixel.
    static int sizeTextToPixel(const QString &text, int unit, int dpi, bool roundToFour);

    struct SizeField
    {
        int pixels = -1;
        QString text;
    };
    // What writing a value into a size field shows and keeps: its text, and
    // when ClampUnitText cuts that text, the value of the cut text (with
    // roundToFour as given) and the text made again from it. A negative value
    // stays as it is with an empty text.
    static SizeField pixelToSizeField(int px, int unit, int dpi, bool roundToFour);
};
