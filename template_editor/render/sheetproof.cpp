#include "sheetproof.h"

#include "csheet.h"
#include "sheetpainter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr double kInchesPerMetre = 39.3700787;

} // namespace

std::optional<SheetProof::Format> SheetProof::formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    return std::nullopt;
}

SheetProof::SheetProof(const CSheet &sheet, int printerDpi, int dpi, bool guides)
    : m_dpi(std::clamp(dpi, 1, std::max(1, printerDpi)))
{
    // A sheet of its own at the proof's scale: the editor's sheet keeps its
    // view mapping and selection, which the painter would otherwise show.
    const double scale = double(m_dpi) / std::max(1, printerDpi);
    CSheet proof;
    proof.setPaperSize(sheet.paperSize());
    proof.setSafeRect(sheet.safeRect());
    proof.setScale(scale);
    proof.setContent(sheet.content());
    proof.deselectAll();

    const QSize paper = sheet.paperSize();
    const QSize size(qRound(paper.width() * scale), qRound(paper.height() * scale));
    if (size.isEmpty())
        return;
    m_image = QImage(size, QImage::Format_RGB32);
    // Text sizes follow the device's resolution, as on the printer.
    m_image.setDotsPerMeterX(qRound(m_dpi * kInchesPerMetre));
    m_image.setDotsPerMeterY(qRound(m_dpi * kInchesPerMetre));
    QPainter painter(&m_image);
    SheetPainter::Options options;
    options.trackerFrames = false;
    options.guidesOnEveryIdPhoto = guides;
    SheetPainter(options).paint(painter, proof, size);
}

QByteArray SheetProof::encode(Format format, const QString &creator) const
{
    if (m_image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == Format::Png)
        return m_image.save(&buffer, "PNG") ? bytes : QByteArray();

    QPdfWriter writer(&buffer);
    writer.setCreator(creator);
    writer.setResolution(m_dpi);
    // The page has the paper's physical size: its pixels at the proof's resolution.
    writer.setPageSize(
        QPageSize(QSizeF(double(m_image.width()) / m_dpi, double(m_image.height()) / m_dpi),
            QPageSize::Inch, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    // Otherwise the PDF holds the sheet as a JPEG, blurring thin lines and colours.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRect(QPoint(0, 0), m_image.size()), m_image);
    return painter.end() ? bytes : QByteArray();
}

AtomicWrite::Result SheetProof::write(
    const QString &path, Format format, const QString &creator) const
{
    const QByteArray bytes = encode(format, creator);
    if (bytes.isEmpty())
        return AtomicWrite::Result::NotWritten;
    return AtomicWrite::write(path, bytes);
}

QRectF SheetProof::placeOnPage(
    const QRectF &paper, const QRectF &printable, double deviceDpi, bool fit) const
{
    if (m_image.isNull() || m_dpi <= 0)
        return {};
    QSizeF size = QSizeF(m_image.size()) * (deviceDpi / m_dpi);
    const QRectF around = fit ? printable : paper;
    if (fit)
        size.scale(printable.size(), Qt::KeepAspectRatio);
    QRectF placed(QPointF(0, 0), size);
    placed.moveCenter(around.center());
    return placed;
}

void SheetProof::paintOnPage(QPainter &painter, const QRectF &paper, const QRectF &printable,
    double deviceDpi, bool fit) const
{
    const QRectF target = placeOnPage(paper, printable, deviceDpi, fit);
    if (target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // Pixels are only smoothed where they shrink, so edges stay sharp otherwise.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, target.width() < m_image.width());
    painter.drawImage(target, m_image);
    painter.restore();
}
