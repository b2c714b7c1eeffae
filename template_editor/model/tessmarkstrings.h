#pragma once

#include <QString>

// Tessmark's string table: the texts the template editor shows, looked up by
// their number and translated through the installed language file (context
// "Tessmark").
class TessmarkStrings
{
public:
    enum Id {
        // Refusal of a 51st area on a sheet.
        MaxAreasExceeded = 101,
        // Refusals of a save, and the question before overwriting a file.
        SaveAreasOverlap = 103,
        SaveReadOnly = 104,
        // Refusal of a template file that cannot be opened.
        InvalidFormat = 105,
        DriveNotSupported = 106,
        DriveFull = 107,
        SaveNoPhotoArea = 109,
        SaveOverwrite = 110,
        // Refusals of a logo image file, one for each kind of fault.
        ImageOpenFailed = 114,
        ImageTooLarge = 115,
        ImageProgressiveJpeg = 116,
        ImageJpegFormat = 117,
        ImageBmpFormat = 130,
        // Followed directly by the missing file's path.
        SaveLogoMissing = 131,
        // Names of the display units after millimetres, whose "mm" is fixed.
        UnitInch = 133,
        UnitPixel = 134,
    };

    // The translated text; empty for an id the table does not hold.
    static QString text(Id id);
    // The untranslated English text.
    static QString sourceText(Id id);

    // The window title, the program's name in every language.
    static QString programName() { return QStringLiteral("Tessmark"); }
};
