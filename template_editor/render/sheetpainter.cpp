/*
 * Paints one view of a sheet in a fixed order: background, paper and safe area first, trim marks
 * next, then photos, logos, editable texts and file-info texts, so each later kind lies over the
 * earlier ones. Area rectangles are used as view pixels directly, while the safe rectangle and
 * lengths are scaled by the sheet's scale and shifted by its origin. Two caches live in the
 * painter across paints: one silhouette bitmap keyed by photo type, face size, rotation and
 * colour, and the fitted point sizes of editable texts.
 */
#include "sheetpainter.h"

#include "csheet.h"
#include "facesilhouette.h"
#include "logofit.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>

namespace {

// Adds a half and truncates, so 2.5 gives 3; for negative values it rounds toward zero after the
// shift, so -1.7 gives -1.
int rounded(double value)
{
    return static_cast<int>(value + 0.5);
}

// A silhouette box larger than this many pixels (a face far larger than any
// screen) is drawn straight onto the device instead of being kept as a bitmap.
constexpr qint64 kMaxSilhouettePixels = 4096 * 4096;

// Normalizing first keeps width and height non-negative when left exceeds right; QRect's right()
// then equals left + Width() - 1.
QRect toQRect(CRect r)
{
    r.NormalizeRect();
    return QRect(r.left, r.top, r.Width(), r.Height());
}

QColor toQColor(const CColor &color)
{
    return QColor(color.GetRed(), color.GetGreen(), color.GetBlue());
}

// At least 1, so the point-size formulas below never divide by zero; 96 when the painter has no
// device.
int dpiX(const QPainter &painter)
{
    return painter.device() ? std::max(1, painter.device()->logicalDpiX()) : 96;
}

int dpiY(const QPainter &painter)
{
    return painter.device() ? std::max(1, painter.device()->logicalDpiY()) : 96;
}

// Turns the painter so that r is drawn as the printed area: (0, 0) at the
// printed top-left corner, x along the printed top edge. The printed size.
QSize enterPrintedFrame(QPainter &painter, const QRect &r, int rotation)
{
    // Only 1, 2 and 3 turn; any other value draws unturned. For r 100 x 40 at (10, 20) with
    // rotation 1, the origin moves to (110, 20), x runs down the right edge, and the printed size
    // is 40 x 100.
    const int right = r.left() + r.width();
    const int bottom = r.top() + r.height();
    switch (rotation) {
    case 1:
        painter.translate(right, r.top());
        painter.rotate(90);
        return r.size().transposed();
    case 2:
        painter.translate(right, bottom);
        painter.rotate(180);
        return r.size();
    case 3:
        painter.translate(r.left(), bottom);
        painter.rotate(270);
        return r.size().transposed();
    default:
        painter.translate(r.left(), r.top());
        return r.size();
    }
}

// The font of a point size: height -(points x vertical pixels per inch / 72).
QFont fontOfPoints(int points, int verticalDpi)
{
    // For example, 12 points at 96 dpi give a 16-pixel font; never below 1 pixel.
    QFont font(SheetPainter::kFontFamily);
    font.setPixelSize(std::max(1, rounded(points * verticalDpi / 72.0)));
    return font;
}

// Start point sizes of a text area's caption: from the height across the text
// and from the width per character along it.
struct TextSizes
{
    int fromAcross = 0;
    int fromAlong = 0;
};

// On a quarter turn the text runs along the height, so height and width swap and the vertical dpi
// is used. For r 200 x 50, rotation 0, 10 characters, 96 dpi: across gives 50 x 72 / 96 = 37 and
// along gives (200 / 10) x 72 / 96 = 15, all in integer division.
TextSizes textSizes(const QRect &r, int rotation, int length, const QPainter &painter)
{
    const bool quarter = CObjectArea::IsQuarterTurn(rotation);
    const int along = quarter ? r.height() : r.width();
    const int across = quarter ? r.width() : r.height();
    const int dpi = quarter ? dpiY(painter) : dpiX(painter);
    return { across * 72 / dpi, (along / std::max(1, length)) * 72 / dpi };
}

// Fits only when both the text's advance fits along and one line's height fits across, measured
// with the device's own font metrics.
bool textFits(const QFont &font, const QString &text, const QRect &r, int rotation,
    const QPaintDevice *device)
{
    const QFontMetrics metrics(font, device);
    const bool quarter = CObjectArea::IsQuarterTurn(rotation);
    const int along = quarter ? r.height() : r.width();
    const int across = quarter ? r.width() : r.height();
    return metrics.horizontalAdvance(text) <= along && metrics.height() <= across;
}

// Black text, top-centre aligned at the middle of r moved back by half the
// text height, turned with the area and clipped to it.
void drawAreaText(QPainter &painter, const QRect &r, int rotation, const QString &text, int points)
{
    // A zero size, as a tiny area gives, draws nothing.
    if (points <= 0)
        return;
    const QFont font = fontOfPoints(points, dpiY(painter));
    painter.save();
    // The clip is set before the frame is turned, so it stays the area's rectangle in view pixels;
    // save and restore hand the caller back its clip and transform.
    painter.setClipRect(r, Qt::IntersectClip);
    const QSize printed = enterPrintedFrame(painter, r, rotation);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font, painter.device());
    const int top = printed.height() / 2 - metrics.height() / 2;
    painter.drawText(QRect(0, top, printed.width(), metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
    painter.restore();
}

// Fills outer except where it meets inner.
void fillRing(QPainter &painter, const QRect &outer, const QRect &inner, const QColor &colour)
{
    // Four strips that never overlap: full-width rows above and below the hole, and the hole's
    // rows left and right of it, using QRect's inclusive right and bottom. Outer (0, 0, 100, 100)
    // with inner (10, 20, 30, 40) gives strips of 2000, 4000, 400 and 2400 pixels, 10000 minus the
    // 1200 of the hole.
    const QRect hole = inner.intersected(outer);
    if (hole.isEmpty()) {
        painter.fillRect(outer, colour);
        return;
    }
    painter.fillRect(
        QRect(outer.left(), outer.top(), outer.width(), hole.top() - outer.top()), colour);
    painter.fillRect(
        QRect(outer.left(), hole.bottom() + 1, outer.width(), outer.bottom() - hole.bottom()),
        colour);
    painter.fillRect(
        QRect(outer.left(), hole.top(), hole.left() - outer.left(), hole.height()), colour);
    painter.fillRect(
        QRect(hole.right() + 1, hole.top(), outer.right() - hole.right(), hole.height()), colour);
}

} // namespace

void SheetPainter::paint(QPainter &painter, const CSheet &sheet, QSize client)
{
    const QRect clientRect(QPoint(0, 0), client);
    // With antialiasing off, fills and one-pixel lines fall on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double s = sheet.scale();
    const QPoint origin = sheet.origin();
    const QRect paper = toQRect(sheet.paperInView()).intersected(clientRect);
    const CRect safe = sheet.safeRect();
    // The safe rectangle is in sheet units: each edge is scaled and truncated, not rounded, then
    // shifted by the origin; left 105 at scale 0.5 with origin x 20 gives x 72.
    const QRect safeInView = QRect(origin.x() + static_cast<int>(safe.left * s),
        origin.y() + static_cast<int>(safe.top * s), static_cast<int>(safe.Width() * s),
        static_cast<int>(safe.Height() * s))
                                 .intersected(clientRect);
    // Background, paper and safe area, each pixel filled once; the safe area
    // is left out under the photos, which fill their whole rectangles.
    fillRing(painter, clientRect, paper, kBackgroundColor);
    fillRing(painter, paper, safeInView, kPaperColor);
    // Subtracting each photo rectangle leaves a region whose rectangles do not overlap, so no safe
    // pixel is filled twice.
    QRegion safeShown(safeInView);
    for (const auto &photo : sheet.imageAreas())
        safeShown -= toQRect(photo->m_rect);
    for (const QRect &part : safeShown)
        painter.fillRect(part, kSafeColor);

    // An area whose rectangle is empty or lies wholly outside the client is skipped.
    const auto visible = [&clientRect](const CObjectArea &area) {
        return toQRect(area.m_rect).intersects(clientRect);
    };
    // Drawn before the photos, so the parts of a mark inside a photo's rectangle are painted over
    // by that photo's fill.
    if (sheet.trimMark() && !sheet.imageAreas().empty())
        drawTrimMarks(painter, sheet, paper, clientRect);
    // Each list from its last area, so the current area of a kind lies on top.
    const auto &photos = sheet.imageAreas();
    for (auto it = photos.rbegin(); it != photos.rend(); ++it) {
        if (visible(**it))
            drawPhoto(painter, sheet, **it);
    }
    const auto &logos = sheet.logoAreas();
    for (auto it = logos.rbegin(); it != logos.rend(); ++it) {
        if (visible(**it))
            drawLogo(painter, **it);
    }
    const auto &texts = sheet.editableTextAreas();
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        if (visible(**it))
            drawEditableText(painter, **it);
    }
    // File-info texts are drawn last, and only when the sheet says it has file info.
    if (sheet.hasFileInfo()) {
        const auto &infos = sheet.textAreas();
        for (auto it = infos.rbegin(); it != infos.rend(); ++it) {
            if (visible(**it))
                drawFileInfo(painter, **it);
        }
    }
}

