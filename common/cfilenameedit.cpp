#include "cfilenameedit.h"

#include <algorithm>
#include <array>

namespace {

// Symbols allowed in names besides ASCII letters and digits, in the order they are tested.
constexpr std::array<char32_t, 22> kNameSymbols = {
    33, 35, 36, 38, 37, 39, // ! # $ & % '
    40, 41, 43, 45, 46, 44, // ( ) + - . ,
    59, 61, 64, 91, 93, 126, // ; = @ [ ] ~
    95, 96, 123, 125, // _ ` { }
};

bool isFileNameChar(QChar c)
{
    const char32_t code = c.unicode();
    if (code >= 33 && code <= 126 && c.isLetterOrNumber())
        return true;
    return std::find(kNameSymbols.begin(), kNameSymbols.end(), code) != kNameSymbols.end();
}

} // namespace

CFileNameEdit::CFileNameEdit(QWidget *parent)
    : CLimitedEdit(parent)
    , m_typingLimit(maxLength())
{ }

void CFileNameEdit::setTypingLimit(int limit)
{
    m_typingLimit = limit;
    setMaxLength(limit);
}

void CFileNameEdit::setName(const QString &name)
{
    // Qt cuts program-set text at the maximum length too, so it grows to hold the name.
    setMaxLength(std::max(m_typingLimit, int(name.size())));
    setText(name);
}

bool CFileNameEdit::IsNameChar(QChar c) const
{
    return isFileNameChar(c);
}

bool CFileNameEdit::IsAcceptableName(const QString &name)
{
    if (name.isEmpty())
        return false;
    // Every accepted character is printable ASCII, so no blank, separator or control code passes.
    if (!std::all_of(name.begin(), name.end(), isFileNameChar))
        return false;
    // Covers ".", ".." and any dots-only name as well.
    return !name.endsWith(u'.');
}
