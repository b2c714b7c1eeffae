#pragma once

#include "cdialogbar.h"

#include <QColor>
#include <QSize>

class CMosellEditorDoc;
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
    // The preview without a template.
    static inline const QColor kGreyPreview { 128, 128, 128 };

    explicit CThumbnailBar(QWidget *parent = nullptr);

    QCheckBox *autoThumbnailBox() const { return m_auto; }
    QLabel *preview() const { return m_preview; }
    QCheckBox *addTextBox() const { return m_addText; }
    QPlainTextEdit *textEdit() const { return m_text; }

    // The template's thumbnail settings: only a template that holds a
    // thumbnail of its own may turn generation off, and text on the
    // thumbnail counts only while it is generated.
    void showSettings(const CMosellEditorDoc &document);
    // Off: both boxes unchecked. On: each box as far as the one above allows.
    void setBarEnabled(bool enable);
    // The auto-create box was clicked: without generation there is no text on
    // the thumbnail, so the text box is unchecked and off.
    void followAutoThumbnail(bool checked);
    // The thumbnail the template would get, drawn in the preview; grey
    // without a template.
    void showPreview(const CMosellEditorDoc *document);

private:
    // Keeps the text within its limit, as a limited edit refuses the excess.
    void limitText();

    QCheckBox *m_auto = nullptr;
    QLabel *m_preview = nullptr;
    QCheckBox *m_addText = nullptr;
    QPlainTextEdit *m_text = nullptr;
};
