/*
 * Builds the logo dock bar. An add button and an open-image button share the first row, with a
 * read-only file-name field across both columns below them.
 */
#include "clogobar.h"

#include "tessmarkicons.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

CLogoBar::CLogoBar(QWidget *parent)
    : CDialogBar(tr("Logo"), QStringLiteral("logoBar"), parent)
{
    m_addLogo = withId(new QPushButton(TessmarkIcons::addLogo(), tr("Add Logo"), this), AddLogoId);
    m_addLogo->setIconSize(QSize(20, 20));
    m_openImage = withId(new QPushButton(tr("Open image file"), this), OpenImageId);
    m_file = withId(new QLineEdit(this), FileId);
    m_file->setReadOnly(true);
    grid()->addWidget(m_addLogo, 0, 0, Qt::AlignLeft);
    grid()->addWidget(m_openImage, 0, 1, Qt::AlignRight);
    grid()->addWidget(m_file, 1, 0, 1, 2);
}

// Turning off empties the file field and disables open-image. The add button is switched on its
// own by setAddEnabled.
void CLogoBar::setFieldsEnabled(bool enable)
{
    enableAndEmpty(m_file, enable);
    m_openImage->setEnabled(enable);
}

void CLogoBar::setAddEnabled(bool enable)
{
    m_addLogo->setEnabled(enable);
}
