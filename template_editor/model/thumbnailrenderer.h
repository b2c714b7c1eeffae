#pragma once

#include <QColor>
#include <QString>

#include <memory>

class CDib;
class CSheet;
class QPainter;

// Draws a sheet's thumbnail: the held thumbnail when it is kept, otherwise
// the safe area in small with its photo areas (fill and face silhouette),
// logos and editable texts, and the thumbnail text on top.
namespace ThumbnailRenderer {

// Gap codes: thumbnail pixels by which an area edge is pulled back when it
// would otherwise merge with the safe edge or a neighbour.
constexpr int kFileGapX = 2; // the thumbnail written beside a template
constexpr int kFileGapY = 1;
constexpr int kViewGap = 1; // the view's thumbnail bitmap
// A portrait safe area on a landscape thumbnail is drawn this fraction of the
// thumbnail's height wide, centred between grey side bands.
constexpr double kPortraitWidthFactor = 0.9;
inline const QColor kBandColor { 192, 192, 192 };
// The thumbnail text's point size is the thumbnail height in points / 6.5.
constexpr double kTextSizeDivisor = 6.5;

void RenderThumbnail(const CSheet &sheet, const QString &thumbnailText, QPainter &painter,
    int width, int height, int gapX, int gapY);

// The 160 x 120 thumbnail written beside a template file.
std::unique_ptr<CDib> MakeFileThumbnail(const CSheet &sheet, const QString &thumbnailText);

} // namespace ThumbnailRenderer
