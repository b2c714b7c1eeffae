/*
 * Converts between UTF-16 and Windows-1252 using a table. Decoding maps each byte to one
 * character, taking 0x80 to 0x9F from kHighControls and leaving every other byte unchanged.
 * Encoding reverses this with a linear search of the same table. It tries a precomposed form when
 * a combining mark follows, and writes kReplacement for whatever is left.
 */
#include "ansicodec.h"

#include <array>
#include <optional>

namespace {

// Code points of the bytes 0x80 to 0x9F; all other bytes equal their code point.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

// Code points below 0x80 and from 0xA0 to 0xFF are their own byte. Any other code point must be in
// the table, and its index plus 0x80 gives the byte: U+20AC at index 0 gives 0x80.
std::optional<char> encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// The precomposed form of base + mark when the code page holds it.
std::optional<char> encodeComposed(QChar base, QChar mark)
{
    const QChar pair[] = { base, mark };
    // NFC joins the pair where Unicode has a combined form. A single resulting character may be in
    // the code page: "e" plus U+0301 gives U+00E9, which is byte 0xE9.
    const QString composed = QString(pair, 2).normalized(QString::NormalizationForm_C);
    if (composed.size() != 1)
        return std::nullopt;
    return encodeChar(composed.at(0).unicode());
}

} // namespace

QString AnsiCodec::toUnicode(QByteArrayView bytes)
{
    // The text's length equals the byte count, because every byte becomes exactly one UTF-16 unit;
    // the uninitialised string is filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

QByteArray AnsiCodec::fromUnicode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // A whole surrogate pair is one character outside the code page, so it gives one
        // replacement byte, not two. A lone surrogate falls through to encodeChar and is replaced
        // as well.
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            bytes.append(kReplacement);
            ++i;
            continue;
        }
        // Only the one mark right after the base is tried. When no precomposed byte exists, the
        // base is encoded alone and the mark goes through encodeChar on its own turn.
        if (i + 1 < n && text[i + 1].isMark()) {
            if (const auto composed = encodeComposed(c, text[i + 1])) {
                bytes.append(*composed);
                ++i;
                continue;
            }
        }
        bytes.append(encodeChar(c.unicode()).value_or(kReplacement));
    }
    return bytes;
}
