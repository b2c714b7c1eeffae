#pragma once

#include "cpackagepaperinfo.h"

#include <QString>

#include <memory>
#include <vector>

// The package entry of one printer: its name and its papers (owned), in file order.
class CPackagePrtInfo
{
public:
    virtual ~CPackagePrtInfo() = default;
    void SetName(const QString &name) { m_name = name; }
    QString GetName() const { return m_name; }
    virtual void AddPaper(std::unique_ptr<CPackagePaperInfo> paper);
    int GetPaperCount() const { return static_cast<int>(m_papers.size()); }
    // The first paper whose size name equals name exactly.
    virtual CPackagePaperInfo *FindPaper(const QString &name) const;
    CPackagePaperInfo *GetPaper(int index) const;

private:
    QString m_name;
    std::vector<std::unique_ptr<CPackagePaperInfo>> m_papers;
};
