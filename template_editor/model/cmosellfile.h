#pragma once

#include "templatefault.h"

#include <QByteArray>
#include <QString>

class CDib;
class CIdPhotoConfigInfo;
class CIdPhotoPrtInfo;
class CPaperInfo;
class CPrinterInfo;
class CSheet;

// The template file: "[sheet]" and one "[o<n>]" section per area, in
// Windows-1252 with CR LF lines and one NUL byte at the end, beside its
// thumbnail (same path, extension "bmp") and copies of its logo images.
//
// Validate() checks a file before it is opened; Read() fills an empty sheet;
// Write() stores a sheet with its thumbnail and logo copies. Checking and
// reading share one walk over the file, so a file that passes the check is
// always read completely. Every entry point also takes the file's bytes, so
// damaged and hostile files can be fed in directly; none of them trusts a
// count or a length found in the file.
class CMosellFile
{
public:
    // Folder of the templates Tessmark creates, below the ID-photo folder.
    static inline const QString kCategoryFolder = QStringLiteral("none");
    static inline const QString kTemplateExtension = QStringLiteral("ini");
    static constexpr int kMaxCaptionLength = 8;

    // What reading takes from the running program.
    struct ReadContext
    {
        // The current printer: its resolution gives the default trim-mark
        // length, its paper with the file's ribbon id the file-information texts.
        const CPrinterInfo *printer = nullptr;
        const CIdPhotoConfigInfo *idPhotoConfig = nullptr;
    };

    CMosellFile() = default;
    virtual ~CMosellFile();

    // True when the file can be opened: its name matches the file name, it
    // names a paper and every area section it announces is sound.
    virtual bool Validate(const QString &path) const;
    virtual bool IsValidRotation(int rotation) const { return rotation >= 0 && rotation <= 3; }
    // The same check on the bytes of a file called fileName.
    bool validateBytes(const QByteArray &bytes, const QString &fileName) const;
    // The check with the first rule the file breaks; no fault when it is sound.
    TemplateFault validation(const QString &path) const;
    TemplateFault validationOfBytes(const QByteArray &bytes, const QString &fileName) const;
    // The fault of a file that cannot be read at all: too large or unreadable.
    static TemplateFault unreadable(const QString &path);

    // Fills an empty sheet from the file and its thumbnail. False when a
    // section cannot be read; the areas made before it stay in the sheet.
    bool Read(const QString &path, CSheet &sheet, const ReadContext &context) const;
    // The same from bytes; path only places the template's folder and name.
    bool readBytes(const QByteArray &bytes, const QString &path, CSheet &sheet,
        const ReadContext &context) const;
    // Checks and, when the file is sound, reads it into an empty sheet, as
    // opening does, walking the file once. The sheet stays empty on a fault.
    TemplateFault openBytes(const QByteArray &bytes, const QString &path, CSheet &sheet,
        const ReadContext &context) const;

    // Writes the template file at path, the generated thumbnail (when the
    // sheet's auto-thumbnail flag is on and one is given) and the copies of
    // the logo files that still exist, then deletes the stray images of the
    // template's folder. Nothing is written unless the template name (the
    // file's base name) reads back from the file as it is (new names are
    // checked in full before they reach here), and the previous files stay as
    // they were unless every new one could be written.
    bool Write(
        const QString &path, const CSheet &sheet, const CDib *generatedThumbnail = nullptr) const;
    // The template file's bytes for a sheet saved as name; logos whose file
    // does not exist are left out.
    static QByteArray toBytes(const CSheet &sheet, const QString &name);

    // Template name of a path: the file name without its folder and without
    // the text from its last ".".
    static QString templateName(const QString &path);
    // The thumbnail beside the template file (CDib::thumbnailPath).
    static QString thumbnailPath(const QString &templatePath);
    // idPhotoFolder/category/paperFolder/name/pixelSizeFolder/name.ini
    static QString templatePath(const QString &idPhotoFolder, const QString &category,
        const QString &paperFolder, const QString &name, const QString &pixelSizeFolder);
    // The pixel size text of the ID-photo paper at the paper's position, else
    // the paper's pixel width and height as "<w>x<h>".
    static QString pixelSizeFolderName(
        const CPaperInfo &paper, int paperIndex, const CIdPhotoPrtInfo *idPhotoPrinter);
};
