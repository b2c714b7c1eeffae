#include "fuzztarget.h"

#include "cdib.h"

// The thumbnail reader. A bitmap that loads writes back to bytes that load to
// the same pixels.
FUZZ_TARGET(bmp_reader)
{
    CDib dib;
    if (!dib.loadFromBytes(fuzz::bytes(data, size))) {
        fuzz::check(!dib.GetBitmap() && dib.pixelByteCount() == 0, "a refused file holds nothing");
        return 0;
    }
    fuzz::check(dib.GetBitmap() && !dib.GetBitmap()->isNull(), "a loaded file holds a bitmap");
    fuzz::check(dib.pixelByteCount() == qint64(dib.width()) * CDib::kBytesPerPixel * dib.height(),
        "the pixel bytes are width x 3 x height");
    CDib again;
    fuzz::check(again.loadFromBytes(dib.toBytes()), "a written bitmap loads again");
    fuzz::check(*again.GetBitmap() == *dib.GetBitmap(), "a written bitmap keeps its pixels");
    return 0;
}
