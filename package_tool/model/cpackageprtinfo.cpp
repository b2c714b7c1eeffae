/*
 * Owns a printer's papers in the order they were added and finds them by exact name or by index,
 * giving nullptr when there is none.
 */
#include "cpackageprtinfo.h"

void CPackagePrtInfo::AddPaper(std::unique_ptr<CPackagePaperInfo> paper)
{
    // A null paper is dropped, so every stored paper can be dereferenced.
    if (paper)
        m_papers.push_back(std::move(paper));
}

CPackagePaperInfo *CPackagePrtInfo::FindPaper(const QString &name) const
{
    for (const auto &paper : m_papers) {
        if (paper->GetName() == name)
            return paper.get();
    }
    return nullptr;
}

CPackagePaperInfo *CPackagePrtInfo::GetPaper(int index) const
{
    if (index < 0 || index >= GetPaperCount())
        return nullptr;
    return m_papers[size_t(index)].get();
}
