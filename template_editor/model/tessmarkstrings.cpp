#include "tessmarkstrings.h"

#include "stringtable.h"

#include <QCoreApplication>

namespace {

constexpr char kContext[] = "Tessmark";

constexpr StringTableEntry kEntries[] = {
    { TessmarkStrings::MaxAreasExceeded,
        QT_TRANSLATE_NOOP("Tessmark", "Exceeding the max number of image areas.") },
    { TessmarkStrings::SaveAreasOverlap,
        QT_TRANSLATE_NOOP("Tessmark", "Failed to save. Areas are overlapped.") },
    { TessmarkStrings::SaveReadOnly,
        QT_TRANSLATE_NOOP("Tessmark",
            "Failed to save. This file is read only.\r\nPlease change the attribute or template "
            "name") },
    { TessmarkStrings::InvalidFormat,
        QT_TRANSLATE_NOOP("Tessmark", "Failed to open the file. Invalid format.") },
    { TessmarkStrings::DriveNotSupported,
        QT_TRANSLATE_NOOP("Tessmark", "The selected drive isn't supported.") },
    { TessmarkStrings::DriveFull,
        QT_TRANSLATE_NOOP("Tessmark", "The selected drive has no capacity.") },
    { TessmarkStrings::SaveNoPhotoArea,
        QT_TRANSLATE_NOOP("Tessmark", "Failed to save. There is no photo area.") },
    { TessmarkStrings::SaveOverwrite,
        QT_TRANSLATE_NOOP("Tessmark", "%s\nAlready exists.\nDo you want to overwrite it?") },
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
    { TessmarkStrings::SaveLogoMissing,
        QT_TRANSLATE_NOOP("Tessmark", "Failed to save file. Not found logo file.") },
    { TessmarkStrings::UnitInch, QT_TRANSLATE_NOOP("Tessmark", "inch") },
    { TessmarkStrings::UnitPixel, QT_TRANSLATE_NOOP("Tessmark", "pixel") },
};

constexpr StringTable kTable(kContext, kEntries);

} // namespace

QString TessmarkStrings::text(Id id)
{
    return kTable.text(id);
}

QString TessmarkStrings::sourceText(Id id)
{
    return kTable.sourceText(id);
}
