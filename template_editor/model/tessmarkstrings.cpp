/*
 * Holds the editor's messages, labels and column texts as a compile-time table of ids and English
 * source texts, and answers lookups by id, either translated or as written. The table's context
 * string must be the same literal as the one in each QT_TRANSLATE_NOOP below, because the
 * translation tools file the texts under that context and the lookup asks for it.
 * settingsFileTooLarge is the one text whose placeholders are filled here; callers fill the
 * others.
 */
#include "tessmarkstrings.h"

#include "profilefile.h"
#include "stringtable.h"

#include <QCoreApplication>

namespace {

// Must equal the literal given to every QT_TRANSLATE_NOOP below; lookups under any other context
// would not find the translated texts.
constexpr char kContext[] = "Tessmark";

// QT_TRANSLATE_NOOP only marks each text for the translation tools and leaves it as the English
// literal; the translation happens at lookup. Texts with %s, %d or %.2f hold printf-style
// placeholders, while those with %1 and %2 are for QString::arg, as in settingsFileTooLarge, so a
// translation must keep the same kind and number of placeholders. Ids without an entry, such as
// those between 110 and 114, give an empty text.
constexpr StringTableEntry kEntries[] = {
    { TessmarkStrings::OleInitFailed,
        QT_TRANSLATE_NOOP("Tessmark",
            "OLE initialization failed.  Make sure that the OLE libraries are the correct "
            "version.") },
    { TessmarkStrings::MaxAreasExceeded,
        QT_TRANSLATE_NOOP("Tessmark", "Exceeding the max number of image areas.") },
    { TessmarkStrings::InvalidParameters, QT_TRANSLATE_NOOP("Tessmark", "Invalid parameters.") },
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
    { TessmarkStrings::StartFromKavelo,
        QT_TRANSLATE_NOOP("Tessmark", "Please start from Kavelo utility.") },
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
            "Failed to open image file. The Progressive JPEG image is not supported.\"") },
    { TessmarkStrings::ImageJpegFormat,
        QT_TRANSLATE_NOOP(
            "Tessmark", "Failed to open image file. This JPEG image format is not supported.") },
    { TessmarkStrings::LogoNameInUse,
        QT_TRANSLATE_NOOP("Tessmark", "%s already in use.\nContinue and replace existing file?") },
    { TessmarkStrings::TemplateNameColumn, QT_TRANSLATE_NOOP("Tessmark", "Template Name") },
    { TessmarkStrings::PassportNameColumn, QT_TRANSLATE_NOOP("Tessmark", "Passport Name") },
    { TessmarkStrings::SizeColumn, QT_TRANSLATE_NOOP("Tessmark", "Size") },
    { TessmarkStrings::ToolNew, QT_TRANSLATE_NOOP("Tessmark", "New") },
    { TessmarkStrings::ToolOpen, QT_TRANSLATE_NOOP("Tessmark", "Open") },
    { TessmarkStrings::ToolSave, QT_TRANSLATE_NOOP("Tessmark", "Save") },
    { TessmarkStrings::ToolAbout, QT_TRANSLATE_NOOP("Tessmark", "About") },
    { TessmarkStrings::FreeSize, QT_TRANSLATE_NOOP("Tessmark", "-- Free Size") },
    { TessmarkStrings::PaperEntryFormat,
        QT_TRANSLATE_NOOP("Tessmark", "%s (%.2fx%.2finch) (%dx%dmm) (%dx%dpixel)") },
    { TessmarkStrings::ImageBmpFormat,
        QT_TRANSLATE_NOOP(
            "Tessmark", "Failed to open image file. This BMP image format is not supported.") },
    { TessmarkStrings::SaveLogoMissing,
        QT_TRANSLATE_NOOP("Tessmark", "Failed to save file. Not found logo file.") },
    { TessmarkStrings::PictureFiles, QT_TRANSLATE_NOOP("Tessmark", "Picture Files") },
    { TessmarkStrings::UnitInch, QT_TRANSLATE_NOOP("Tessmark", "inch") },
    { TessmarkStrings::UnitPixel, QT_TRANSLATE_NOOP("Tessmark", "pixel") },
    { TessmarkStrings::UnknownPrinter,
        QT_TRANSLATE_NOOP("Tessmark",
            "The printer \"%1\" is not in the configuration file\n%2.\n"
            "Please start from Kavelo utility.") },
    { TessmarkStrings::LogoIsThumbnailName,
        QT_TRANSLATE_NOOP("Tessmark",
            "%s has the name of the template's thumbnail, which it would overwrite.\n"
            "Please choose a logo file or a template name that differs.") },
    { TessmarkStrings::LogoNameNotStorable,
        QT_TRANSLATE_NOOP("Tessmark",
            "The logo file name %s cannot be written into the template: it holds characters "
            "outside Windows-1252 or blanks at its start or end, and the printer would not find "
            "the logo.\nPlease rename the file or choose another one.") },
    { TessmarkStrings::SettingsFileTooLarge,
        QT_TRANSLATE_NOOP("Tessmark",
            "The custom settings file\n%1\nis larger than %2 bytes, more than any settings "
            "file. It is neither read nor changed.") },
    { TessmarkStrings::ProofFormatRefused,
        QT_TRANSLATE_NOOP("Tessmark",
            "A proof is written as a PDF or a PNG file, but the name\n%1\nends in neither "
            ".pdf nor .png.") },
    { TessmarkStrings::ProofNotCreated,
        QT_TRANSLATE_NOOP("Tessmark",
            "The proof could not be written to\n%1\nThe folder does not exist or may not be "
            "written to.") },
    { TessmarkStrings::ProofNotWritten,
        QT_TRANSLATE_NOOP("Tessmark",
            "The proof could not be written to\n%1\nThe disk refused the data: it may be full, "
            "read-only or removed. A file of that name is left as it was.") },
    { TessmarkStrings::ProofPrintFailed,
        QT_TRANSLATE_NOOP("Tessmark",
            "The proof could not be printed: the printer \"%1\" could not be started.") },
    { TessmarkStrings::RecentTemplateGone,
        QT_TRANSLATE_NOOP("Tessmark",
            "The template %1 is no longer there:\n%2\nIt may have been deleted or moved, or its "
            "card taken out. It is removed from the list of recent templates.") },
};

// Built at compile time from the context and the entries; text and sourceText read only this
// table.
constexpr StringTable kTable(kContext, kEntries);

} // namespace

// The text for id, translated through the table's context.
QString TessmarkStrings::text(Id id)
{
    return kTable.text(id);
}

// The English text exactly as written in the entry, for callers that need it untranslated.
QString TessmarkStrings::sourceText(Id id)
{
    return kTable.sourceText(id);
}

// %1 takes the path and %2 takes ProfileFile::kMaxFileSize in decimal; arg with two strings
// replaces both at once, so a path that contains "%2" is not filled in a second time.
QString TessmarkStrings::settingsFileTooLarge(const QString &path)
{
    return text(SettingsFileTooLarge).arg(path, QString::number(ProfileFile::kMaxFileSize));
}
