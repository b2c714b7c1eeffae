#pragma once

#include "cconfiginfo.h"
#include "cidphotoprtinfo.h"

#include <memory>

// The configuration plus the ID-photo entry of one printer: per paper the
// template folder name and the file-information text boxes, and (in the
// template editor) the passport sizes.
class CIdPhotoConfigInfo : public CConfigInfo
{
public:
    // The package tool has no use for passport sizes and does not read them.
    enum class PassportSizes { Read, Ignore };

    explicit CIdPhotoConfigInfo(PassportSizes passports = PassportSizes::Read);

    void SetPrinterName(const QString &name) { m_printerName = name; }
    CIdPhotoPrtInfo *GetPrtInfo() const { return m_entry.get(); }
    int GetTextAreaCount(const QString &paperSize) const;
    TextAreaInfo *GetTextArea(const QString &paperSize, int index) const;

protected:
    // Refuses without a printer name; otherwise true, also when the printer has
    // no ID-photo entry (GetPrtInfo() is then nullptr).
    bool Read(const XmlDocument &doc) override;

    virtual bool ReadIdPhotoPrinter(const XmlNode &element);
    virtual void ReadIdPhotoPaper(CIdPhotoPrtInfo &entry, const XmlNode &element);
    virtual void ReadTextArea(CIdPhotoPaperInfo &paper, const XmlNode &element);
    virtual void ReadPassportTemplate(CIdPhotoPassportInfo &list, const XmlNode &element);

private:
    PassportSizes m_passports;
    QString m_printerName;
    std::unique_ptr<CIdPhotoPrtInfo> m_entry;
};