void SheetPainter::drawTrimMarks(
    QPainter &painter, const CSheet &sheet, const QRect &paper, const QRect &client) const
{
    // Returning here also keeps std::clamp's lower bound at or below its upper one.
    if (paper.isEmpty())
        return;
    const double s = sheet.scale();
    // The cut margin in view pixels, rounded; each photo is pulled in by it and every mark's
    // length includes it. Margin 10 and trim length 20 at scale 0.5 give b 5 and length 15, so a
    // photo with left 100 gets a horizontal mark from x 90 to 105.
    const int b = static_cast<int>(sheet.cutMargin() * s + 0.5);
    // Line ends are worked out in 64 bits and only then clamped to the paper,
    // so no length beside a photo near the edge of int can overflow.
    const qint64 length = static_cast<qint64>(sheet.trimMarkLength() * s + 0.5) + b;
    const auto clamp = [&paper](qint64 x, qint64 y) {
        return QPoint(static_cast<int>(std::clamp<qint64>(x, paper.left(), paper.right())),
            static_cast<int>(std::clamp<qint64>(y, paper.top(), paper.bottom())));
    };
    // A mark scrolled out of the client stays out rather than being pulled
    // onto the client's edge.
    const auto line = [&](qint64 x1, qint64 y1, qint64 x2, qint64 y2) {
        // All eight marks are horizontal or vertical, so one coordinate decides whether a line
        // lies outside the client.
        const bool out = (y1 == y2 && (y1 < client.top() || y1 > client.bottom()))
            || (x1 == x2 && (x1 < client.left() || x1 > client.right()));
        if (!out)
            painter.drawLine(clamp(x1, y1), clamp(x2, y2));
    };
    painter.save();
    // Width 0 is a cosmetic pen: one pixel wide whatever the transform.
    painter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
    for (const auto &photo : sheet.imageAreas()) {
        CRect d = photo->m_rect;
        d.NormalizeRect();
        d.DeflateRect(b, b);
        line(d.left - length, d.top, d.left, d.top);
        line(d.left, d.top - length, d.left, d.top);
        line(d.right + length, d.top, d.right, d.top);
        line(d.right, d.top - length, d.right, d.top);
        line(d.right + length, d.bottom, d.right, d.bottom);
        line(d.right, d.bottom + length, d.right, d.bottom);
        line(d.left - length, d.bottom, d.left, d.bottom);
        line(d.left, d.bottom + length, d.left, d.bottom);
    }
    painter.restore();
}

