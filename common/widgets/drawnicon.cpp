/*
 * Turns a painting function into a QIcon through a lazy icon engine, and defines the shared file
 * icons as such paintings. draw() wraps the function in the engine. QIcon then calls paint() or
 * scaledPixmap(), which scale the 32-unit canvas to the requested side; for bitmaps, each result
 * is kept per side and mode. The file icons combine sheet() and plain shapes in the shared
 * colours.
 */
#include "drawnicon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <utility>

namespace DrawnIcon {

namespace {

constexpr qreal kCanvas = 32.0;

// Paints an icon only when a size is asked for, and once per size and mode:
// a program starts without rendering icons that no window shows yet.
class DrawnIconEngine final : public QIconEngine
{
public:
    explicit DrawnIconEngine(std::function<void(QPainter &)> paint)
        : m_paint(std::move(paint))
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Device pixels per logical pixel; a painter without a device draws at ratio 1.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Square, centred in the rectangle, as Qt's own icons are drawn.
        const int side = std::min(rect.width(), rect.height());
        QRect square(0, 0, side, side);
        square.moveCenter(rect.center());
        if (mode == QIcon::Normal && isVector(painter)) {
            // An SVG or PDF gets the drawing itself, sharp at every size: the
            // packaged icon files are made this way.
            painter->save();
            painter->translate(square.topLeft());
            // A side of 24 gives a factor of 0.75, so the canvas point (16, 10) lands at (12, 7.5)
            // inside the square.
            painter->scale(side / kCanvas, side / kCanvas);
            m_paint(*painter);
            painter->restore();
            return;
        }
        // On a ratio-2 screen a 16 x 16 square asks for a 32 x 32 pixmap, which fills the square's
        // 32 device pixels one to one.
        painter->drawPixmap(square, scaledPixmap(square.size() * scale, mode, state, scale));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Ratio 1 here, because the requested size is already in pixels.
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The size comes in device pixels; QIcon gives the pixmap its pixel ratio.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal) override
    {
        const int side = std::min(size.width(), size.height());
        // A zero or negative side gives a null pixmap and puts nothing in the cache.
        if (side <= 0)
            return {};
        // The mode takes the low two bits and the side the rest: side 24 in Disabled mode (value
        // 1) gives key 97. The state is not part of the key, so On and Off share one pixmap.
        const int key = side << 2 | mode; // four modes
        if (const auto cached = m_cache.constFind(key); cached != m_cache.cend())
            return *cached;

        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(side / kCanvas, side / kCanvas);
        m_paint(painter);
        painter.end();
        // Normal and Active keep the drawing's own colours; the other modes pass through the
        // style, and the styled pixmap is what gets cached.
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            // Disabled and selected icons look as the style makes them.
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        m_cache.insert(key, pixmap);
        return pixmap;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // A non-square request is answered with its shorter side, which matches what paint() and
        // scaledPixmap() draw.
        const int side = std::min(size.width(), size.height());
        return { side, side };
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return { QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48) };
    }

    // A clone shares the painting function but starts with an empty cache.
    QIconEngine *clone() const override { return new DrawnIconEngine(m_paint); }
    QString key() const override { return QStringLiteral("drawn"); }

private:
    static bool isVector(QPainter *painter)
    {
        const QPaintEngine *engine = painter->paintEngine();
        // A QPicture recording counts as vector too, since it replays the drawing commands rather
        // than pixels.
        return engine
            && (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf
                || engine->type() == QPaintEngine::Picture);
    }

    std::function<void(QPainter &)> m_paint;
    QHash<int, QPixmap> m_cache;
};

} // namespace

QIcon draw(std::function<void(QPainter &)> paint)
{
    return QIcon(new DrawnIconEngine(std::move(paint)));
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
