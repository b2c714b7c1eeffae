/*
 * Reads the leading decimal integer of a text, starting where NumberText::start finds the digits.
 * Results beyond the int range saturate at the nearest limit instead of wrapping.
 */
#include "leadingnumber.h"

#include "numbertext.h"

#include <limits>

std::optional<int> leadingNumberIfAny(QStringView text)
{
    using NumberText::isDigit;
    const auto [digits, negative] = NumberText::start(text);
    qsizetype i = digits;
    if (i >= text.size() || !isDigit(text[i]))
        return std::nullopt;
    // Accumulate as a negative number so that the minimum value fits.
    constexpr long long lowest = std::numeric_limits<int>::min();
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 - (text[i].unicode() - u'0');
        // Once past INT_MIN, a negative number clamps there and keeps scanning. A positive one
        // returns INT_MAX at once, since it can only grow.
        if (value < lowest) {
            value = lowest;
            if (!negative)
                return std::numeric_limits<int>::max();
        }
    }
    if (negative)
        return static_cast<int>(value);
    // Negating is safe only above -INT_MAX: "2147483648" ends at -2147483648, which maps to
    // INT_MAX instead of overflowing.
    return value < -static_cast<long long>(std::numeric_limits<int>::max())
        ? std::numeric_limits<int>::max()
        : static_cast<int>(-value);
}

int leadingNumber(QStringView text)
{
    return leadingNumberIfAny(text).value_or(0);
}
