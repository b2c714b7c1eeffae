/*
 * Paints a template sheet's preview. It uses either the thumbnail image the sheet holds or, when
 * the sheet builds its own, a white safe area in which each photo area is filled and gets a face
 * silhouette, each logo is turned and fitted, and each editable caption is drawn at the largest
 * size that fits; the thumbnail text goes over everything. A Mapping clamps paper rectangles to
 * the safe area and scales them onto the target, and a portrait safe area on a landscape target is
 * squeezed into a centred white band. MakeFileThumbnail renders the same picture into a new bitmap
 * of the file thumbnail size, using the file gaps.
 */
#include "thumbnailrenderer.h"

#include "csheet.h"
#include "facesilhouette.h"
#include "logofit.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ThumbnailRenderer {

namespace {

    // Adds a half and truncates: 12.5 gives 13 and 12.4 gives 12.
    int rounded(double value)
    {
        return static_cast<int>(value + 0.5);
    }

    QColor toQColor(const CColor &color)
    {
        return QColor(color.GetRed(), color.GetGreen(), color.GetBlue());
    }

    // Paper rectangles relative to the safe area, mapped onto the thumbnail.
    struct Mapping
    {
        CRect safe; // the safe rectangle moved to (0, 0)
        // The paper position of the safe area's top-left corner, subtracted before clamping.
        QPoint safeOrigin;
        double sx = 1;
        double sy = 1;
        double f = 1; // horizontal squeeze of a portrait safe area
        // The left edge of the squeezed band on the thumbnail; 0 when there is no squeeze.
        int x0 = 0;

        // The area's paper rectangle clamped to the safe area, relative to it.
        CRect clamp(const CRect &paper) const
        {
            CRect r = paper;
            r.OffsetRect(-safeOrigin.x(), -safeOrigin.y());
            // Each edge is clamped separately, so an area partly outside keeps only its inside
            // part, and an area wholly outside collapses onto a safe edge with zero width or
            // height.
            r.left = std::clamp(r.left, 0, safe.right);
            r.right = std::clamp(r.right, 0, safe.right);
            r.top = std::clamp(r.top, 0, safe.bottom);
            r.bottom = std::clamp(r.bottom, 0, safe.bottom);
            return r;
        }
        // With the squeeze, x is scaled by f * sx and shifted into the band; without it f is 1 and
        // x0 is 0.
        int mapX(int x) const { return static_cast<int>(f * sx * x + 0.5) + x0; }
        int mapY(int y) const { return static_cast<int>(sy * y + 0.5); }
        CRect map(const CRect &r) const
        {
            return { mapX(r.left), mapY(r.top), mapX(r.right), mapY(r.bottom) };
        }
    };

    QRect toQRect(const CRect &r)
    {
        return QRect(r.left, r.top, r.Width(), r.Height());
    }

    // True when the distance between two paper edges vanishes on the thumbnail.
    bool merges(int from, int to, double scale)
    {
        // The scaled distance is truncated toward zero, so any gap below one thumbnail pixel
        // merges: with sx 0.1, 5 paper units give 0.5, which truncates to 0 and merges, while 10
        // units give 1 and do not.
        return std::abs(static_cast<int>((to - from) * scale)) == 0;
    }

    // The thumbnail rectangle of photo `index`, each side pulled back by the gap
    // where it would merge with the safe edge or with an edge of a later photo
    // that does not overlap it.
    CRect photoRect(const CSheet &sheet, const Mapping &m, std::size_t index, int gapX, int gapY)
    {
        const auto &photos = sheet.imageAreas();
        const CRect p = m.clamp(photos[index]->GetPaperRect());
        // Against the safe edge, a side lying on it is not pulled back; only a side lying just
        // inside it is.
        bool left = p.left > 0 && merges(0, p.left, m.sx);
        bool right = p.right < m.safe.right && merges(p.right, m.safe.right, m.sx);
        bool top = p.top > 0 && merges(0, p.top, m.sy);
        bool bottom = p.bottom < m.safe.bottom && merges(p.bottom, m.safe.bottom, m.sy);
        // Only photos after index are compared, so of two near photos the earlier one gives up the
        // gap. Overlapping photos are skipped, and edges that touch exactly are left joined.
        for (std::size_t j = index + 1; j < photos.size(); ++j) {
            const CRect q = m.clamp(photos[j]->GetPaperRect());
            CRect common;
            if (common.IntersectRect(p, q))
                continue;
            left = left || (q.right != p.left && merges(q.right, p.left, m.sx));
            right = right || (q.left != p.right && merges(p.right, q.left, m.sx));
            top = top || (q.bottom != p.top && merges(q.bottom, p.top, m.sy));
            bottom = bottom || (q.top != p.bottom && merges(p.bottom, q.top, m.sy));
        }
        CRect t = m.map(p);
        t.left += left ? gapX : 0;
        t.right -= right ? gapX : 0;
        t.top += top ? gapY : 0;
        t.bottom -= bottom ? gapY : 0;
        return t;
    }

