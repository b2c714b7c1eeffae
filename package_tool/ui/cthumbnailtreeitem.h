#pragma once

#include "lazythumbnail.h"

#include <QTreeWidgetItem>

// A list row that shows a template's thumbnail before its name, made when the
// row is first painted.
class CThumbnailTreeItem : public QTreeWidgetItem
{
public:
    CThumbnailTreeItem(QTreeWidget *list, const QString &name, const LazyThumbnail &thumbnail)
        : QTreeWidgetItem(list, { name })
        , m_thumbnail(thumbnail)
    { }

    QVariant data(int column, int role) const override
    {
        return column == 0 && role == Qt::DecorationRole && m_thumbnail.isSet()
            ? m_thumbnail.decoration()
            : QTreeWidgetItem::data(column, role);
    }

private:
    LazyThumbnail m_thumbnail;
};
