/*
 * Joins the text and the key in its native form with a tab between them.
 */
#include "menuitemtext.h"

QString menuItemText(const QString &text, const QKeySequence &key)
{
    return text + u'\t' + key.toString(QKeySequence::NativeText);
}
