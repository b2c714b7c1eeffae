/*
 * Narrows the characters CLimitedEdit accepts to printable ASCII without the backslash, and caps
 * the text at 32 characters.
 */
#include "ctextedit.h"

#include <algorithm>
#include <array>

namespace {

// Every printable ASCII character that is neither a letter nor a digit, except
// the backslash.
constexpr std::array<char32_t, 32> kOtherCharacters = { U' ', U'!', U'"', U'#', U'$', U'%', U'&',
    U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/', U':', U';', U'<', U'=', U'>', U'?', U'@',
    U'[', U']', U'^', U'_', U'`', U'{', U'|', U'}', U'~' };

} // namespace

CTextEdit::CTextEdit(QWidget *parent)
    : CLimitedEdit(parent)
{
    setMaxLength(kMaxLength);
}

bool CTextEdit::IsPrintable(QChar c) const
{
    // Codes 32 to 126, space through tilde, so control characters and anything outside ASCII are
    // refused.
    return c.unicode() >= 32 && c.unicode() <= 126;
}

bool CTextEdit::IsNameChar(QChar c) const
{
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        return true;
    // A linear search of the 32-entry table; the code is widened to char32_t to match the table's
    // element type.
    return std::find(kOtherCharacters.begin(), kOtherCharacters.end(), char32_t(u))
        != kOtherCharacters.end();
}
