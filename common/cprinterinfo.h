#pragma once

#include "cpaperinfo.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One printer of the configuration: name, resolution, its save sub-folder, the
// names of the tools allowed for it and its papers (owned).
class CPrinterInfo
{
public:
    virtual ~CPrinterInfo() = default;

    void SetName(const QString &name) { m_name = name; }
    QString GetName() const { return m_name; }
    virtual void AddAvailableAppName(const QString &name) { m_appNames.append(name); }
    QString GetAvailableAppName(int k) const { return m_appNames.value(k); }
    int GetAvailableAppCount() const { return static_cast<int>(m_appNames.size()); }
    virtual void AddPaper(std::unique_ptr<CPaperInfo> paper)
    {
        m_papers.push_back(std::move(paper));
    }
    int GetPaperCount() const { return static_cast<int>(m_papers.size()); }
    CPaperInfo *GetPaper(int i) const;
    virtual CPaperInfo *FindPaperById(int id) const;
    int GetDpi() const { return m_dpi; }
    void SetDpi(int dpi) { m_dpi = dpi; }
    void SetSaveFolder(const QString &folder) { m_saveFolder = folder; }
    QString GetSaveFolder() const { return m_saveFolder; }

private:
    QString m_name;
    int m_dpi = 0;
    QString m_saveFolder; // relative to the save folder the launcher passes on
    QStringList m_appNames;
    std::vector<std::unique_ptr<CPaperInfo>> m_papers;
};