    void drawPhoto(QPainter &painter, const CImageArea &area, const QRect &r)
    {
        if (r.isEmpty())
            return;
        const QColor empty = toQColor(area.GetEmptyColor());
        painter.fillRect(r, empty);
        const int k = std::min(r.width(), r.height());
        const bool idPhoto = area.GetPhotoType() == CImageArea::kIdPhoto;
        // A face of 3/5 of the shorter side for an ID photo (head line 1/10),
        // 3/8 for a portrait (head line 1/8, centred along a long photo).
        const int face = idPhoto ? 3 * k / 5 : 3 * k / 8;
        const int headLine = idPhoto ? k / 10 : rounded(k / 8.0);
        FaceSilhouette::draw(painter, r, headLine, face, area.GetRotation(), empty, !idPhoto);
    }

    // Turns the painter so that a rotation-index turn of content drawn upright
    // into a box of `upright` size, centred on `box`, fills `box`.
    void turnInto(QPainter &painter, const QRect &box, int rotation, QSize upright)
    {
        painter.translate(box.left() + box.width() / 2.0, box.top() + box.height() / 2.0);
        // Only the low two bits count, so rotation index 5 turns the same as 1.
        painter.rotate(90.0 * (rotation & 3));
        painter.translate(-upright.width() / 2.0, -upright.height() / 2.0);
    }

    void drawLogo(QPainter &painter, const CLogoArea &area, const QRect &r)
    {
        const QImage &image = area.GetBitmap();
        const int iw = area.GetImageWidth();
        const int ih = area.GetImageHeight();
        if (r.isEmpty() || image.isNull() || iw < 1 || ih < 1)
            return;
        const QRect box = LogoFit::imageRect(r, iw, ih, area.GetRotation());
        // For a quarter turn the upright size is the box transposed, so after the 90-degree turn
        // it covers the box exactly.
        const QSize upright
            = CObjectArea::IsQuarterTurn(area.GetRotation()) ? box.size().transposed() : box.size();
        painter.save();
        // The clip keeps the logo inside its own area; save and restore undo the clip, the hint
        // and the transform before the next area is drawn.
        painter.setClipRect(r, Qt::IntersectClip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        turnInto(painter, box, area.GetRotation(), upright);
        painter.drawImage(QRect(QPoint(0, 0), upright), image);
        painter.restore();
    }

    void drawEditableText(QPainter &painter, const CEditableTextArea &area, const QRect &r)
    {
        const QString caption = area.GetCaption();
        if (r.isEmpty() || caption.isEmpty())
            return;
        const bool quarter = CObjectArea::IsQuarterTurn(area.GetRotation());
        const QSize upright = quarter ? QSize(r.height(), r.width()) : r.size();
        // The largest pixel size at which the line fits, down to 1.
        QFont font(QStringLiteral("Arial"));
        // Starts at the box height and steps down until both width and height fit; size 1 is used
        // even if the text still overflows. A box 40 by 10 starts at 10 px.
        int size = std::max(1, upright.height());
        for (;; --size) {
            font.setPixelSize(size);
            const QFontMetrics metrics(font);
            if (size == 1
                || (metrics.horizontalAdvance(caption) <= upright.width()
                    && metrics.height() <= upright.height()))
                break;
        }
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
        turnInto(painter, r, area.GetRotation(), upright);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(0, 0), upright), Qt::AlignCenter, caption);
        painter.restore();
    }

    void drawText(
        QPainter &painter, const CSheet &sheet, const QString &text, int width, int height)
    {
        if (!sheet.thumbnailTextFlag() || text.isEmpty())
            return;
        // Falls back to 96 dpi when the painter has no device.
        const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
        // The point size follows the target height converted at the device's dpi: height 120 at 96
        // dpi gives 90 points before dividing by kTextSizeDivisor. Below 1 point no text is drawn.
        const int pointSize = static_cast<int>(height * 72.0 / dpi / kTextSizeDivisor);
        if (pointSize < 1)
            return;
        QFont font(QStringLiteral("Arial"), pointSize, QFont::Bold);
        font.setStyleStrategy(QFont::PreferAntialias);
        painter.save();
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, width, height), Qt::AlignLeft | Qt::AlignTop, text);
        painter.restore();
    }

} // namespace

