#pragma once

#include "cappinfo.h"
#include "capplanguageinfo.h"
#include "cprinterinfo.h"
#include "xmldocument.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// The printers, papers, tools and languages of "config.xml", read once and
// then looked up by index or by exact (case-sensitive) name. Lookups return a
// borrowed record, or nullptr / false / 0 / "" when nothing matches.
class CConfigInfo
{
public:
    CConfigInfo() = default;
    CConfigInfo(const CConfigInfo &) = delete;
    CConfigInfo &operator=(const CConfigInfo &) = delete;
    virtual ~CConfigInfo() = default;

    // Reads the file and appends what it lists. A missing or malformed file is
    // an empty document: true, and nothing is added. Subclasses may refuse.
    bool Load(const QString &path);
    bool LoadFromBytes(const QByteArray &bytes);

    int GetPrinterCount() const { return static_cast<int>(m_printers.size()); }
    bool GetPrinterName(int index, QString &name) const;
    CPrinterInfo *GetPrinter(int index) const;
    CPrinterInfo *FindPrinter(const QString &name) const;
    int GetAvailableAppCount(int printerIndex) const;
    CAppInfo *GetApp(int index) const;
    CAppInfo *GetAvailableApp(int printerIndex, int k) const;
    int GetLanguageCount() const { return static_cast<int>(m_languages.size()); }
    CAppLanguageInfo *GetLanguage(int index) const;

protected:
    // Reads everything this class knows from a parsed document; subclasses read
    // their own sections after calling it.
    virtual bool Read(const XmlDocument &doc);

    virtual void ReadPrinter(const XmlNode &element);
    virtual void ReadAvailableApp(CPrinterInfo &printer, const XmlNode &element);
    virtual void ReadPaper(CPrinterInfo &printer, const XmlNode &element);
    virtual void ReadApplication(const XmlNode &element);
    virtual void ReadMultilingualization(const XmlNode &element);

private:
    std::vector<std::unique_ptr<CPrinterInfo>> m_printers;
    std::vector<std::unique_ptr<CAppInfo>> m_applications;
    std::vector<std::unique_ptr<CAppLanguageInfo>> m_languages;
};
