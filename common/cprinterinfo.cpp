/*
 * Finds a printer's papers by list position or by id; both return null, not an error, when no
 * paper matches.
 */
#include "cprinterinfo.h"

CPaperInfo *CPrinterInfo::GetPaper(int i) const
{
    if (i < 0 || i >= GetPaperCount())
        return nullptr;
    return m_papers[i].get();
}

CPaperInfo *CPrinterInfo::FindPaperById(int id) const
{
    for (const auto &paper : m_papers) {
        // With duplicate ids, the paper added first is returned.
        if (paper->GetId() == id)
            return paper.get();
    }
    return nullptr;
}
