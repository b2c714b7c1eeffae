#include "logofit.h"

#include "cobjectarea.h"

#include <utility>

QRect LogoFit::imageRect(const QRect &r, int imageWidth, int imageHeight, int rotation)
{
    qint64 iw = imageWidth;
    qint64 ih = imageHeight;
    if (CObjectArea::IsQuarterTurn(rotation))
        std::swap(iw, ih);
    // 64 bits, so that a large rectangle times a large image cannot wrap round.
    qint64 w = r.height() * iw / ih;
    qint64 h = r.height();
    if (w >= r.width()) {
        w = r.width();
        h = r.width() * ih / iw;
    }
    return QRect(
        int(r.left() + (r.width() - w) / 2), int(r.top() + (r.height() - h) / 2), int(w), int(h));
}
