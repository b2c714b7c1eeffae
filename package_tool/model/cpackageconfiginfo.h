#pragma once

#include "cconfiginfo.h"
#include "cpackageprtinfo.h"

#include <memory>

// The configuration plus the package entry of one printer: its application mode
// (2 offers the logo choice) and the pre-installed templates of its papers.
class CPackageConfigInfo : public CConfigInfo
{
public:
    static constexpr int kModeWithoutLogo = 1;
    static constexpr int kModeWithLogo = 2;

    virtual void SetPrinterName(const QString &name) { m_printerName = name; }
    // The package entry of the named printer; nullptr when the file has none.
    CPackagePrtInfo *GetPackagePrinter() const { return m_printer.get(); }
    virtual int GetApplicationMode() const { return m_applicationMode; }

protected:
    // Refuses without a printer name; otherwise true, also when the printer has
    // no package entry (mode 1, no package printer).
    bool Read(const XmlDocument &doc) override;
    virtual bool ReadPackagePrinter(const XmlNode &element);
    virtual bool ReadPackagePaper(CPackagePrtInfo &printer, const XmlNode &element);
    virtual bool ReadPreInstalled(CPackagePaperInfo &paper, const XmlNode &element);

private:
    QString m_printerName;
    int m_applicationMode = kModeWithoutLogo;
    std::unique_ptr<CPackagePrtInfo> m_printer;
};
