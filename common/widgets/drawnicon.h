#pragma once

#include <QColor>
#include <QIcon>

#include <functional>

class QPainter;
class QRectF;

// The programs' icons are drawn in code: a painting on a 32 x 32 canvas,
// rendered when a size is first shown, in one shared palette.
namespace DrawnIcon {

QIcon draw(std::function<void(QPainter &)> paint);

inline const QColor kOutline { 0x3a, 0x4a, 0x5c };
inline const QColor kBlue { 0x5b, 0x8d, 0xc9 };
inline const QColor kGreen { 0x4c, 0xa0, 0x4a };
inline const QColor kRed { 0xc9, 0x4b, 0x3c };

// A blank white sheet in the rectangle.
void sheet(QPainter &p, const QRectF &rect);

// The file commands every program shares: a new sheet, an open folder, a disk.
QIcon newDocument();
QIcon openDocument();
QIcon saveDocument();

} // namespace DrawnIcon
