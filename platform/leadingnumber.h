#pragma once

#include <QStringView>

// The one reading of a decimal number that configuration files, profile files
// and command lines share: leading white space skipped, an optional sign, then
// digits up to the first other character. No digits give 0; a value beyond the
// 32-bit range saturates at its limit.
int leadingNumber(QStringView text);
