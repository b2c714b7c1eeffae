#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

// A 24-bit bitmap and its file: the template's thumbnail, written by the
// template editor and shown by the package tool. The file is a Windows bitmap
// whose 40-byte information header is followed by 4 zero bytes and whose rows
// run bottom-up as blue, green, red without row padding.
class CDib
{
public:
    static inline const QString kFileExtension = QStringLiteral("bmp");
    static constexpr int kThumbnailWidth = 160;
    static constexpr int kThumbnailHeight = 120;
    static constexpr int kBitsPerPixel = 24;
    static constexpr int kBytesPerPixel = 3;
    static constexpr int kFileHeaderSize = 14;
    static constexpr int kInfoHeaderSize = 40;
    // The information header and the 4 zero bytes written after it.
    static constexpr int kHeaderBlockSize = kInfoHeaderSize + 4;
    static constexpr int kPixelOffset = kFileHeaderSize + kHeaderBlockSize;
    // 57 658 bytes: the size every thumbnail file has.
    static constexpr qint64 kThumbnailFileSize
        = kPixelOffset + qint64(kThumbnailWidth) * kBytesPerPixel * kThumbnailHeight;

    // The thumbnail beside a template file: the path with the text after its
    // last "." replaced by "bmp".
    static QString thumbnailPath(const QString &templatePath);

    CDib();
    virtual ~CDib();

    // A black width x height bitmap; false (and no bitmap) for a size that is
    // not positive or cannot be held.
    virtual bool Create(int width, int height);
    // Drops the bitmap; the pixel byte count becomes 0.
    virtual void Clear();

    // The bitmap to draw on or show (rows top-down, Format_BGR888), or null
    // while none is held.
    QImage *GetBitmap();
    const QImage *GetBitmap() const;

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    // Width x 3 x height: the pixel bytes of the file.
    qint64 pixelByteCount() const { return m_pixelByteCount; }

    // Writes the file atomically; false without a bitmap or when the file
    // cannot be written (the previous file then stays as it was).
    bool Save(const QString &path) const;
    // Clears, then reads the file; false when it cannot be opened, is not a
    // 24-bit uncompressed bitmap, or is shorter than its header promises.
    bool Load(const QString &path);

    // The file's bytes; empty without a bitmap.
    QByteArray toBytes() const;
    // Load on bytes already in memory.
    bool loadFromBytes(const QByteArray &bytes);

private:
    bool load(QIODevice &device);

    QImage m_image;
    qint64 m_pixelByteCount = 0;
};
