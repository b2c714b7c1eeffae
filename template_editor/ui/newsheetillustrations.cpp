/*
 * Paints the New dialog's three preview pictures with QPainter on a white pixmap of fixed size.
 * picture chooses one drawing by type and then fades the whole pixmap when it is disabled. The
 * drawings share colours, two-arrow measure lines and dashed guides, and FaceSilhouette draws
 * their faces. Every coordinate is a fixed pixel inside the kWidth by kHeight picture.
 */
#include "newsheetillustrations.h"

#include "facesilhouette.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

namespace {

// Colours shared by the drawings: paper, photo fill, frames, measure lines and guide lines.
const QColor kPaper { 0xfb, 0xfb, 0xf8 };
const QColor kPhoto { 0xdc, 0xe8, 0xf4 };
const QColor kFrame { 0x3a, 0x4a, 0x5c };
const QColor kMeasure { 0xc0, 0x39, 0x2b };
const QColor kGuide { 0x2e, 0x86, 0x4b };

// Fills a small triangle with its point at tip, opening toward from. Its two 5-pixel sides lie 25
// degrees either side of the line back toward from.
void arrowHead(QPainter &painter, QPointF tip, QPointF from)
{
    const QLineF back(tip, from);
    QLineF side = back;
    side.setLength(5);
    QPainterPath head;
    head.moveTo(tip);
    side.setAngle(back.angle() + 25);
    head.lineTo(side.p2());
    side.setAngle(back.angle() - 25);
    head.lineTo(side.p2());
    head.closeSubpath();
    // Filled with the pen's colour, so the head matches the line the caller has just set up.
    painter.fillPath(head, painter.pen().color());
}

// A measure line with arrows at both ends and its letter beside it.
void measure(QPainter &painter, QPointF from, QPointF to, const QString &letter, QPointF labelAt)
{
    painter.setPen(QPen(kMeasure, 1));
    painter.drawLine(from, to);
    arrowHead(painter, from, to);
    arrowHead(painter, to, from);
    // The letter is centred in a 16-pixel square around labelAt.
    painter.drawText(QRectF(labelAt.x() - 8, labelAt.y() - 8, 16, 16), Qt::AlignCenter, letter);
}

void guide(QPainter &painter, qreal y, qreal left, qreal right)
{
    painter.setPen(QPen(kGuide, 1, Qt::DashLine));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
}

void drawIdPhoto(QPainter &painter)
{
    // The photo is 80 by 104 pixels. The head line is 12 pixels below its top and the face spans
    // the next 58, so the two guides fall at y 22 and y 80.
    const QRect photo(44, 10, 80, 104);
    const int headLine = 12;
    const int faceSize = 58;
    painter.fillRect(photo, kPhoto);
    FaceSilhouette::draw(painter, photo, headLine, faceSize, 0, kPhoto);
    painter.setPen(QPen(kFrame, 1.5));
    painter.drawRect(photo);
    // Each guide runs 4 pixels past the photo's left edge and 22 past its right, across the c and
    // d measures 14 pixels to the right.
    guide(painter, photo.top() + headLine, photo.left() - 4, photo.right() + 22);
    guide(painter, photo.top() + headLine + faceSize, photo.left() - 4, photo.right() + 22);

    // Measure a is the photo's width, drawn 12 pixels below the photo with its letter 10 pixels
    // below the line.
    const qreal bottom = photo.bottom() + 12;
    measure(painter, QPointF(photo.left(), bottom), QPointF(photo.right(), bottom),
        QStringLiteral("a"), QPointF(photo.center().x(), bottom + 10));
    // Measure b is the photo's height, drawn 14 pixels left of the photo.
    const qreal left = photo.left() - 14;
    measure(painter, QPointF(left, photo.top()), QPointF(left, photo.bottom()), QStringLiteral("b"),
        QPointF(left - 10, photo.center().y()));
    // Measure c runs from the top to the head line and d spans the face size below it, both 14
    // pixels right of the photo, with each letter at the middle of its span.
    const qreal right = photo.right() + 14;
    measure(painter, QPointF(right, photo.top()), QPointF(right, photo.top() + headLine),
        QStringLiteral("c"), QPointF(right + 12, photo.top() + headLine / 2.0));
    measure(painter, QPointF(right, photo.top() + headLine),
        QPointF(right, photo.top() + headLine + faceSize), QStringLiteral("d"),
        QPointF(right + 12, photo.top() + headLine + faceSize / 2.0));
}

void drawPortrait(QPainter &painter)
{
    const QRect photo(44, 10, 84, 104);
    painter.fillRect(photo, kPhoto);
    // A studio portrait: a soft backdrop and a sitter seen from the waist up.
    QLinearGradient backdrop(photo.topLeft(), photo.bottomLeft());
    backdrop.setColorAt(0, QColor(0xe8, 0xd9, 0xc0));
    backdrop.setColorAt(1, QColor(0xc9, 0xb2, 0x8f));
    painter.fillRect(photo, backdrop);
    FaceSilhouette::draw(painter, photo.adjusted(8, 0, -8, 0), 22, 40, 0, Qt::transparent);
    painter.setPen(QPen(kFrame, 1.5));
    // The brush is cleared so the frame rectangle draws as an outline only.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(photo);

    const qreal bottom = photo.bottom() + 12;
    measure(painter, QPointF(photo.left(), bottom), QPointF(photo.right(), bottom),
        QStringLiteral("a"), QPointF(photo.center().x(), bottom + 10));
    const qreal left = photo.left() - 14;
    measure(painter, QPointF(left, photo.top()), QPointF(left, photo.bottom()), QStringLiteral("b"),
        QPointF(left - 10, photo.center().y()));
}

void drawFreeStyle(QPainter &painter)
{
    // A sheet with areas placed at will: two photos, a logo and lines of text.
    const QRect sheet(14, 18, 140, 100);
    // A translucent black copy, offset 3 pixels down and right, gives the sheet a shadow.
    painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 40));
    painter.fillRect(sheet, kPaper);
    painter.setPen(QPen(kFrame, 1.5));
    painter.drawRect(sheet);

    painter.setPen(QPen(kFrame, 1));
    const QRect big(24, 28, 58, 72);
    painter.fillRect(big, kPhoto);
    FaceSilhouette::draw(painter, big, 8, 40, 0, kPhoto);
    painter.drawRect(big);
    const QRect small(92, 28, 36, 46);
    painter.fillRect(small, kPhoto);
    FaceSilhouette::draw(painter, small, 5, 26, 0, kPhoto);
    painter.drawRect(small);

    const QRect logo(134, 28, 12, 12);
    painter.setBrush(QColor(0x5b, 0x8d, 0xc9));
    painter.drawEllipse(logo);
    // The brush is cleared so the rectangle drawn below stays unfilled.
    painter.setBrush(Qt::NoBrush);

    painter.setPen(QPen(QColor(0x7f, 0x8c, 0x8d), 2));
    for (int line = 0; line < 3; ++line) {
        const int y = 84 + line * 8;
        painter.drawLine(92, y, line == 2 ? 124 : 144, y);
    }
    painter.setPen(QPen(kMeasure, 1, Qt::DashLine));
    // A dashed rectangle in the measure colour, 4 pixels inside the sheet's edge.
    painter.drawRect(sheet.adjusted(4, 4, -4, -4));
}

} // namespace

namespace NewSheetIllustrations {

QPixmap picture(int type, bool enabled)
{
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // Antialiasing smooths the slanted arrowheads and the curves.
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    // Every type other than 0 or 1 draws the free-style sheet.
    switch (type) {
    case 0:
        drawIdPhoto(painter);
        break;
    case 1:
        drawPortrait(painter);
        break;
    default:
        drawFreeStyle(painter);
        break;
    }
    // The fade is painted last, over whichever drawing was chosen, as white at alpha 170 of 255.
    if (!enabled) {
        // The picture of a disabled preview fades like the other controls.
        painter.fillRect(pixmap.rect(), QColor(255, 255, 255, 170));
    }
    painter.end();
    return pixmap;
}

} // namespace NewSheetIllustrations
