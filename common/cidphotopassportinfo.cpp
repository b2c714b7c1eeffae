/*
 * Owns passport records in insertion order; GetAt gives nullptr outside 0 to count minus 1, and
 * ownership stays with the list.
 */
#include "cidphotopassportinfo.h"

void CIdPhotoPassportInfo::Add(std::unique_ptr<CIdPhotoPassportTemplate> record)
{
    m_records.push_back(std::move(record));
}

CIdPhotoPassportTemplate *CIdPhotoPassportInfo::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_records[index].get();
}

CIdPhotoPassportTemplate *CIdPhotoPassportInfo::FindByName(const QString &name) const
{
    // A linear scan, so among names equal ignoring case the earliest added wins.
    for (const auto &record : m_records) {
        if (record->GetName().compare(name, Qt::CaseInsensitive) == 0)
            return record.get();
    }
    return nullptr;
}
