/*
 * Replaces a few standard icons and Fusion's group-box frame with versions drawn in code, on top
 * of the base style. standardIcon() asks drawnIcon() once per StandardPixmap and keeps the answer,
 * a null icon included, so later calls are a lookup. A null answer sends the call on to the base
 * style. drawPrimitive() takes over only PE_FrameGroupBox, and only while the base style is
 * Fusion.
 */
#include "suitestyle.h"

#include "drawnicon.h"

#include <QGroupBox>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOption>

#include <algorithm>

namespace {

void chevrons(QPainter &p, Qt::Orientation orientation)
{
    p.setPen(QPen(DrawnIcon::kOutline, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Two chevrons 9 units apart, each 7 units deep, pointing right for a horizontal bar and down
    // for a vertical one.
    for (const qreal at : { 9.0, 18.0 }) {
        if (orientation == Qt::Horizontal)
            p.drawPolyline(QPolygonF({ QPointF(at, 9), QPointF(at + 7, 16), QPointF(at, 23) }));
        else
            p.drawPolyline(QPolygonF({ QPointF(9, at), QPointF(16, at + 7), QPointF(23, at) }));
    }
}

QIcon drawnIcon(QStyle::StandardPixmap icon)
{
    switch (icon) {
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_DockWidgetCloseButton:
        return DrawnIcon::draw([](QPainter &p) {
            p.setPen(QPen(DrawnIcon::kOutline, 3.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(9, 9), QPointF(23, 23));
            p.drawLine(QPointF(23, 9), QPointF(9, 23));
        });
    case QStyle::SP_TitleBarNormalButton:
        // Two overlapping windows: put the bar back in place or float it.
        return DrawnIcon::draw([](QPainter &p) {
            p.setPen(QPen(DrawnIcon::kOutline, 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(11, 5, 16, 14));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5, 13, 16, 14));
        });
    case QStyle::SP_ToolBarHorizontalExtensionButton:
        return DrawnIcon::draw([](QPainter &p) { chevrons(p, Qt::Horizontal); });
    case QStyle::SP_ToolBarVerticalExtensionButton:
        return DrawnIcon::draw([](QPainter &p) { chevrons(p, Qt::Vertical); });
    default:
        // A null icon marks the pixmaps that are left to the base style.
        return {};
    }
}

} // namespace

SuiteStyle::SuiteStyle() = default;

QIcon SuiteStyle::standardIcon(
    StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // m_drawn is mutable because this const override is what fills the cache.
    auto drawn = m_drawn.find(icon);
    if (drawn == m_drawn.end())
        drawn = m_drawn.insert(icon, drawnIcon(icon));
    return drawn->isNull() ? QProxyStyle::standardIcon(icon, option, widget) : *drawn;
}

void SuiteStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // Every other primitive, and the group box under any other base style, is drawn by the base
    // style.
    if (element != PE_FrameGroupBox || baseStyle()->name() != QLatin1String("fusion")) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's frame, as its image draws it: a faint rounded line round a
    // faintly darkened inside, below the title's line.
    constexpr int kTopMargin = 3;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    int top = kTopMargin;
    // The frame starts below the title line only when there is a title or a check box to make room
    // for; a widget that is not a QGroupBox is treated as having one. With a font height of 16 and
    // an indicator height of 13, top is 3 + 16 = 19.
    if (!box || box->isCheckable() || !box->title().isEmpty()) {
        top += std::max(
            pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
    }
    // The 1.5 inset keeps the antialiased pen inside the option's rectangle.
    const QRectF frame = QRectF(option->rect.adjusted(0, top, 0, 0)).adjusted(1.5, 1.5, -1.5, -1.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QColor(117, 117, 117, 50));
    painter->setBrush(QColor(0, 0, 0, 3));
    painter->drawRoundedRect(frame, 2, 2);
    painter->setPen(QColor(0, 0, 0, 8));
    painter->setBrush(Qt::NoBrush);
    // The second rounded line, one pixel inside the first, draws the inner edge of the frame.
    painter->drawRoundedRect(frame.adjusted(1, 1, -1, -1), 1, 1);
    painter->restore();
}
