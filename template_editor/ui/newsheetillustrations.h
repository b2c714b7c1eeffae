#pragma once

#include <QPixmap>

// The New dialog's preview pictures, drawn in code: an ID photo with its four
// measures a to d, a portrait with its width and height, and a free-style
// sheet of mixed areas.
namespace NewSheetIllustrations {

// Size of every picture, in device-independent pixels.
constexpr int kWidth = 168;
constexpr int kHeight = 150;

// type: 0 ID Photo, 1 Portrait, 2 Free style; drawn greyed when disabled.
QPixmap picture(int type, bool enabled = true);

} // namespace NewSheetIllustrations
