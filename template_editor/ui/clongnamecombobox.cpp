/*
 * Widens a combo box's drop-down list each time it opens, to the width its longest item needs as
 * measured in the list view's font.
 */
#include "clongnamecombobox.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

CLongNameComboBox::CLongNameComboBox(QWidget *parent)
    : QComboBox(parent)
{ }

int CLongNameComboBox::requiredListWidth() const
{
    const QFontMetrics metrics(view()->font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest
            = std::max(widest, metrics.horizontalAdvance(itemText(i)) + metrics.averageCharWidth());
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return widest + scrollBar + 2 * edge;
}

void CLongNameComboBox::showPopup()
{
    // The list is never narrower than the box; only a wider need changes it.
    const int needed = requiredListWidth();
    // A minimum of 0 drops any width set at an earlier opening, so items that fit in the box leave
    // the list at the box's width.
    view()->setMinimumWidth(needed > width() ? needed : 0);
    QComboBox::showPopup();
}
