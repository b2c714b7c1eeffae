#pragma once

#include <QCache>
#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

// The thumbnails the package tool's lists show beside the template names, at the
// size they are shown. A custom template shows the bitmap its editor saved beside
// the template file; a pre-installed template, which has no file here, a tile
// drawn with its name; a bitmap that is missing or cannot be read, a neutral tile.
//
// Each bitmap is read and scaled once and read again only when its modification
// time or size changes, so filling a list again costs one status query per row.
class TemplateThumbnails
{
public:
    // 160 x 120 scaled by 0.4: the layout can still be told apart at a glance.
    static constexpr QSize kShownSize { 64, 48 };
    // A thumbnail file is 57 658 bytes; anything far larger is not read at all.
    static constexpr qint64 kMaxBitmapBytes = 4 * 1024 * 1024;
    // Scaled bitmaps kept (12 KB each at the shown size); the ones used least
    // recently are dropped beyond this and read again when shown again.
    static constexpr int kCachedBitmaps = 1000;

    explicit TemplateThumbnails(QSize shownSize = kShownSize, int cachedBitmaps = kCachedBitmaps);

    // What a list row shows: a pre-installed template's tile by its display
    // name, or a custom template's thumbnail by its ".ini" file (the neutral
    // tile when there is no file).
    struct Source
    {
        bool preInstalled = false;
        QString nameOrPath;
    };

    QSize shownSize() const { return m_size; }
    QImage thumbnail(const Source &source);
    // templatePath: the template's ".ini" file; its thumbnail lies beside it.
    QImage customThumbnail(const QString &templatePath);
    // displayName: the name as the lists show it.
    QImage preInstalledTile(const QString &displayName);
    QImage neutralTile() const { return m_neutral; }

    // A thumbnail as a list shows it: the same picture in a selected row, not
    // tinted with the selection colour, so the layout stays recognisable.
    static QIcon icon(const QImage &thumbnail);

private:
    struct CachedFile
    {
        QDateTime modified;
        qint64 size = 0;
        QImage image;
    };

    QImage readScaled(const QString &bitmapPath, qint64 fileSize) const;
    QImage blankTile(const QColor &fill) const;

    QSize m_size;
    QImage m_neutral;
    QCache<QString, CachedFile> m_files; // by bitmap path
    QHash<QString, QImage> m_tiles; // by display name
};
