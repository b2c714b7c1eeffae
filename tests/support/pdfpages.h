#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

// Reads back what a PDF writer made: the first page's size, and its pixels
// drawn by poppler's pdftoppm (installed by scripts/install-deps.sh).
namespace pdfpages {

// The first page's MediaBox in points (1/72 inch); empty when there is none.
QSizeF mediaBox(const QByteArray &pdf);
// The first page drawn at dpi; null, with the reason in error, when
// pdftoppm is missing or failed.
QImage rasterise(const QString &pdfPath, int dpi, QString &error);

} // namespace pdfpages
