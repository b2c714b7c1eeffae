#pragma once

#include "cpackageitem.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class ProfileFile;

// The package being edited: an ordered list of items (list order is print order
// and file order) and whether it changed since it was loaded or saved.
//
// The package file is a Windows-1252 INI file with one section "print<n>" per
// item, n counting from 1, keys "layout", "location", then "qty" only above 1 and
// "logo" only when 0. Reading stops at the first missing section, at an unknown
// location and after kMaxPackageItems sections.
class CPackageData
{
public:
    static constexpr int kMaxPackageItems = 99;

    // A package's file name: the name and ".txt".
    static QString FileName(const QString &name) { return name + QStringLiteral(".txt"); }
    // Where a package is stored: package folder (ending in "/") + paper folder
    // + "/" + FileName(name).
    static QString FilePath(
        const QString &packageFolder, const QString &paperFolder, const QString &name)
    {
        return packageFolder + paperFolder + u'/' + FileName(name);
    }

    CPackageData() = default;
    CPackageData(const CPackageData &) = delete;
    CPackageData &operator=(const CPackageData &) = delete;
    virtual ~CPackageData() = default;

    // Replaces the list by the items of the file; true when it holds one at least.
    // Leaves the modified flag alone.
    virtual bool Read(const QString &path);
    bool ReadBytes(const QByteArray &bytes);
    // Writes the file whole to a temporary file and renames it into place, so a
    // failed write leaves the previous file as it was. True only when every byte
    // reached the file.
    virtual bool Write(const QString &path) const;
    enum class WriteResult { Written, NotCreated, NotWritten };
    // Write, telling a file that could not be created from a write that failed.
    WriteResult writeFile(const QString &path) const;
    // The file's bytes; false when an item's template name would not read back
    // as it is (a line break, blanks or quotes around it, a character Windows-1252
    // lacks), in which case the file must not be written.
    bool WriteBytes(QByteArray &bytes) const;
    // True when a template name reads back from the package file unchanged.
    static bool keepsTemplateName(const QString &name);
    // The first item whose template name the file would not keep; -1 if none.
    int firstUnkeptItem() const;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    CPackageItem *GetAt(int index) const;
    bool Add(std::unique_ptr<CPackageItem> item);
    bool RemoveAt(int index);
    bool RemoveAll();
    // Inserts after the item at index when after is set, else before it.
    bool InsertAt(int index, std::unique_ptr<CPackageItem> item, bool after);
    // Takes the item out of the list without destroying it.
    std::unique_ptr<CPackageItem> DetachAt(int index);

    void SetModified(bool modified) { m_modified = modified; }
    bool IsModified() const { return m_modified; }

    // Sections of the last file read that reading did not reach (after a gap,
    // beyond print99, from an unknown location on, or of other names). Saving
    // drops them, so the operator must hear about them.
    int unreadSectionCount() const { return m_unreadSections; }
    // The last file read was larger than a package file can be
    // (ProfileFile::kMaxFileSize), so nothing of it was read.
    bool wasTooLarge() const { return m_tooLarge; }

private:
    void readProfile(const ProfileFile &profile);

    std::vector<std::unique_ptr<CPackageItem>> m_items;
    bool m_modified = false;
    int m_unreadSections = 0;
    bool m_tooLarge = false;
};
