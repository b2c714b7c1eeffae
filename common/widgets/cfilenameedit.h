#pragma once

#include "climitededit.h"

// The edit for names that become file or folder names (templates, packages,
// custom settings): mode 0 takes only ASCII letters, digits and a few symbols.
class CFileNameEdit : public CLimitedEdit
{
    Q_OBJECT

public:
    explicit CFileNameEdit(QWidget *parent = nullptr);

    bool IsNameChar(QChar c) const override;

    // The most characters the operator may type or paste.
    void setTypingLimit(int limit);
    // Shows a name the program gives (one already on the card) whole, even when
    // it is longer than the typing limit: the operator may shorten it, but no
    // input makes it longer than it was.
    void setName(const QString &name);

    // NameCheck::check() as a yes or no: pasted and program-set text bypasses
    // the key filter, so a new name is checked as a whole before it is used.
    static bool IsAcceptableName(const QString &name);

private:
    int m_typingLimit;
};
