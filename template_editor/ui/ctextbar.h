#pragma once

#include "cdialogbar.h"

class CTextEdit;
class QPushButton;

// The text of the selected editable text area and the command that adds one.
class CTextBar : public CDialogBar
{
    Q_OBJECT

public:
    enum Id { AddTextId = 1055, TextId = 1048 };

    explicit CTextBar(QWidget *parent = nullptr);

    QPushButton *addTextButton() const { return m_addText; }
    CTextEdit *textEdit() const { return m_text; }

    // Off: the text field empty.
    void setFieldEnabled(bool enable);
    void setAddEnabled(bool enable);

private:
    QPushButton *m_addText = nullptr;
    CTextEdit *m_text = nullptr;
};