const QImage &SheetPainter::silhouette(
    int photoType, int faceSize, int rotation, const QColor &background)
{
    // A hit needs all four keys equal and a drawn image; the returned reference stays valid until
    // a later call redraws the bitmap.
    if (photoType == m_silhouettePhotoType && faceSize == m_silhouetteFace
        && rotation == m_silhouetteRotation && background == m_silhouetteBackground
        && !m_silhouette.isNull())
        return m_silhouette;
    // The box is transposed for a quarter turn and filled with the background first, since the
    // whole box is later copied onto the photo.
    QSize size = FaceSilhouette::boxSize(faceSize);
    if (CObjectArea::IsQuarterTurn(rotation))
        size.transpose();
    m_silhouette = QImage(size, QImage::Format_RGB32);
    m_silhouette.fill(background);
    QPainter painter(&m_silhouette);
    FaceSilhouette::draw(painter, QRect(QPoint(0, 0), size), 0, faceSize, rotation, background);
    painter.end();
    m_silhouettePhotoType = photoType;
    m_silhouetteFace = faceSize;
    m_silhouetteRotation = rotation;
    m_silhouetteBackground = background;
    ++m_silhouetteRedraws;
    return m_silhouette;
}

void SheetPainter::drawPhoto(QPainter &painter, const CSheet &sheet, const CImageArea &area)
{
    const double s = sheet.scale();
    const QRect outer = toQRect(area.m_rect);
    const QColor empty = toQColor(area.GetEmptyColor());
    // The boundary in view pixels, rounded; r is the photo's inner rectangle within it.
    const int b = static_cast<int>(area.GetBoundary() * s + 0.5);
    const QRect r = outer.adjusted(b, b, -b, -b);
    const int rotation = area.GetRotation() & 3;
    const bool idPhoto = area.GetPhotoType() == CImageArea::kIdPhoto;
    int h = 0;
    int f = 0;
    if (idPhoto) {
        h = static_cast<int>(s * area.GetHeadLine() + 0.5);
        f = static_cast<int>(s * area.GetFaceSize() + 0.5);
    } else {
        // Without ID-photo measures the figure follows the shorter side: k 80 gives a head line at
        // 10 and a face size of 30.
        const int k = std::min(r.width(), r.height());
        h = static_cast<int>(k / 8.0 + 0.5);
        f = static_cast<int>(3 * k / 8.0 + 0.5);
    }
    // The silhouette box is copied with its background, so the empty colour
    // is filled only around it.
    const QRect box
        = f >= 1 && !r.isEmpty() ? FaceSilhouette::boxRect(r, h, f, rotation, !idPhoto) : QRect();
    // The box may reach past r, so only its part inside r is shown.
    const QRect figureRect = box.intersected(r);
    fillRing(painter, outer, figureRect, empty);
    if (!r.isEmpty()) {
        if (!figureRect.isEmpty()) {
            // The product is taken in 64 bits so a huge box cannot overflow int; the source
            // rectangle is figureRect moved into the box's own coordinates.
            if (qint64(box.width()) * box.height() <= kMaxSilhouettePixels) {
                const QImage &figure = silhouette(area.GetPhotoType(), f, rotation, empty);
                painter.drawImage(figureRect, figure, figureRect.translated(-box.topLeft()));
            } else {
                painter.save();
                painter.setClipRect(figureRect, Qt::IntersectClip);
                FaceSilhouette::draw(painter, r, h, f, rotation, empty, !idPhoto);
                painter.restore();
            }
        }

        painter.save();
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Shrunk by one because a cosmetic-pen rectangle covers width + 1 by height + 1 pixels;
        // the frame's lines stay inside r.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        if (idPhoto && (area.isSelected() || m_options.guidesOnEveryIdPhoto)) {
            // Head line and chin line, one pixel beyond the photo on each side.
            painter.setPen(QPen(kGuideColor, 0, Qt::SolidLine));
            const int left = r.left();
            const int top = r.top();
            const int right = r.left() + r.width();
            const int bottom = r.top() + r.height();
            // Both distances are measured from the printed top edge, which is the right edge for
            // rotation 1; rotation 0 with r.top 50, h 10 and f 30 gives lines at y 60 and 90.
            for (const int distance : { h, h + f }) {
                switch (rotation) {
                case 1:
                    painter.drawLine(right - distance, top - 1, right - distance, bottom);
                    break;
                case 2:
                    painter.drawLine(left - 1, bottom - distance, right, bottom - distance);
                    break;
                case 3:
                    painter.drawLine(left + distance, top - 1, left + distance, bottom);
                    break;
                default:
                    painter.drawLine(left - 1, top + distance, right, top + distance);
                    break;
                }
            }
        }
        painter.restore();

        // The caption in white at the printed bottom-right corner.
        const QString caption = area.GetCaption();
        const int shorter = std::min(r.width(), r.height());
        // The point size that would fit the caption along the shorter side, truncated, then
        // quartered: shorter 200, 5 characters, 96 dpi gives 30, then 7 points.
        const int points = caption.isEmpty()
            ? 0
            : static_cast<int>(shorter * 72.0 / (caption.size() * dpiY(painter))) / 4;
        if (points > 0) {
            const QFont font = fontOfPoints(points, dpiY(painter));
            painter.save();
            painter.setClipRect(r, Qt::IntersectClip);
            const QSize printed = enterPrintedFrame(painter, r, rotation);
            painter.setFont(font);
            painter.setPen(Qt::white);
            const int advance = QFontMetrics(font, painter.device()).horizontalAdvance(caption);
            // The point is the baseline, so the text sits above the last printed row and ends one
            // pixel before the printed right edge.
            painter.drawText(QPoint(printed.width() - 1 - advance, printed.height() - 1), caption);
            painter.restore();
        }
    }
    drawTracker(painter, area);
}

