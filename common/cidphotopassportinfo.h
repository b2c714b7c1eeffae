#pragma once

#include "cidphotopassporttemplate.h"

#include <memory>
#include <vector>

// The passport sizes of a printer, in configuration order (owned).
class CIdPhotoPassportInfo
{
public:
    virtual ~CIdPhotoPassportInfo() = default;

    virtual void Add(std::unique_ptr<CIdPhotoPassportTemplate> record);
    CIdPhotoPassportTemplate *GetAt(int index) const;
    // The first record whose name equals `name` ignoring letter case.
    virtual CIdPhotoPassportTemplate *FindByName(const QString &name) const;
    int GetCount() const { return static_cast<int>(m_records.size()); }
    virtual void RemoveAll() { m_records.clear(); }

private:
    std::vector<std::unique_ptr<CIdPhotoPassportTemplate>> m_records;
};
