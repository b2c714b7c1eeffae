#include "drawnicon.h"

#include <QPainter>
#include <QPixmap>

namespace DrawnIcon {

QIcon draw(const std::function<void(QPainter &)> &paint)
{
    constexpr qreal kCanvas = 32.0;
    QIcon icon;
    for (const int size : { 16, 24, 32, 48 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / kCanvas, size / kCanvas);
        paint(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace DrawnIcon
