#pragma once

#include "cidphotocustomtemplateinfo.h"
#include "cidphotopaperinfo.h"
#include "cidphotopassportinfo.h"

#include <QString>

#include <memory>
#include <vector>

// The ID-photo entry of one printer. Its papers pair by position with the
// printer's papers of the main configuration.
class CIdPhotoPrtInfo
{
public:
    virtual ~CIdPhotoPrtInfo() = default;

    void SetName(const QString &name) { m_name = name; }
    QString GetName() const { return m_name; }
    void AddPaper(std::unique_ptr<CIdPhotoPaperInfo> paper)
    {
        m_papers.push_back(std::move(paper));
    }
    int GetPaperCount() const { return static_cast<int>(m_papers.size()); }
    CIdPhotoPaperInfo *GetPaper(int i) const;
    // The first paper whose size text equals `size` exactly.
    CIdPhotoPaperInfo *FindPaper(const QString &size) const;
    CIdPhotoPassportInfo &GetPassportInfo() { return m_passports; }
    const CIdPhotoPassportInfo &GetPassportInfo() const { return m_passports; }
    // The operator's custom sizes (template editor; the package tool never loads them).
    CIdPhotoCustomTemplateInfo &GetCustomTemplateInfo() { return m_customSettings; }
    const CIdPhotoCustomTemplateInfo &GetCustomTemplateInfo() const { return m_customSettings; }

private:
    QString m_name;
    std::vector<std::unique_ptr<CIdPhotoPaperInfo>> m_papers;
    CIdPhotoPassportInfo m_passports;
    CIdPhotoCustomTemplateInfo m_customSettings;
};
