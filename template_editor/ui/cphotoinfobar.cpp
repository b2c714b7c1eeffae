#include "cphotoinfobar.h"

#include "climitededit.h"
#include "tessmarkicons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

CPhotoInfoBar::CPhotoInfoBar(QWidget *parent)
    : CDialogBar(tr("Photo"), QStringLiteral("photoBar"), parent)
{
    m_addPassport
        = withId(new QPushButton(TessmarkIcons::addPassportPhoto(), tr("Add Passport Photo"), this),
            AddPassportId);
    m_addFreeSize = withId(
        new QPushButton(TessmarkIcons::addFreeSizePhoto(), tr("Add Free Size Photo"), this),
        AddFreeSizeId);
    m_addFreeSize->setCheckable(true);
    for (QPushButton *button : { m_addPassport, m_addFreeSize }) {
        button->setIconSize(QSize(20, 20));
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 6px;"));
    }
    m_portrait = withId(new QRadioButton(tr("Portrait"), this), PortraitId);
    m_idPhoto = withId(new QRadioButton(tr("ID Photo"), this), IdPhotoId);
    m_headLine = withId(new CLimitedEdit(this), HeadLineId);
    m_faceSize = withId(new CLimitedEdit(this), FaceSizeId);
    m_group = withId(new CLimitedEdit(this), GroupId);
    m_group->setMaxLength(kMaxGroupLength); // mode 0: letters and digits
    const int fieldWidth = fontMetrics().horizontalAdvance(u'0') * 8;
    for (CLimitedEdit *edit : { m_headLine, m_faceSize, m_group })
        edit->setFixedWidth(fieldWidth);

    auto *types = new QHBoxLayout;
    types->addWidget(m_portrait);
    types->addWidget(m_idPhoto);
    types->addStretch(1);

    QGridLayout *layout = grid();
    layout->addWidget(m_addPassport, 0, 0, 1, 3);
    layout->addWidget(m_addFreeSize, 1, 0, 1, 3);
    layout->addLayout(types, 2, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Head line"), this), 3, 0);
    layout->addWidget(m_headLine, 3, 1);
    layout->addWidget(new QLabel(tr("Face size"), this), 4, 0);
    layout->addWidget(m_faceSize, 4, 1);
    layout->addWidget(new QLabel(tr("Group"), this), 5, 0);
    layout->addWidget(m_group, 5, 1);
    layout->setColumnStretch(2, 1);
}
