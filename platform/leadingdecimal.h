#pragma once

#include <QChar>
#include <QStringView>

// The one reading of a decimal fraction typed into a length field ("1.5",
// "0,25"): leading white space skipped, an optional sign, digits with at most
// one decimal point, up to the first other character. The point is any
// character isDecimalPoint() accepts, so "41.5" and "41,5" read the same
// whatever the user's locale: an operator types the separator of the keyboard
// at hand, and no length here is large enough for a thousands separator. No
// exponent, no "inf" or "nan". No digits give 0; a value beyond the double
// range saturates at the largest finite double of its sign. Independent of the
// C library's locale.
double leadingDecimal(QStringView text, QChar localePoint = u'.');

// A decimal point in a typed number: '.', ',' or the locale's own `localePoint`.
constexpr bool isDecimalPoint(QChar c, QChar localePoint)
{
    return c == u'.' || c == u',' || c == localePoint;
}

// The first character of the default QLocale's decimal point, the separator
// that the number edits let the user type.
QChar localeDecimalPoint();
