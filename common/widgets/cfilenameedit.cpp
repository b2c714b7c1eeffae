#include "cfilenameedit.h"

#include "namecheck.h"

#include <algorithm>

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
    return NameCheck::isNameChar(c);
}

bool CFileNameEdit::IsAcceptableName(const QString &name)
{
    return NameCheck::check(name).isAccepted();
}
