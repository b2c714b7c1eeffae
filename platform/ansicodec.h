#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Conversion between UTF-16 and Windows-1252, the 8-bit code page of the
// printer's template, package and settings files. Written out as a table so the
// result never depends on the locale or on which codecs Qt was built with.
class AnsiCodec
{
public:
    // Every byte decodes; the five bytes Windows-1252 leaves unassigned (0x81, 0x8D,
    // 0x8F, 0x90, 0x9D) give the control characters of the same value, as on Windows.
    static QString toUnicode(QByteArrayView bytes);

    // A character outside the code page becomes kReplacement (one for a whole
    // surrogate pair). A letter followed by a combining accent is written as the
    // precomposed letter when the code page has it ("e" + U+0301 gives 0xE9).
    static QByteArray fromUnicode(QStringView text);

    static constexpr char kReplacement = '?';
};
