#pragma once

#include "cidphotopassportinfo.h"

#include <QString>

#include <memory>

class ProfileFile;

// The operator's own ID-photo sizes for the current printer, kept in
// "custom_id_setting.txt" in the ID-photo folder and held here in file order.
// The file names the printer it was made for; its pixel values are that
// printer's, so a file of another printer is neither read nor written.
class CIdPhotoCustomTemplateInfo
{
public:
    static inline const QString kFileName = QStringLiteral("custom_id_setting.txt");
    static inline const QString kPrinterSection = QStringLiteral("printer");

    // Results of Load, SaveSetting and SaveAll.
    enum Result {
        kWriteFailed = 0, // the file could not be written; it is left as it was
        kDone = 1,
        kNoFile = -1,
        kOtherPrinter = -2,
        kTooLarge = -3, // larger than any settings file: not read, left as it is
    };
    static constexpr int kMaxRotation = 3; // rotation indices run 0 to 3

    virtual ~CIdPhotoCustomTemplateInfo() = default;

    // The ID-photo folder (with or without a trailing '/'), and the current
    // printer's name and DPI; set by the application at start-up.
    void SetIdPhotoFolder(const QString &folder) { m_folder = folder; }
    void SetPrinter(const QString &name, int dpi)
    {
        m_printerName = name;
        m_dpi = dpi;
    }

    virtual QString GetFilePath() const;
    // Replaces the list by the file's valid settings. kNoFile, kOtherPrinter
    // or kTooLarge leave the list as it was.
    virtual int Load();
    // Rewrites the file from the list (kDone or kWriteFailed).
    virtual int SaveAll();
    // Writes one setting into its section, updating a section of the same
    // name in any letter case in place; the list is not changed.
    virtual int SaveSetting(const CIdPhotoPassportTemplate &setting);
    virtual void Add(std::unique_ptr<CIdPhotoPassportTemplate> setting);
    virtual CIdPhotoPassportTemplate *GetAt(int index) const { return m_settings.GetAt(index); }
    // The first setting whose name equals `name` ignoring letter case.
    virtual CIdPhotoPassportTemplate *FindByName(const QString &name) const
    {
        return m_settings.FindByName(name);
    }
    virtual int GetCount() const { return m_settings.GetCount(); }

    // "printer" names the file's own section, so no setting may carry it.
    static bool IsReservedName(const QString &name);

private:
    bool belongsToOtherPrinter(const ProfileFile &file) const;
    bool writePrinter(ProfileFile &file) const;
    static bool writeSetting(ProfileFile &file, const CIdPhotoPassportTemplate &setting);
    static std::unique_ptr<CIdPhotoPassportTemplate> readSetting(
        const ProfileFile &file, const QString &section);

    QString m_folder;
    QString m_printerName;
    int m_dpi = 0;
    CIdPhotoPassportInfo m_settings;
};