void SheetPainter::drawLogo(QPainter &painter, const CLogoArea &area) const
{
    const QRect r = toQRect(area.m_rect);
    const QImage &image = area.GetBitmap();
    const int iw = area.GetImageWidth();
    const int ih = area.GetImageHeight();
    if (!r.isEmpty() && !image.isNull() && iw > 0 && ih > 0) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
        // A placeholder smaller than r on both sides keeps its pixel size and is centred; anything
        // else is fitted.
        if (area.IsPlaceholder() && iw < r.width() && ih < r.height()) {
            painter.drawImage(
                QPoint(r.left() + (r.width() - iw) / 2, r.top() + (r.height() - ih) / 2), image);
        } else {
            const int rotation = area.GetRotation() & 3;
            const QRect fitted = LogoFit::imageRect(r, iw, ih, rotation);
            const int x = fitted.left();
            const int y = fitted.top();
            const int w = fitted.width();
            const int h = fitted.height();
            const QPointF topLeft(x, y);
            const QPointF topRight(x + w, y);
            const QPointF bottomRight(x + w, y + h);
            const QPointF bottomLeft(x, y + h);
            // Where the image's top-left, top-right and bottom-left corners go.
            QPointF p0 = topLeft, p1 = topRight, p2 = bottomLeft;
            switch (rotation) {
            case 1:
                p0 = topRight, p1 = bottomRight, p2 = topLeft;
                break;
            case 2:
                p0 = bottomRight, p1 = bottomLeft, p2 = topRight;
                break;
            case 3:
                p0 = bottomLeft, p1 = topLeft, p2 = bottomRight;
                break;
            default:
                break;
            }
            const double bw = image.width();
            const double bh = image.height();
            // Maps the image's x axis onto p0 to p1 and its y axis onto p0 to p2, so pixel (bw, 0)
            // lands on p1 and (0, bh) on p2; with rotation 1 the image's top edge runs down the
            // fitted rectangle's right side.
            const QTransform map((p1.x() - p0.x()) / bw, (p1.y() - p0.y()) / bw,
                (p2.x() - p0.x()) / bh, (p2.y() - p0.y()) / bh, p0.x(), p0.y());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Combined with the painter's current transform, so the clip set above in view pixels
            // still applies.
            painter.setWorldTransform(map, true);
            painter.drawImage(QPoint(0, 0), image);
        }
        painter.restore();
    }
    drawTracker(painter, area);
}

