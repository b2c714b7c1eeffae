/*
 * Builds the thumbnail bar: an auto-create box, a fixed-size preview label, and a text group whose
 * field is held to 64 characters. The controls form a chain: the text box is on only while
 * auto-create is checked, and the text field only while the text box is checked. showSettings,
 * setBarEnabled and followAutoThumbnail each keep that chain. showPreview paints the document's
 * sheet into an image the size of the label's contents.
 */
#include "cthumbnailbar.h"

#include "cmoselleditordoc.h"
#include "thumbnailrenderer.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

CThumbnailBar::CThumbnailBar(QWidget *parent)
    : CDialogBar(tr("Thumbnail"), QStringLiteral("thumbnailBar"), parent)
{
    m_auto = withId(new QCheckBox(tr("Auto-create thumbnail"), this), AutoThumbnailId);
    m_preview = withId(new QLabel(this), PreviewId);
    m_preview->setFixedSize(kPreviewSize);
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setLineWidth(0);
    auto *textGroup = new QGroupBox(tr("Text on thumbnail"), this);
    m_addText = withId(new QCheckBox(tr("Add text"), textGroup), AddTextId);
    m_text = withId(new QPlainTextEdit(textGroup), TextId);
    // Three lines of text, plus ten pixels for the frame and the document margins.
    m_text->setFixedHeight(m_text->fontMetrics().lineSpacing() * 3 + 10);
    m_text->setTabChangesFocus(true);
    auto *textLayout = new QVBoxLayout(textGroup);
    textLayout->addWidget(m_addText);
    textLayout->addWidget(m_text);
    connect(m_text, &QPlainTextEdit::textChanged, this, &CThumbnailBar::limitText);

    QGridLayout *layout = grid();
    layout->addWidget(m_auto, 0, 0);
    layout->addWidget(m_preview, 1, 0, Qt::AlignHCenter);
    layout->addWidget(textGroup, 2, 0);
}

void CThumbnailBar::limitText()
{
    const QString text = m_text->toPlainText();
    // Text within the limit is left alone, which also ends the second call caused by the removal
    // below.
    if (text.size() <= kMaxTextLength)
        return;
    // What was just typed or pasted ends at the cursor: the excess goes from there.
    QTextCursor cursor = m_text->textCursor();
    const int excess = int(text.size()) - kMaxTextLength;
    // Example: 70 characters with the cursor at 40 give an excess of 6, so positions 34 to 40 are
    // removed. With the cursor before position 6, too few characters precede it, so the text is
    // cut to its first 64 instead.
    if (cursor.position() >= excess) {
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
        cursor.removeSelectedText(); // changes the text again, now within the limit
    } else {
        m_text->setPlainText(text.left(kMaxTextLength));
    }
}

void CThumbnailBar::showSettings(const CMosellEditorDoc &document)
{
    const bool autoThumbnail = document.GetAutoThumbnail();
    m_auto->setChecked(autoThumbnail);
    m_auto->setEnabled(document.HasThumbnail());
    const bool textFlag = autoThumbnail && document.GetThumbnailTextFlag();
    m_addText->setChecked(textFlag);
    m_addText->setEnabled(autoThumbnail);
    m_text->setEnabled(textFlag);
    // The preview stays enabled whatever the boxes show.
    m_preview->setEnabled(true);
}

void CThumbnailBar::setBarEnabled(bool enable)
{
    if (!enable) {
        m_auto->setChecked(false);
        m_addText->setChecked(false);
    }
    m_auto->setEnabled(enable);
    // The boxes are read after the unchecking above, so a disabled bar leaves both dependent
    // controls off.
    m_addText->setEnabled(enable && m_auto->isChecked());
    m_text->setEnabled(enable && m_addText->isChecked());
    m_preview->setEnabled(enable);
}

void CThumbnailBar::followAutoThumbnail(bool checked)
{
    if (!checked)
        m_addText->setChecked(false);
    m_addText->setEnabled(checked);
    m_text->setEnabled(m_addText->isChecked());
}

void CThumbnailBar::showPreview(const CMosellEditorDoc *document)
{
    // The picture fills the label inside its frame rather than its whole fixed size.
    const QSize size = m_preview->contentsRect().size();
    if (!document) {
        QPixmap grey(size);
        grey.fill(kGreyPreview);
        m_preview->setPixmap(grey);
        return;
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ThumbnailRenderer::RenderThumbnail(document->sheet(), document->GetThumbnailText(), painter,
        image.width(), image.height(), ThumbnailRenderer::kViewGap, ThumbnailRenderer::kViewGap);
    // The painter is ended before the image is converted, so every stroke is in the pixmap.
    painter.end();
    m_preview->setPixmap(QPixmap::fromImage(image));
}
