#pragma once

#include <QRect>

// Where a logo's image lies in its rectangle, in the editor's view and in the
// thumbnail alike.
namespace LogoFit {

// The image of imageWidth x imageHeight pixels (both above 0), turned by the
// rotation's quarter turns, as large as fits in r keeping its proportions,
// centred in r.
QRect imageRect(const QRect &r, int imageWidth, int imageHeight, int rotation);

} // namespace LogoFit