int SheetPainter::fittedPoints(
    const QPainter &painter, const QString &caption, const QRect &r, int rotation)
{
    const bool quarter = CObjectArea::IsQuarterTurn(rotation);
    // The size is keyed in the text's own direction, so the same caption in 100 x 40 unturned and
    // 40 x 100 turned shares one entry.
    const FitKey key { caption, quarter ? r.size().transposed() : r.size(), dpiX(painter),
        dpiY(painter) };
    const auto known = m_fittedPoints.constFind(key);
    if (known != m_fittedPoints.constEnd())
        return *known;
    const TextSizes sizes = textSizes(r, rotation, int(caption.size()), painter);
    // Starts from the larger estimate, so the loop below only ever shrinks; 1 is kept even when it
    // still does not fit.
    int points = std::max(sizes.fromAcross, sizes.fromAlong);
    // Shrunk a point at a time until the text fits the area, down to 1.
    while (points > 1
        && !textFits(fontOfPoints(points, dpiY(painter)), caption, r, rotation, painter.device()))
        --points;
    // At the limit the whole cache is dropped, not one entry.
    if (m_fittedPoints.size() >= kFittedPointsKept)
        m_fittedPoints.clear();
    m_fittedPoints.insert(key, points);
    return points;
}

void SheetPainter::drawEditableText(QPainter &painter, const CEditableTextArea &area)
{
    const QString caption = area.GetCaption();
    // An empty caption returns before the tracker, so such an area gets no frame either.
    if (caption.isEmpty())
        return;
    const QRect r = toQRect(area.m_rect);
    const int rotation = area.GetRotation() & 3;
    drawAreaText(painter, r, rotation, caption, fittedPoints(painter, caption, r, rotation));
    drawTracker(painter, area);
}

void SheetPainter::drawFileInfo(QPainter &painter, const CTextArea &area) const
{
    const QString caption = area.GetCaption();
    if (caption.isEmpty())
        return;
    const QRect r = toQRect(area.m_rect);
    // One pixel wider and taller than r, on the right and bottom.
    painter.fillRect(r.adjusted(0, 0, 1, 1), QBrush(kHatchColor, Qt::DiagCrossPattern));
    const int rotation = area.GetRotation() & 3;
    const TextSizes sizes = textSizes(r, rotation, int(caption.size()), painter);
    // The smaller estimate with no fitting loop and no cache, which keeps this method const.
    drawAreaText(painter, r, rotation, caption, std::min(sizes.fromAcross, sizes.fromAlong));
    drawTracker(painter, area);
}

void SheetPainter::drawTracker(QPainter &painter, const CObjectArea &area) const
{
    if (m_options.trackerFrames)
        area.Draw(&painter);
}
