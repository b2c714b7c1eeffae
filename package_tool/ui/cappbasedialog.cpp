/*
 * Makes OnInitDialog run only once, on the first call of initialize, exec or show, so callers can
 * set values after construction and before set-up.
 */
#include "cappbasedialog.h"

CAppBaseDialog::CAppBaseDialog(QWidget *parent)
    : QDialog(parent)
{ }

void CAppBaseDialog::initialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    OnInitDialog();
}

int CAppBaseDialog::exec()
{
    initialize();
    return QDialog::exec();
}

void CAppBaseDialog::showEvent(QShowEvent *event)
{
    initialize();
    QDialog::showEvent(event);
}
