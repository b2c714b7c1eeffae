#include "cdialogbar.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

CDialogBar::CDialogBar(const QString &title, const QString &objectName, QWidget *parent)
    : QDockWidget(title, parent)
{
    setObjectName(objectName);
    // Without the closable feature a floating bar's small frame has no close button.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto *contents = new QWidget(this);
    auto *column = new QVBoxLayout(contents);
    column->setContentsMargins(6, 4, 6, 6);
    m_grid = new QGridLayout;
    column->addLayout(m_grid);
    // A bar taller than its controls keeps them together at its top.
    column->addStretch(1);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(4);
    setWidget(contents);
}

void CDialogBar::enableAndEmpty(QLineEdit *edit, bool enable)
{
    if (!enable)
        edit->clear();
    edit->setEnabled(enable);
}

void CDialogBar::uncheck(QRadioButton *button)
{
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}
