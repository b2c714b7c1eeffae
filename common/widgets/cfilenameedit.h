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

    // NameCheck::check() as a yes or no: pasted and program-set text bypasses
    // the key filter, so a new name is checked as a whole before it is used.
    static bool IsAcceptableName(const QString &name);
};
