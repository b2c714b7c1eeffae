#include "lazythumbnail.h"

LazyThumbnail::LazyThumbnail(TemplateThumbnails &thumbnails, TemplateThumbnails::Source source)
    : m_thumbnails(&thumbnails)
    , m_source(std::move(source))
{ }

QVariant LazyThumbnail::decoration() const
{
    if (!m_thumbnails)
        return {};
    if (m_icon.isNull())
        m_icon = TemplateThumbnails::icon(m_thumbnails->thumbnail(m_source));
    return m_icon;
}
