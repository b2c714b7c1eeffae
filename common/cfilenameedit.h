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

    // The check every dialog and command makes before a typed name becomes a file
    // or folder name. Pasted and program-set text bypasses the key filter, so this
    // refuses an empty name, any character the filter refuses (separators above
    // all), and a name ending in "." or a blank, which a FAT card would silently
    // shorten into another name.
    static bool IsAcceptableName(const QString &name);

private:
    int m_typingLimit;
};
