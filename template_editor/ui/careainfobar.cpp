#include "careainfobar.h"

#include "climitededit.h"
#include "tessmarkicons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

CAreaInfoBar::CAreaInfoBar(QWidget *parent)
    : CDialogBar(tr("Area"), QStringLiteral("areaBar"), parent)
{
    QGridLayout *layout = grid();
    const QString names[kFieldCount] = { tr("x"), tr("y"), tr("w"), tr("h") };
    const int digitWidth = fontMetrics().horizontalAdvance(u'0');
    for (int f = 0; f < kFieldCount; ++f) {
        m_edits[f] = withId(new CLimitedEdit(this), kEditIds[f]);
        m_edits[f]->setFixedWidth(digitWidth * 8);
        m_outer[f] = withId(new QLabel(this), kOuterIds[f]);
        m_outer[f]->setMinimumWidth(digitWidth * 7);
        m_outer[f]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(new QLabel(names[f], this), f, 0);
        layout->addWidget(m_edits[f], f, 1);
        layout->addWidget(m_outer[f], f, 2);
    }
    m_rotation = withId(new QComboBox(this), RotateId);
    for (const char *angle : { "0", "90", "180", "270" })
        m_rotation->addItem(QString::fromLatin1(angle));
    m_delete
        = withId(new QPushButton(TessmarkIcons::deleteArea(), tr("Delete Area"), this), DeleteId);
    m_delete->setIconSize(QSize(20, 20));

    layout->addWidget(new QLabel(tr("Rotate"), this), kFieldCount, 0);
    layout->addWidget(m_rotation, kFieldCount, 1);
    layout->addWidget(m_delete, kFieldCount + 1, 0, 1, 3);
    layout->setColumnStretch(2, 1);
}
