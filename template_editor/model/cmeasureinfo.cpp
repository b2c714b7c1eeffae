#include "cmeasureinfo.h"

#include "leadingdecimal.h"
#include "leadingnumber.h"
#include "tessmarkstrings.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// A millimetre length is raised to the next pixel only when it exceeds the
// truncated pixel's length by more than this many millimetres (half a whole
// millimetre in size fields, half a tenth in the cut-margin field).
constexpr double kMmRoundingSlack = 0.5;
constexpr double kMarginRoundingSlack = 0.05;

// Cut-margin values this small or smaller count as no margin; above it and
// below the smallest shown step they become that step.
constexpr double kNegligibleMarginMm = 0.00009;
constexpr double kMinMarginMm = 0.01;

// Room for "999" and for a typed fraction such as "41.5" or "999.9".
constexpr int kMaxMillimetreChars = 5;
constexpr int kMaxInchChars = 5;
constexpr int kMaxPixelChars = 4;
const QString kMaxMillimetreText = QStringLiteral("999");
const QString kMaxPixelText = QStringLiteral("9999");

// Truncation toward zero that saturates instead of overflowing; NaN gives 0.
int truncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// printf's "%.<decimals>f" with the decimal point of the user's locale: the
// digits and their rounding never depend on a locale, only the point shown.
QString fixedText(double value, int decimals)
{
    char buffer[64];
    const auto [end, error]
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return QString();
    QString text = QString::fromLatin1(buffer, end - buffer);
    text.replace(u'.', localeDecimalPoint());
    return text;
}

double readDecimal(const QString &text)
{
    return leadingDecimal(text, localeDecimalPoint());
}

// Whole millimetres to pixels: the truncated pixel count, one more when the
// millimetres exceed its length by more than `slack`.
int millimetresToPixel(double mm, int dpi, double slack)
{
    const double n = std::trunc(dpi * mm / CMeasureInfo::kMillimetresPerInch);
    const double result = (mm - n / dpi * CMeasureInfo::kMillimetresPerInch > slack) ? n + 1 : n;
    return truncToInt(result);
}

int decimalToPixel(double value, int unit, int dpi)
{
    if (dpi <= 0)
        return 0;
    if (unit == CMeasureInfo::Millimetre)
        return millimetresToPixel(value, dpi, kMmRoundingSlack);
    return truncToInt(dpi * value);
}

int finish(int px, bool roundToFour)
{
    return roundToFour ? CMeasureInfo::roundUpToFour(px) : px;
}

} // namespace

bool CMeasureInfo::GetUnitName(int unit, QString &name)
{
    switch (unit) {
    case Millimetre:
        name = QStringLiteral("mm");
        return true;
    case Inch:
        name = TessmarkStrings::text(TessmarkStrings::UnitInch);
        return true;
    case Pixel:
        name = TessmarkStrings::text(TessmarkStrings::UnitPixel);
        return true;
    default:
        return false;
    }
}

QString CMeasureInfo::PixelToText(int px, int unit, int dpi)
{
    switch (unit) {
    case Millimetre: {
        if (dpi <= 0)
            return QString();
        const double mm = static_cast<double>(px) / dpi * kMillimetresPerInch;
        const int whole = truncToInt(mm);
        // Exactly half a millimetre rounds down, anything above it up.
        return QString::number(mm - whole > kMmRoundingSlack ? whole + 1 : whole);
    }
    case Inch:
        if (dpi <= 0)
            return QString();
        return fixedText(static_cast<double>(px) / dpi, 2);
    case Pixel:
        return QString::number(px);
    default:
        return QString();
    }
}

int CMeasureInfo::TextToPixel(const QString &text, int unit, int dpi, bool roundToFour)
{
    switch (unit) {
    case Millimetre:
    case Inch:
        return finish(decimalToPixel(readDecimal(text), unit, dpi), roundToFour);
    case Pixel:
        return finish(leadingNumber(text), roundToFour);
    default:
        return 0;
    }
}

QString CMeasureInfo::PixelToMarginText(int px, int dpi)
{
    if (dpi <= 0)
        return QString();
    return MarginMmToText(static_cast<double>(px) / dpi * kMillimetresPerInch);
}

QString CMeasureInfo::MarginMmToText(double mm)
{
    return fixedText(mm, 1);
}

int CMeasureInfo::MarginTextToPixel(const QString &text, int dpi, bool roundToFour)
{
    if (dpi <= 0)
        return 0;
    double mm = readDecimal(text);
    if (mm < 0)
        mm = 0; // a pasted "-1" would otherwise shrink every photo's outer rectangle
    if (mm > kNegligibleMarginMm && mm < kMinMarginMm)
        mm = kMinMarginMm;
    return finish(millimetresToPixel(mm, dpi, kMarginRoundingSlack), roundToFour);
}

int CMeasureInfo::GetMaxCutMargin(int dpi)
{
    if (dpi <= 0)
        return 0;
    return roundUpToFour(truncToInt(dpi * kMaxCutMarginMm / kMillimetresPerInch));
}

bool CMeasureInfo::ClampUnitText(QString &text, int unit)
{
    switch (unit) {
    case Millimetre:
        if (text.size() <= kMaxMillimetreText.size())
            return false;
        text = kMaxMillimetreText;
        return true;
    case Inch:
        if (text.size() <= kMaxInchChars && readDecimal(text) <= kMaxInchValue)
            return false;
        text = fixedText(kMaxInchValue, 2);
        return true;
    case Pixel:
        if (text.size() <= kMaxPixelChars)
            return false;
        text = kMaxPixelText;
        return true;
    default:
        return false;
    }
}

int CMeasureInfo::maxTextLength(int unit)
{
    switch (unit) {
    case Millimetre:
        return kMaxMillimetreChars;
    case Inch:
        return kMaxInchChars;
    case Pixel:
        return kMaxPixelChars;
    default:
        return 0;
    }
}

int CMeasureInfo::roundUpToFour(int px)
{
    long long value = px;
    const long long remainder = ((value % 4) + 4) % 4;
    if (remainder != 0)
        value += 4 - remainder;
    if (value > std::numeric_limits<int>::max())
        value -= 4; // the largest multiple of 4 an int holds
    return static_cast<int>(value);
}

QString CMeasureInfo::pixelToSizeText(int px, int unit, int dpi)
{
    return px < 0 ? QString() : PixelToText(px, unit, dpi);
}

int CMeasureInfo::sizeTextToPixel(const QString &text, int unit, int dpi, bool roundToFour)
{
    if (text.isEmpty())
        return -1;
    if (unit == Inch) {
        double inches = readDecimal(text);
        if (inches > kMaxInchValue)
            inches = kMaxInchValue;
        else if (inches > kNegligibleInchValue && inches < kMinInchValue)
            inches = kMinInchValue;
        return finish(decimalToPixel(inches, unit, dpi), roundToFour);
    }
    if (unit == Pixel && leadingNumber(text) == 1)
        return finish(2, roundToFour); // a one-pixel photo or guide is read as two
    return TextToPixel(text, unit, dpi, roundToFour);
}

CMeasureInfo::SizeField CMeasureInfo::pixelToSizeField(int px, int unit, int dpi, bool roundToFour)
{
    SizeField field;
    field.pixels = px;
    field.text = pixelToSizeText(px, unit, dpi);
    if (px >= 0 && ClampUnitText(field.text, unit)) {
        field.pixels = TextToPixel(field.text, unit, dpi, roundToFour);
        field.text = PixelToText(field.pixels, unit, dpi);
    }
    return field;
}
