#include "leadingdecimal.h"

#include "numbertext.h"

#include <QLocale>
#include <QString>

#include <charconv>
#include <limits>
#include <string>

double leadingDecimal(QStringView text, QChar localePoint)
{
    using NumberText::isDigit;
    const auto [digits, negative] = NumberText::start(text);
    qsizetype i = digits;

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
        } else if (!seenPoint && isDecimalPoint(c, localePoint)) {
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
