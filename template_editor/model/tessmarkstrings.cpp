#include "tessmarkstrings.h"

#include <QCoreApplication>

namespace {

constexpr char kContext[] = "Tessmark";

struct Entry
{
    TessmarkStrings::Id id;
    const char *text;
};

constexpr Entry kTable[] = {
    { TessmarkStrings::MaxAreasExceeded,
        QT_TRANSLATE_NOOP("Tessmark", "Exceeding the max number of image areas.") },
    { TessmarkStrings::ImageOpenFailed,
        QT_TRANSLATE_NOOP("Tessmark", "Failed to open image file.") },
    { TessmarkStrings::ImageTooLarge,
        QT_TRANSLATE_NOOP("Tessmark", "Failed to open image file. The image size is too large.") },
    { TessmarkStrings::ImageProgressiveJpeg,
        QT_TRANSLATE_NOOP("Tessmark",
            "Failed to open image file. The Progressive JPEG image is not supported.") },
    { TessmarkStrings::ImageJpegFormat,
        QT_TRANSLATE_NOOP(
            "Tessmark", "Failed to open image file. This JPEG image format is not supported.") },
    { TessmarkStrings::ImageBmpFormat,
        QT_TRANSLATE_NOOP(
            "Tessmark", "Failed to open image file. This BMP image format is not supported.") },
    { TessmarkStrings::UnitInch, QT_TRANSLATE_NOOP("Tessmark", "inch") },
    { TessmarkStrings::UnitPixel, QT_TRANSLATE_NOOP("Tessmark", "pixel") },
};

const char *find(TessmarkStrings::Id id)
{
    for (const Entry &entry : kTable) {
        if (entry.id == id)
            return entry.text;
    }
    return nullptr;
}

} // namespace

QString TessmarkStrings::text(Id id)
{
    const char *source = find(id);
    return source ? QCoreApplication::translate(kContext, source) : QString();
}

QString TessmarkStrings::sourceText(Id id)
{
    const char *source = find(id);
    return source ? QString::fromUtf8(source) : QString();
}
