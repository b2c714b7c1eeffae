#include "leadingnumber.h"

#include <limits>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<int> leadingNumberIfAny(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i >= text.size() || !isDigit(text[i]))
        return std::nullopt;
    // Accumulate as a negative number so that the minimum value fits.
    constexpr long long lowest = std::numeric_limits<int>::min();
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 - (text[i].unicode() - u'0');
        if (value < lowest) {
            value = lowest;
            if (!negative)
                return std::numeric_limits<int>::max();
        }
    }
    if (negative)
        return static_cast<int>(value);
    return value < -static_cast<long long>(std::numeric_limits<int>::max())
        ? std::numeric_limits<int>::max()
        : static_cast<int>(-value);
}

int leadingNumber(QStringView text)
{
    return leadingNumberIfAny(text).value_or(0);
}
