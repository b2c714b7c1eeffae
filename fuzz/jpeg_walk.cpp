#include "fuzztarget.h"

#include "logoimagecheck.h"

#include <QBuffer>

// The logo check: the JPEG marker walk on its own, and the header check of the
// same bytes as a JPEG and as a BMP file.
FUZZ_TARGET(jpeg_walk)
{
    const QByteArray input = fuzz::bytes(data, size);
    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    const int walked = LogoImageCheck::checkJpeg(buffer);
    fuzz::check(walked >= LogoImageCheck::kFailed && walked <= LogoImageCheck::kBadFrameHeader
            && walked != LogoImageCheck::kTooLarge,
        "the walk gives one of its own results");

    for (const QString &fileName : { QStringLiteral("logo.jpg"), QStringLiteral("logo.bmp") }) {
        const LogoImageCheck::Outcome outcome = LogoImageCheck::check(input, fileName);
        fuzz::check(outcome.shown.isNull(), "the check decodes nothing");
        if (outcome.result == LogoImageCheck::kAccepted)
            fuzz::check(outcome.fileSize.width() <= LogoImageCheck::kMaxImageSide
                    && outcome.fileSize.height() <= LogoImageCheck::kMaxImageSide,
                "an accepted logo fits the printer");
    }
    return 0;
}
