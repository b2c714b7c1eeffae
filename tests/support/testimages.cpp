/*
 * Builds pictures in memory and encodes them to image-file bytes through a QBuffer.
 */
#include "testimages.h"

#include <QBuffer>
#include <QColor>
#include <QImageWriter>

namespace testimages {

QImage picture(int width, int height, QImage::Format format)
{
    // Every format is converted from the same RGB888 fill, so every test picture starts from one
    // colour.
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(30, 90, 200));
    return image.convertToFormat(format);
}

QByteArray encode(const QImage &image, const char *format, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    // The result of write is not checked: the caller gets whatever the writer put in the buffer.
    writer.write(image);
    return bytes;
}

} // namespace testimages
