#pragma once

#include "cdialogbar.h"

#include <QSize>

class QCheckBox;
class QLabel;
class QPlainTextEdit;

// The template's thumbnail settings and a preview of the thumbnail.
class CThumbnailBar : public CDialogBar
{
    Q_OBJECT

public:
    enum Id { AutoThumbnailId = 1017, PreviewId = 1029, AddTextId = 1018, TextId = 1026 };
    static constexpr int kMaxTextLength = 64;
    // The preview has the proportions of the 160 x 120 thumbnail written beside a template.
    static constexpr QSize kPreviewSize { 160, 120 };

    explicit CThumbnailBar(QWidget *parent = nullptr);

    QCheckBox *autoThumbnailBox() const { return m_auto; }
    QLabel *preview() const { return m_preview; }
    QCheckBox *addTextBox() const { return m_addText; }
    QPlainTextEdit *textEdit() const { return m_text; }

private:
    // Keeps the text within its limit, as a limited edit refuses the excess.
    void limitText();

    QCheckBox *m_auto = nullptr;
    QLabel *m_preview = nullptr;
    QCheckBox *m_addText = nullptr;
    QPlainTextEdit *m_text = nullptr;
};
