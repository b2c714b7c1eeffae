/*
 * Draws Parvane's window, toolbar and row-button icons with QPainter at run time. Each toolbar
 * icon passes a painting lambda to DrawnIcon::draw. arrow() serves both move buttons by flipping
 * one shape vertically. logo() paints the two 18 x 16 pixmaps of the logo toggle itself, one with
 * a tick and one without.
 */
#include "parvaneicons.h"

#include "drawnicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

using DrawnIcon::kBlue;
using DrawnIcon::kGreen;
using DrawnIcon::kOutline;
using DrawnIcon::kRed;
using DrawnIcon::sheet;

namespace {

// Both arrows share a shaft from x 11 to 21 and a head from x 4 to 28. The down arrow flips the up
// one: its tip is at y 28 instead of 4, and its head's base is at y 15 instead of 17.
void arrow(QPainter &p, bool up)
{
    QPainterPath path;
    if (up) {
        path.moveTo(16, 4);
        path.lineTo(28, 17);
        path.lineTo(21, 17);
        path.lineTo(21, 28);
        path.lineTo(11, 28);
        path.lineTo(11, 17);
        path.lineTo(4, 17);
    } else {
        path.moveTo(16, 28);
        path.lineTo(28, 15);
        path.lineTo(21, 15);
        path.lineTo(21, 4);
        path.lineTo(11, 4);
        path.lineTo(11, 15);
        path.lineTo(4, 15);
    }
    // Closing joins the last point back to the tip, so the fill and the outline form one shape.
    path.closeSubpath();
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(kBlue);
    p.drawPath(path);
}

// Paints into its own 18 x 16 pixmap rather than through DrawnIcon::draw; the transparent fill
// leaves everything outside the box see-through.
QIcon logo(bool on)
{
    QPixmap pixmap(18, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::white);
    // Half-pixel edges put the 1-pixel outline on whole pixels, so the antialiased box stays
    // sharp: it spans 1.5 to 15.5 across and 1.5 to 13.5 down.
    p.drawRect(QRectF(1.5, 1.5, 14, 12));
    if (on) {
        p.setPen(QPen(kGreen, 2.2));
        p.drawPolyline(QPolygonF({ QPointF(4, 8), QPointF(7.5, 11.5), QPointF(14, 3.5) }));
    }
    p.end();
    return QIcon(pixmap);
}

} // namespace

QIcon ParvaneIcons::application()
{
    return DrawnIcon::draw([](QPainter &p) {
        // The sheets step 3 left and 5 down from (9.5, 3.5) to (6.5, 8.5) to the blue one at (3.5,
        // 13.5); they are drawn back to front, so each covers the one behind.
        sheet(p, QRectF(9.5, 3.5, 19, 14));
        sheet(p, QRectF(6.5, 8.5, 19, 14));
        p.setBrush(kBlue);
        p.drawRect(QRectF(3.5, 13.5, 19, 14));
        // With no pen, the round mark is only filled, without an outline.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0x9a, 0x3c));
        p.drawEllipse(QRectF(7, 17, 5, 5));
    });
}

QIcon ParvaneIcons::addItem()
{
    return DrawnIcon::draw([](QPainter &p) {
        // Round caps give the bars soft ends; the two bars cross at (16, 16).
        p.setPen(QPen(kGreen, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 6), QPointF(16, 26));
        p.drawLine(QPointF(6, 16), QPointF(26, 16));
    });
}

QIcon ParvaneIcons::editItem()
{
    return DrawnIcon::draw([](QPainter &p) {
        sheet(p, QRectF(4.5, 4.5, 18, 23));
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(QColor(0xe8, 0x9a, 0x3c));
        // The five-point pencil outline, with its tip at (14, 26), is drawn over the sheet.
        QPainterPath pencil;
        pencil.moveTo(14, 26);
        pencil.lineTo(15, 20);
        pencil.lineTo(26, 9);
        pencil.lineTo(30, 13);
        pencil.lineTo(19, 24);
        pencil.closeSubpath();
        p.drawPath(pencil);
    });
}

QIcon ParvaneIcons::removeItem()
{
    return DrawnIcon::draw([](QPainter &p) {
        // Two bars from corner to corner between 8 and 24 form the cross.
        p.setPen(QPen(kRed, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
    });
}

QIcon ParvaneIcons::moveUp()
{
    return DrawnIcon::draw([](QPainter &p) { arrow(p, true); });
}

QIcon ParvaneIcons::moveDown()
{
    return DrawnIcon::draw([](QPainter &p) { arrow(p, false); });
}

QIcon ParvaneIcons::logoOff()
{
    return logo(false);
}

QIcon ParvaneIcons::logoOn()
{
    return logo(true);
}
