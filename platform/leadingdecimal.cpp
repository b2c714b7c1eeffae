#include "leadingdecimal.h"

#include <QLocale>
#include <QString>

#include <charconv>
#include <limits>
#include <string>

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

double leadingDecimal(QStringView text, QChar localePoint)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // Copy the digits and the point into plain ASCII for from_chars, which
    // never looks at the locale.
    std::string number;
    bool seenPoint = false;
    bool anyDigit = false;
    bool nonZeroWhole = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (!seenPoint && c != u'0')
                nonZeroWhole = true;
            number += static_cast<char>(c.unicode());
        } else if (!seenPoint && (c == u'.' || c == localePoint)) {
            seenPoint = true;
            number += '.';
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0.0;

    double value = 0.0;
    const auto [end, error] = std::from_chars(
        number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Without an exponent only a huge whole part overflows; anything else
        // is a fraction too small to hold.
        value = nonZeroWhole ? std::numeric_limits<double>::max() : 0.0;
    } else if (error != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

QChar localeDecimalPoint()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}
