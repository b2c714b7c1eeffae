#include "cthumbnailbar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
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
    if (text.size() <= kMaxTextLength)
        return;
    // What was just typed or pasted ends at the cursor: the excess goes from there.
    QTextCursor cursor = m_text->textCursor();
    const int excess = int(text.size()) - kMaxTextLength;
    if (cursor.position() >= excess) {
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
        cursor.removeSelectedText(); // changes the text again, now within the limit
    } else {
        m_text->setPlainText(text.left(kMaxTextLength));
    }
}
