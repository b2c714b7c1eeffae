/*
 * Each function paints one icon with a lambda handed to DrawnIcon::draw, using coordinates of
 * about 0 to 32 on each axis. The shapes are painted in order, so later ones cover earlier ones.
 */
#include "kaveloicons.h"

#include "drawnicon.h"

#include <QPainter>
#include <QPainterPath>

using DrawnIcon::kBlue;
using DrawnIcon::kOutline;

QIcon KaveloIcons::application()
{
    return DrawnIcon::draw([](QPainter &p) {
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(QColor(0xf4, 0xf4, 0xf4));
        p.drawRect(QRectF(8.5, 2.5, 15, 10)); // the photo going in
        p.setBrush(kBlue);
        // The body starts at y 10.5, so it covers the lower part of the photo rectangle, which
        // reaches y 12.5.
        p.drawRoundedRect(QRectF(2.5, 10.5, 27, 14), 3, 3); // the printer body
        p.setBrush(Qt::white);
        // The print is drawn after the body, so it covers the body's bottom edge (y 20.5 to 24.5).
        // The two filled shapes below lie inside this print, x 7.5 to 24.5 and y 20.5 to 29.5.
        p.drawRect(QRectF(7.5, 20.5, 17, 9)); // the print coming out
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0x9a, 0x3c));
        p.drawEllipse(QRectF(10, 22.5, 5, 5));
        p.setBrush(QColor(0x7c, 0xb3, 0x42));
        p.drawRect(QRectF(16, 24, 6, 3.5));
    });
}

QIcon KaveloIcons::genericTool()
{
    return DrawnIcon::draw([](QPainter &p) {
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(3.5, 5.5, 25, 21), 2, 2); // a program window
        p.setBrush(kBlue);
        // Drawn over the window's top 5 units as a blue title bar; the three grey lines below are
        // spaced 4 units apart.
        p.drawRect(QRectF(3.5, 5.5, 25, 5));
        p.setPen(QPen(QColor(0x9a, 0xa6, 0xb2), 1.5));
        for (const double y : { 15.0, 19.0, 23.0 })
            p.drawLine(QPointF(8, y), QPointF(24, y));
    });
}

QIcon KaveloIcons::language()
{
    return DrawnIcon::draw([](QPainter &p) {
        p.setPen(QPen(QColor(0x2f, 0x6e, 0xb5), 2));
        p.setBrush(QColor(0xdd, 0xec, 0xfa));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setBrush(Qt::NoBrush);
        // The narrow ellipse shares the outer circle's top and bottom, so it reads as a meridian.
        p.drawEllipse(QRectF(10, 3, 12, 26));
        p.drawLine(QPointF(16, 3), QPointF(16, 29));
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        // The circle has centre (16, 16) and radius 13, so at y 9 it spans about 5.05 to 26.95,
        // and this line from 6 to 26 stays inside it. The same holds at y 23.
        p.drawLine(QPointF(6, 9), QPointF(26, 9));
        p.drawLine(QPointF(6, 23), QPointF(26, 23));
    });
}

QIcon KaveloIcons::options()
{
    return DrawnIcon::draw([](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6b, 0x77, 0x85));
        p.translate(16, 16);
        // Eight teeth of 45 degrees each add up to 360 degrees, so the painter ends at its
        // starting rotation. The hub and hole are centred on the origin, so they do not depend on
        // the rotation anyway.
        for (int i = 0; i < 8; ++i) {
            p.drawRect(QRectF(-3, -15, 6, 8));
            p.rotate(45);
        }
        p.drawEllipse(QRectF(-10, -10, 20, 20));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(-4, -4, 8, 8));
    });
}

QIcon KaveloIcons::browse()
{
    return DrawnIcon::draw([](QPainter &p) {
        p.setPen(QPen(QColor(0xa0, 0x7a, 0x1e), 1.5));
        p.setBrush(QColor(0xf2, 0xc9, 0x4c));
        QPainterPath folder;
        folder.moveTo(2.5, 7.5);
        folder.lineTo(12, 7.5);
        // The short slant from (12, 7.5) to (15, 10.5) forms the folder's tab above the body.
        folder.lineTo(15, 10.5);
        folder.lineTo(29.5, 10.5);
        folder.lineTo(29.5, 26.5);
        folder.lineTo(2.5, 26.5);
        folder.closeSubpath();
        p.drawPath(folder);
    });
}
