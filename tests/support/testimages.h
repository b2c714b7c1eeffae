#pragma once

#include <QByteArray>
#include <QImage>

// Pictures made in memory for the logo tests.
namespace testimages {

// A plain blue picture, converted to `format` (grey, indexed, mono...).
QImage picture(int width, int height, QImage::Format format = QImage::Format_RGB888);
// The bytes of `image` in an image file format ("JPEG", "PNG", "BMP").
QByteArray encode(const QImage &image, const char *format, bool progressive = false);

} // namespace testimages
