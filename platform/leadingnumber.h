#pragma once

#include <QStringView>

#include <optional>

// The one reading of a decimal number that configuration files, profile files
// and command lines share: leading white space skipped, an optional sign, then
// digits up to the first other character. No digits give 0; a value beyond the
// 32-bit range saturates at its limit.
int leadingNumber(QStringView text);

// The same reading, but none when the text holds no digits where the number
// should start, for callers that must tell "0" from "not a number".
std::optional<int> leadingNumberIfAny(QStringView text);
