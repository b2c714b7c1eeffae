/*
 * Draws a head-and-shoulders figure inside a photo rectangle, turned by a quarter-turn index.
 * boxSize gives the figure's upright box. boxRect places that box on the photo, turned, either at
 * the head line or centred. draw then moves the painter so the box centre is the origin, rotates
 * it, and has drawUpright paint the figure in upright coordinates.
 */
#include "facesilhouette.h"

#include "cobjectarea.h"

#include <QPainter>

#include <cmath>

namespace FaceSilhouette {

namespace {

    int rounded(double value)
    {
        // Rounds half up for the non-negative sizes used here: 1.3 × 15 = 19.5 gives 20.
        return static_cast<int>(value + 0.5);
    }

    // The figure upright in (0, 0, L, M).
    void drawUpright(QPainter &painter, int faceSize, const QColor &background)
    {
        const int f = faceSize;
        const QSize box = boxSize(f);
        const int L = box.width();
        const int M = box.height();
        // The head ellipse is about 0.9 f wide and exactly f tall, and it touches the top of the
        // box.
        const int g = rounded(f * 0.9);

        // The background fills the whole box first, so the figure never mixes with what was drawn
        // beneath it.
        painter.fillRect(QRect(0, 0, L, M), background);
        painter.setPen(kFigureColor);
        painter.setBrush(kFigureColor);
        // Shoulders: a rounded rectangle whose lower half is squared off.
        const QRectF shoulders(0, f - f / 10, L, (M - f / 10) - (f - f / 10));
        painter.drawRoundedRect(shoulders, shoulders.width() * 0.4, shoulders.height() * 0.4);
        // For f = 100 the box is 130 × 230 and the rounded shoulders span y 90 to 220. middle is
        // then 155, so the square block covers 155 to 230. It squares off the lower corners and
        // also fills the last f/10 below the rounded part.
        const int middle = (f - f / 10 + M - f / 10) / 2;
        painter.drawRect(QRect(0, middle, L, M - middle));
        // The head is drawn last with a white outline, so its lower edge shows over the shoulders,
        // which start at 0.9 f.
        painter.setPen(Qt::white);
        painter.drawEllipse(QRect((L - g) / 2, 0, g, f));
    }

} // namespace

QSize boxSize(int faceSize)
{
    // For f = 100: L = 130 and the height is 230.
    const int L = rounded(faceSize * 1.3);
    return { L, L + faceSize };
}

QRect boxRect(const QRect &photo, int headLine, int faceSize, int rotation, bool centreAlong)
{
    const QSize upright = boxSize(faceSize);
    const bool quarter = CObjectArea::IsQuarterTurn(rotation);
    // The box as it lies on the photo.
    const int across = upright.width();
    const int along = upright.height();
    // After a quarter turn the face direction runs along the photo's width, so width and height
    // swap roles.
    const int photoAlong = quarter ? photo.width() : photo.height();
    const int photoAcross = quarter ? photo.height() : photo.width();
    int head = headLine; // distance of the head end from the printed top edge
    // Centring replaces the head line only when the photo is longer along the face direction than
    // across it.
    if (centreAlong && photoAlong > photoAcross)
        head = (photoAlong - along) / 2;
    const int acrossStart = (photoAcross - across) / 2;

    switch (rotation) {
    case 1: // printed top is the right edge
        return QRect(
            photo.left() + photo.width() - head - along, photo.top() + acrossStart, along, across);
    case 2:
        // The printed top is the bottom edge, so the head is counted up from it. Photo height 400,
        // head 20 and along 230 give a top offset of 150.
        return QRect(
            photo.left() + acrossStart, photo.top() + photo.height() - head - along, across, along);
    case 3:
        return QRect(photo.left() + head, photo.top() + acrossStart, along, across);
    default:
        return QRect(photo.left() + acrossStart, photo.top() + head, across, along);
    }
}

void draw(QPainter &painter, const QRect &photo, int headLine, int faceSize, int rotation,
    const QColor &background, bool centreAlong)
{
    if (faceSize < 1 || photo.isEmpty())
        return;
    const QSize upright = boxSize(faceSize);
    const QRect box = boxRect(photo, headLine, faceSize, rotation, centreAlong);

    painter.save();
    // Intersecting keeps any clip the caller already set while still cutting the figure at the
    // photo's edges.
    painter.setClipRect(photo, Qt::IntersectClip);
    painter.translate(box.left() + box.width() / 2.0, box.top() + box.height() / 2.0);
    painter.rotate(90.0 * (rotation & 3));
    // The origin goes to the box centre, is turned, then shifts back by half the upright size. The
    // L × M figure thus lands centred on the box, which is M × L after a quarter turn.
    painter.translate(-upright.width() / 2.0, -upright.height() / 2.0);
    drawUpright(painter, faceSize, background);
    painter.restore();
}

} // namespace FaceSilhouette
