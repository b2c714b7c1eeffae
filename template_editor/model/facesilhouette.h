#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The face silhouette shown in a photo area: shoulders and head, drawn in a
// box of L = 1.3 f across the face direction by L + f along it (f the face
// size in device pixels), the head towards the photo's printed top edge.
namespace FaceSilhouette {

inline const QColor kFigureColor { 48, 48, 48 };

// Size of the upright box (L wide, M tall) for face size f.
QSize boxSize(int faceSize);

// Where draw() places the turned box on `photo` (before clipping).
QRect boxRect(
    const QRect &photo, int headLine, int faceSize, int rotation, bool centreAlong = false);

// Draws the figure into `photo` turned by the rotation index (0 to 3; the
// printed top edge is the top, right, bottom or left edge), its head end
// headLine pixels from that edge and centred across the face direction;
// with centreAlong it is also centred along the face direction when the
// photo is longer that way. The box is filled with `background` first and
// everything is clipped to `photo`. Nothing is drawn for a face size below 1.
void draw(QPainter &painter, const QRect &photo, int headLine, int faceSize, int rotation,
    const QColor &background, bool centreAlong = false);

} // namespace FaceSilhouette
