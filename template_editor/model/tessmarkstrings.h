#pragma once

#include <QString>

// Tessmark's string table: the texts the template editor shows, looked up by
// their number and translated through the installed language file (context
// "Tessmark").
class TessmarkStrings
{
public:
    enum Id {
        // The window system could not be prepared; the program ends.
        OleInitFailed = 100,
        // Refusal of a 51st area on a sheet.
        MaxAreasExceeded = 101,
        // Refusal of a value typed into a bar.
        InvalidParameters = 102,
        // Refusals of a save, and the question before overwriting a file.
        SaveAreasOverlap = 103,
        SaveReadOnly = 104,
        // Refusal of a template file that cannot be opened.
        InvalidFormat = 105,
        DriveNotSupported = 106,
        DriveFull = 107,
        // Started without the printer, save folder or configuration.
        StartFromKavelo = 108,
        SaveNoPhotoArea = 109,
        SaveOverwrite = 110,
        // Refusals of a logo image file, one for each kind of fault.
        ImageOpenFailed = 114,
        ImageTooLarge = 115,
        ImageProgressiveJpeg = 116,
        ImageJpegFormat = 117,
        // The question before logos of the same file name take another file.
        LogoNameInUse = 118,
        // Column of the Open dialog's template list.
        TemplateNameColumn = 119,
        // Columns of the passport-size list.
        PassportNameColumn = 120,
        SizeColumn = 121,
        // Toolbar button texts.
        ToolNew = 122,
        ToolOpen = 123,
        ToolSave = 124,
        ToolAbout = 125,
        // First entry of the New dialog's size list.
        FreeSize = 126,
        // An entry of the New dialog's paper list: model name, then the size in
        // inches, millimetres and pixels.
        PaperEntryFormat = 127,
        ImageBmpFormat = 130,
        // Followed directly by the missing file's path.
        SaveLogoMissing = 131,
        // Names of the display units after millimetres, whose "mm" is fixed.
        // Filter name of the logo image chooser.
        PictureFiles = 132,
        UnitInch = 133,
        UnitPixel = 134,
        // The configuration does not name the printer Kavelo passed: the
        // printer, then the configuration file.
        UnknownPrinter = 170,
        // A logo file named as the template's thumbnail, which its copy would
        // overwrite: the file name.
        LogoIsThumbnailName = 171,
        // A logo file whose name the template file cannot hold as it is: the
        // file name.
        LogoNameNotStorable = 172,
        // The custom ID-photo settings file is too large to be one: the
        // file, then the largest size in bytes.
        SettingsFileTooLarge = 173,
        // Refusals of a proof: a file name of another kind, a folder that
        // takes no file, a disk that refused the bytes (each with the path),
        // and a printer that could not be started (its name).
        ProofFormatRefused = 180,
        ProofNotCreated = 181,
        ProofNotWritten = 182,
        ProofPrintFailed = 183,
        // A recent template whose file is gone, dropped from the list: the
        // template name, then its path.
        RecentTemplateGone = 190,
    };

    // The translated text; empty for an id the table does not hold.
    static QString text(Id id);
    // The untranslated English text.
    static QString sourceText(Id id);
    // SettingsFileTooLarge filled for the file at path.
    static QString settingsFileTooLarge(const QString &path);

    // The window title, the program's name in every language.
    static QString programName() { return QStringLiteral("Tessmark"); }
};
