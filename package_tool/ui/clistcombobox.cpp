/*
 * Keeps the per-row drop-down hidden except while it is in use: closing its list hides it, and
 * losing focus hides it unless the list is still open.
 */
#include "clistcombobox.h"

#include <QAbstractItemView>

CListComboBox::CListComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void CListComboBox::hidePopup()
{
    QComboBox::hidePopup();
    hide();
}

void CListComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (!view()->isVisible())
        hide();
}
