/*
 * Draws each icon through DrawnIcon::draw with a painter callback, built from a few shared pieces.
 * These are a portrait figure for ID photos, a green plus badge marking "add" actions, and one
 * curved arrow that undo and redo draw plain and mirrored. Most coordinates are fixed numbers on a
 * canvas 32 units wide; portrait() and sheet() instead take a box.
 */
#include "tessmarkicons.h"

#include "drawnicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

using DrawnIcon::kBlue;
using DrawnIcon::kGreen;
using DrawnIcon::kOutline;
using DrawnIcon::kRed;
using DrawnIcon::sheet;

namespace {

// The face colour of the portrait figure.
const QColor kSkin(0xe8, 0xb8, 0x8a);

// A head and shoulders in the box, the figure of an ID photo.
void portrait(QPainter &p, const QRectF &box)
{
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(QColor(0xd6, 0xe4, 0xf4));
    p.drawRect(box);
    const double w = box.width();
    const double h = box.height();
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawRoundedRect(
        QRectF(box.left() + w * 0.15, box.top() + h * 0.62, w * 0.7, h * 0.38), w * 0.25, h * 0.2);
    p.setBrush(kSkin);
    // The head runs from 15 % to 65 % of the box height and is drawn last, so it covers the top of
    // the shoulders, which start at 62 %. In a 9 x 15 box the head is 3.6 x 7.5.
    p.drawEllipse(QRectF(box.left() + w * 0.3, box.top() + h * 0.15, w * 0.4, h * 0.5));
}

// A small green plus in the bottom-right corner: "add".
void plusBadge(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white disk spans 17 to 32 and hides whatever lies under the corner. The cross is centred
    // at 24.5, the disk's middle.
    p.drawEllipse(QRectF(17, 17, 15, 15));
    p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24.5, 20), QPointF(24.5, 29));
    p.drawLine(QPointF(20, 24.5), QPointF(29, 24.5));
}

// A curved arrow from the bottom right over to a head at the left; mirrored,
// from the bottom left over to a head at the right.
QIcon curvedArrow(bool mirrored)
{
    return DrawnIcon::draw([mirrored](QPainter &p) {
        if (mirrored) {
            // Translating by 32 and then scaling x by -1 maps each x to 32 - x, so the same bow
            // and arrowhead land mirrored on the 32-wide canvas.
            p.translate(32, 0);
            p.scale(-1, 1);
        }
        QPainterPath bow;
        bow.moveTo(26, 26);
        bow.cubicTo(28, 12, 18, 6, 9, 13);
        p.setBrush(Qt::NoBrush);
        // A 5.5-wide dark stroke with the 3-wide blue one over it leaves a 1.25-unit outline on
        // each side of the blue.
        p.setPen(QPen(kOutline, 5.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(bow);
        p.setPen(QPen(kBlue, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(bow);
        p.setPen(QPen(kOutline, 1.2));
        p.setBrush(kBlue);
        // The arrowhead sits at the left end of the bow, around its end point at 9,13.
        p.drawPolygon(QPolygonF({ QPointF(3, 19), QPointF(4.5, 7), QPointF(14.5, 14) }));
    });
}

} // namespace

QIcon TessmarkIcons::application()
{
    return DrawnIcon::draw([](QPainter &p) {
        sheet(p, QRectF(2.5, 5.5, 27, 21));
        portrait(p, QRectF(5.5, 8.5, 9, 15));
        portrait(p, QRectF(17.5, 8.5, 9, 15));
    });
}

QIcon TessmarkIcons::about()
{
    return DrawnIcon::draw([](QPainter &p) {
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(3.5, 3.5, 25, 25));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(14, 7.5, 4, 4));
        // A white dot over a white bar on the blue disk.
        p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
    });
}

QIcon TessmarkIcons::deleteArea()
{
    return DrawnIcon::draw([](QPainter &p) {
        p.setPen(QPen(kOutline, 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3.5, 5.5, 25, 21));
        // Two red round-capped strokes cross over the dashed frame.
        p.setPen(QPen(kRed, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(22, 22));
        p.drawLine(QPointF(22, 10), QPointF(10, 22));
    });
}

QIcon TessmarkIcons::addPassportPhoto()
{
    return DrawnIcon::draw([](QPainter &p) {
        portrait(p, QRectF(4.5, 2.5, 18, 24));
        plusBadge(p);
    });
}

QIcon TessmarkIcons::addFreeSizePhoto()
{
    return DrawnIcon::draw([](QPainter &p) {
        // A photo being drawn with the mouse: a dashed frame and a drag corner.
        p.setPen(QPen(kOutline, 1.5, Qt::DashLine));
        p.setBrush(QColor(0xd6, 0xe4, 0xf4));
        p.drawRect(QRectF(3.5, 3.5, 22, 18));
        p.setPen(QPen(kOutline, 1.2));
        p.setBrush(kBlue);
        QPainterPath cursor;
        // The pointer's tip at 20,16 lies inside the dashed frame, which reaches 25.5,21.5, so the
        // pointer sits on the frame's corner.
        cursor.moveTo(20, 16);
        cursor.lineTo(30, 26);
        cursor.lineTo(25, 26);
        cursor.lineTo(27.5, 30.5);
        cursor.lineTo(25.5, 31.5);
        cursor.lineTo(23, 27);
        cursor.lineTo(20, 30);
        cursor.closeSubpath();
        p.drawPath(cursor);
    });
}

QIcon TessmarkIcons::addText()
{
    return DrawnIcon::draw([](QPainter &p) {
        // A bold capital A, drawn as strokes so no font is loaded for it.
        p.setPen(QPen(kOutline, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // The flat caps and mitred joins set above keep the letter's feet square and its apex
        // pointed.
        p.drawPolyline(QPolygonF({ QPointF(3, 25), QPointF(12, 3), QPointF(21, 25) }));
        p.drawLine(QPointF(6.5, 17), QPointF(17.5, 17));
        plusBadge(p);
    });
}

QIcon TessmarkIcons::addLogo()
{
    return DrawnIcon::draw([](QPainter &p) {
        sheet(p, QRectF(2.5, 4.5, 22, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        // A red square, a green disk and a blue triangle on the sheet, with the plus badge over
        // the corner.
        p.drawRect(QRectF(5, 7, 7, 7));
        p.setBrush(kGreen);
        p.drawEllipse(QRectF(13, 7, 8, 8));
        p.setBrush(kBlue);
        p.drawPolygon(QPolygonF({ QPointF(6, 20), QPointF(11, 14), QPointF(16, 20) }));
        plusBadge(p);
    });
}

QIcon TessmarkIcons::undo()
{
    return curvedArrow(false);
}

QIcon TessmarkIcons::redo()
{
    return curvedArrow(true);
}
