#pragma once

#include <QChar>
#include <QStringView>

// The character classes every reader of numbers and profile values shares.
namespace NumberText {

// The blanks skipped before a number and dropped around profile names and values.
constexpr bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

constexpr bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Where a number's digits begin: after leading blanks and an optional sign.
struct Start
{
    qsizetype digits = 0;
    bool negative = false;
};

constexpr Start start(QStringView text)
{
    Start result;
    qsizetype &i = result.digits;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        result.negative = text[i] == u'-';
        ++i;
    }
    return result;
}

} // namespace NumberText
