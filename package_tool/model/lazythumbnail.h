#pragma once

#include "templatethumbnails.h"

#include <QIcon>
#include <QVariant>

// The thumbnail of one list row, read through the cache only when the row is
// first painted and kept from then on: opening a long list reads the bitmaps
// of the rows in view, not of every row.
class LazyThumbnail
{
public:
    LazyThumbnail() = default; // no thumbnail
    LazyThumbnail(TemplateThumbnails &thumbnails, TemplateThumbnails::Source source);

    bool isSet() const { return m_thumbnails != nullptr; }
    // The row's icon; invalid without a thumbnail.
    QVariant decoration() const;

private:
    TemplateThumbnails *m_thumbnails = nullptr; // the program's cache, which outlives every list
    TemplateThumbnails::Source m_source;
    mutable QIcon m_icon;
};
