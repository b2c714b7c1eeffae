#include "cfilenameedit.h"

#include "namecheck.h"

CFileNameEdit::CFileNameEdit(QWidget *parent)
    : CLimitedEdit(parent)
{ }

bool CFileNameEdit::IsNameChar(QChar c) const
{
    return NameCheck::isNameChar(c);
}

bool CFileNameEdit::IsAcceptableName(const QString &name)
{
    return NameCheck::check(name).isAccepted();
}
