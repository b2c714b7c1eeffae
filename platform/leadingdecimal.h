#pragma once

#include <QChar>
#include <QStringView>

// The one reading of a decimal fraction typed into a length field ("1.5",
// "0,25"): leading white space skipped, an optional sign, digits with at most
// one decimal point, up to the first other character. The point is '.' or
// `localePoint`, so a text typed with the separator the user's locale offers
// reads the same as the program's own '.' texts. No exponent, no "inf" or
// "nan". No digits give 0; a value beyond the double range saturates at the
// largest finite double of its sign. Independent of the C library's locale.
double leadingDecimal(QStringView text, QChar localePoint = u'.');

// The first character of the default QLocale's decimal point, the separator
// that the number edits let the user type.
QChar localeDecimalPoint();