void RenderThumbnail(const CSheet &sheet, const QString &thumbnailText, QPainter &painter,
    int width, int height, int gapX, int gapY)
{
    if (width < 1 || height < 1)
        return;
    const QRect all(0, 0, width, height);
    const CDib *held = sheet.thumbnail();
    // The held image is used only when the sheet does not build its thumbnail itself and the image
    // has a bitmap; the thumbnail text is still drawn over it.
    if (!sheet.autoThumbnail() && held && held->GetBitmap()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(all, *held->GetBitmap());
        painter.restore();
        drawText(painter, sheet, thumbnailText, width, height);
        return;
    }
    const CRect safe = sheet.safeRect();
    // With no photo areas or an empty safe area the result is plain white, with no logos, captions
    // or thumbnail text.
    if (sheet.imageAreas().empty() || safe.IsRectEmpty()) {
        painter.fillRect(all, Qt::white);
        return;
    }

    Mapping m;
    m.safe = { 0, 0, safe.Width(), safe.Height() };
    m.safeOrigin = QPoint(safe.left, safe.top);
    m.sx = double(width) / safe.Width();
    m.sy = double(height) / safe.Height();
    int w = width;
    // The squeeze applies only when the target is wider than tall and the safe area is taller than
    // wide. If the factor gives w 90 on a 160 by 120 target, x0 is 35 and f is 90/160, and the
    // parts outside the band keep kBandColor.
    if (height < width && safe.Height() > safe.Width()) {
        w = rounded(height * kPortraitWidthFactor);
        m.x0 = rounded((width - w) * 0.5);
        m.f = double(w) / width;
        painter.fillRect(all, kBandColor);
    }
    painter.fillRect(QRect(m.x0, 0, w, height), Qt::white);

    const auto &photos = sheet.imageAreas();
    // Photos are drawn first, then logos, then captions, so later kinds cover earlier ones where
    // they overlap.
    for (std::size_t i = 0; i < photos.size(); ++i)
        drawPhoto(painter, *photos[i], toQRect(photoRect(sheet, m, i, gapX, gapY)));
    for (const auto &logo : sheet.logoAreas())
        drawLogo(painter, *logo, toQRect(m.map(m.clamp(logo->GetPaperRect()))));
    for (const auto &text : sheet.editableTextAreas())
        drawEditableText(painter, *text, toQRect(m.map(m.clamp(text->GetPaperRect()))));
    drawText(painter, sheet, thumbnailText, width, height);
}

std::unique_ptr<CDib> MakeFileThumbnail(const CSheet &sheet, const QString &thumbnailText)
{
    auto dib = std::make_unique<CDib>();
    // Returns null when the bitmap cannot be created.
    if (!dib->Create(CDib::kThumbnailWidth, CDib::kThumbnailHeight))
        return nullptr;
    QPainter painter(dib->GetBitmap());
    RenderThumbnail(sheet, thumbnailText, painter, CDib::kThumbnailWidth, CDib::kThumbnailHeight,
        kFileGapX, kFileGapY);
    // Ends painting before the bitmap is handed to the caller.
    painter.end();
    return dib;
}

} // namespace ThumbnailRenderer
