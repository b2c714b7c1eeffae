#pragma once

#include "tessmarkstrings.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class QIODevice;

// Checks an image file chosen for a logo area against what the printer
// takes (size, JPEG coding, BMP depth) and decodes it for display. The
// checks read the file's headers only; the decoded image is never larger
// than kMaxShownSide on its longest side.
class LogoImageCheck
{
public:
    // The result codes of CLogoArea::LoadImage.
    enum Result {
        kFailed = 0, // not opened or decoded, wrong extension, or no JPEG start marker
        kAccepted = 1,
        kTooLarge = 2, // wider or taller than kMaxImageSide
        kProgressiveJpeg = 3,
        kUnsupportedSampling
        = 4, // JPEG whose three components are sampled unlike 4:4:4, 4:2:2 or 4:2:0
        kBadFrameHeader = 5, // JPEG frame header unreadable or not of three components
        kUnsupportedBmp = 6, // BMP whose pixels are not 24-bit
    };
    static constexpr int kMaxImageSide = 8000;
    static constexpr int kMaxShownSide = 2048;

    struct Outcome
    {
        int result = kFailed;
        QSize fileSize; // the file's own pixel size, when its header gave one
        QImage shown; // set by load() for an accepted file only
    };

    // The message that tells the operator of a refusal; none for kAccepted
    // or a code outside the table.
    static std::optional<TessmarkStrings::Id> messageFor(int result);

    // The result from the headers alone; nothing is decoded.
    static Outcome check(const QString &path);
    static Outcome check(const QByteArray &bytes, const QString &fileName);
    // check(), then an accepted file is decoded at no more than shownSize();
    // a file whose pixels cannot be decoded gives kFailed.
    static Outcome load(const QString &path);
    static Outcome load(const QByteArray &bytes, const QString &fileName);

    // The JPEG marker walk from the device's current position: kAccepted,
    // or kFailed, kProgressiveJpeg, kUnsupportedSampling, kBadFrameHeader.
    // The device's position afterwards is unspecified.
    static int checkJpeg(QIODevice &device);
    // The size a logo of the given size is decoded at: the same size, or
    // reduced by a whole divisor until the longest side fits kMaxShownSide.
    static QSize shownSize(const QSize &fileSize);

private:
    static Outcome run(QIODevice &device, const QString &fileName, bool decode);
};
