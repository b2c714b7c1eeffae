/*
 * Lays out the add-text button above the text field. The button and the field are switched on and
 * off separately, so adding can be allowed while no text area is selected.
 */
#include "ctextbar.h"

#include "ctextedit.h"
#include "tessmarkicons.h"

#include <QGridLayout>
#include <QPushButton>

CTextBar::CTextBar(QWidget *parent)
    : CDialogBar(tr("Text"), QStringLiteral("textBar"), parent)
{
    m_addText = withId(new QPushButton(TessmarkIcons::addText(), tr("Add Text"), this), AddTextId);
    m_addText->setIconSize(QSize(20, 20));
    m_text = withId(new CTextEdit(this), TextId);
    grid()->addWidget(m_addText, 0, 0, Qt::AlignLeft);
    grid()->addWidget(m_text, 1, 0);
}

void CTextBar::setFieldEnabled(bool enable)
{
    enableAndEmpty(m_text, enable);
}

void CTextBar::setAddEnabled(bool enable)
{
    m_addText->setEnabled(enable);
}
