#pragma once

#include "lazythumbnail.h"

#include <QTableWidgetItem>

// A table cell that shows a template's thumbnail before its text, made when
// the cell is first painted.
class CThumbnailTableItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;

    void setThumbnail(const LazyThumbnail &thumbnail) { m_thumbnail = thumbnail; }
    QVariant data(int role) const override
    {
        return role == Qt::DecorationRole && m_thumbnail.isSet() ? m_thumbnail.decoration()
                                                                 : QTableWidgetItem::data(role);
    }

private:
    LazyThumbnail m_thumbnail;
};
