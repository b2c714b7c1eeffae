#pragma once

#include "climitededit.h"

// The text bar's field for the text an editable text area prints: the
// printable ASCII characters from the space to the tilde, except the
// backslash.
class CTextEdit : public CLimitedEdit
{
    Q_OBJECT

public:
    static constexpr int kMaxLength = 32;

    explicit CTextEdit(QWidget *parent = nullptr);

    // The space is printable here too, so it reaches the name test.
    bool IsPrintable(QChar c) const override;
    // ASCII letters and digits, and the 32 other characters of the table.
    bool IsNameChar(QChar c) const override;
};
