/*
 * Renders icons by running one painting function at 16, 24, 32 and 48 pixels and collecting the
 * pixmaps in a single QIcon. The document icons are such paintings, and sheet draws the white page
 * with the shared outline.
 */
#include "drawnicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace DrawnIcon {

QIcon draw(const std::function<void(QPainter &)> &paint)
{
    constexpr qreal kCanvas = 32.0;
    QIcon icon;
    for (const int size : { 16, 24, 32, 48 }) {
        QPixmap pixmap(size, size);
        // Filled transparent first, since a new pixmap's contents are undefined.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the 32-unit canvas onto the pixmap, with a factor of 0.5 at 16 pixels and 1.5 at
        // 48, so one set of coordinates serves every size.
        painter.scale(size / kCanvas, size / kCanvas);
        paint(painter);
        // The painter is ended before the pixmap is handed to the icon, so the icon gets the
        // finished painting.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void sheet(QPainter &p, const QRectF &rect)
{
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(rect);
}

QIcon newDocument()
{
    return draw([](QPainter &p) {
        sheet(p, QRectF(6.5, 3.5, 19, 25));
        p.setPen(QPen(kGreen, 3));
        p.drawLine(QPointF(16, 10), QPointF(16, 22));
        p.drawLine(QPointF(10, 16), QPointF(22, 16));
    });
}

QIcon openDocument()
{
    return draw([](QPainter &p) {
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(QColor(0xe8, 0xc0, 0x5c));
        p.drawRect(QRectF(3.5, 8.5, 25, 18));
        p.setBrush(QColor(0xf4, 0xd8, 0x8a));
        QPainterPath flap;
        flap.moveTo(3.5, 26.5);
        flap.lineTo(8.5, 14.5);
        flap.lineTo(30.5, 14.5);
        flap.lineTo(28.5, 26.5);
        flap.closeSubpath();
        p.drawPath(flap);
    });
}

QIcon saveDocument()
{
    return draw([](QPainter &p) {
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(4.5, 4.5, 23, 23), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9.5, 4.5, 13, 9));
        p.drawRect(QRectF(8.5, 18.5, 15, 9));
    });
}

} // namespace DrawnIcon
