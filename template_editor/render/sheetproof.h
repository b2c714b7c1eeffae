#pragma once

#include "atomicwrite.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

class CSheet;
class QPainter;

// A sheet drawn as it prints, for checking on paper or on screen: the paper's
// pixels at the printer's resolution (or a lower one), without the editor's
// frames and selection, the ID-photo guides only when asked for. Drawn from a
// copy of the sheet's content, so the sheet, its view mapping and its
// document stay exactly as they were.
class SheetProof
{
public:
    enum class Format { Png, Pdf };

    // The format a file name asks for by its extension, in any case; none for
    // anything else.
    static std::optional<Format> formatOf(const QString &path);

    // dpi between 1 and printerDpi; the image is the paper scaled by
    // dpi / printerDpi and records dpi as its resolution.
    SheetProof(const CSheet &sheet, int printerDpi, int dpi, bool guides);
    SheetProof(const CSheet &sheet, int printerDpi, bool guides)
        : SheetProof(sheet, printerDpi, printerDpi, guides)
    { }

    const QImage &image() const { return m_image; }
    int dpi() const { return m_dpi; }

    // The file's bytes: a PNG of the image, or a one-page PDF whose page has
    // the paper's physical size. Empty when encoding failed.
    QByteArray encode(Format format, const QString &creator) const;
    // Writes the file whole or not at all.
    AtomicWrite::Result write(const QString &path, Format format, const QString &creator) const;

    // Where the sheet goes on a page of a device with deviceDpi pixels per
    // inch: at its true physical size centred on the paper, or, with fit,
    // as large as the printable area allows (keeping its shape) centred there.
    QRectF placeOnPage(
        const QRectF &paper, const QRectF &printable, double deviceDpi, bool fit) const;
    // Draws the image into placeOnPage's rectangle.
    void paintOnPage(QPainter &painter, const QRectF &paper, const QRectF &printable,
        double deviceDpi, bool fit) const;

private:
    QImage m_image;
    int m_dpi = 0;
};
