#pragma once

#include <QColor>
#include <QIcon>

#include <functional>

class QPainter;

// The programs' icons are drawn in code: a painting on a 32 x 32 canvas,
// rendered at each size an icon is shown at, in one shared palette.
namespace DrawnIcon {

QIcon draw(const std::function<void(QPainter &)> &paint);

inline const QColor kOutline { 0x3a, 0x4a, 0x5c };
inline const QColor kBlue { 0x5b, 0x8d, 0xc9 };

} // namespace DrawnIcon
