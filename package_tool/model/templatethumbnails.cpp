/*
 * Produces the thumbnail images the lists show, all at one fixed size. A custom template's bitmap
 * is read, scaled and kept in a bounded cache that is checked against the file's time and size. A
 * pre-installed template gets a tile with its name, drawn once and kept by that name. Anything
 * unreadable gets the neutral tile made at construction, and icon turns any of these images into a
 * list icon.
 */
#include "templatethumbnails.h"

#include "cdib.h"

#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

const QColor kNeutralFill(224, 224, 224);
const QColor kPaperFill(Qt::white);
const QColor kFrame(160, 160, 160);
const QColor kNameColor(64, 64, 64);

} // namespace

// m_neutral is built by blankTile, which reads m_size, so m_size must stay declared before
// m_neutral in the header.
TemplateThumbnails::TemplateThumbnails(QSize shownSize, int cachedBitmaps)
    : m_size(shownSize)
    , m_neutral(blankTile(kNeutralFill))
    , m_files(cachedBitmaps)
{ }

QImage TemplateThumbnails::blankTile(const QColor &fill) const
{
    QImage tile(m_size, QImage::Format_RGB32);
    tile.fill(fill);
    QPainter painter(&tile);
    painter.setPen(kFrame);
    // The rectangle is shrunk by one pixel so the frame's right and bottom edges fall inside the
    // image.
    painter.drawRect(tile.rect().adjusted(0, 0, -1, -1));
    return tile;
}

QImage TemplateThumbnails::thumbnail(const Source &source)
{
    if (source.preInstalled)
        return preInstalledTile(source.nameOrPath);
    return source.nameOrPath.isEmpty() ? m_neutral : customThumbnail(source.nameOrPath);
}

QImage TemplateThumbnails::customThumbnail(const QString &templatePath)
{
    const QString bitmapPath = CDib::thumbnailPath(templatePath);
    const QFileInfo info(bitmapPath);
    if (!info.isFile()) {
        // Drops any stale entry, so the image of a deleted bitmap is not kept.
        m_files.remove(bitmapPath);
        return m_neutral;
    }
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    const CachedFile *cached = m_files.object(bitmapPath);
    if (cached && cached->modified == modified && cached->size == size)
        return cached->image;
    const QImage image = readScaled(bitmapPath, size);
    // QCache takes ownership of the entry and counts it at cost 1, so its limit is a number of
    // bitmaps.
    m_files.insert(bitmapPath, new CachedFile { modified, size, image });
    return image;
}

QImage TemplateThumbnails::readScaled(const QString &bitmapPath, qint64 fileSize) const
{
    CDib dib;
    // The size is tested before loading, so an oversized file is never read.
    if (fileSize > kMaxBitmapBytes || !dib.Load(bitmapPath))
        return m_neutral;
    // Converted first: the smooth scaling is fastest on 32-bit pixels.
    return dib.GetBitmap()
        ->convertToFormat(QImage::Format_RGB32)
        .scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage TemplateThumbnails::preInstalledTile(const QString &displayName)
{
    const auto cached = m_tiles.constFind(displayName);
    if (cached != m_tiles.cend())
        return *cached;
    // A sheet of paper with the template's name: the printer holds the layout
    // itself, so there is no picture of it to show.
    QImage tile = blankTile(kPaperFill);
    QPainter painter(&tile);
    QFont font(QStringLiteral("Arial"));
    // A fifth of the tile height, but at least 8 pixels: a height of 48 gives 9.
    font.setPixelSize(qMax(8, m_size.height() / 5));
    painter.setFont(font);
    painter.setPen(kNameColor);
    painter.drawText(
        tile.rect().adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, displayName);
    painter.end();
    m_tiles.insert(displayName, tile);
    return tile;
}

QIcon TemplateThumbnails::icon(const QImage &thumbnail)
{
    const QPixmap pixmap = QPixmap::fromImage(thumbnail);
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}
