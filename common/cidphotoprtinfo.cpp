/*
 * Finds a printer's ID-photo paper by position or by case-sensitive size text, giving nullptr when
 * none matches.
 */
#include "cidphotoprtinfo.h"

CIdPhotoPaperInfo *CIdPhotoPrtInfo::GetPaper(int i) const
{
    if (i < 0 || i >= GetPaperCount())
        return nullptr;
    return m_papers[i].get();
}

CIdPhotoPaperInfo *CIdPhotoPrtInfo::FindPaper(const QString &size) const
{
    for (const auto &paper : m_papers) {
        if (paper->GetPaperSize() == size)
            return paper.get();
    }
    return nullptr;
}
