/*
 * Reads and writes a package as an INI profile with sections print1, print2 and so on, one per
 * item, and keeps the item list the editor changes. Reading fills the list from consecutive
 * sections and counts the sections it skipped. Writing refuses when any template name would not
 * read back unchanged, builds a new profile in list order, and hands its bytes to an atomic write.
 * Every way into the list sets this package as the item's owner, so the item's setters mark it
 * modified.
 */
#include "cpackagedata.h"

#include "atomicwrite.h"
#include "profilefile.h"

#include <QSet>

namespace {

const QString kLayoutKey = QStringLiteral("layout");
const QString kLocationKey = QStringLiteral("location");
const QString kQuantityKey = QStringLiteral("qty");
const QString kLogoKey = QStringLiteral("logo");
// The layout default that ends the list; compared exactly.
const QString kNoValue = QStringLiteral("No Value");
const QString kPrinterWord = QStringLiteral("printer");
const QString kCardWord = QStringLiteral("sd");

// Section names are lower case; for example, 3 gives "print3". The unread count compares
// lower-cased profile names against these.
QString sectionName(int number)
{
    return QStringLiteral("print%1").arg(number);
}

} // namespace

bool CPackageData::Read(const QString &path)
{
    readProfile(ProfileFile(path, ProfileFile::Encoding::Ansi));
    return GetCount() > 0;
}

bool CPackageData::ReadBytes(const QByteArray &bytes)
{
    readProfile(ProfileFile::fromBytes(bytes, ProfileFile::Encoding::Ansi));
    return GetCount() > 0;
}

void CPackageData::readProfile(const ProfileFile &profile)
{
    // Clears the list without touching the modified flag.
    RemoveAll();
    m_tooLarge = profile.isTooLarge();
    for (int n = 1; n <= kMaxPackageItems; ++n) {
        const QString section = sectionName(n);
        // A missing layout key reads as the sentinel, as does a layout written literally as "No
        // Value". Either ends the list, so print1, print2, print4 yields two items.
        const QString layout = profile.readString(section, kLayoutKey, kNoValue);
        if (layout == kNoValue)
            break;
        auto item = std::make_unique<CPackageItem>();
        item->SetTemplateName(layout);
        const QString location = profile.readString(section, kLocationKey, kPrinterWord);
        // Matching ignores case: "SD" is custom and "Printer" is pre-installed, and a missing key
        // defaults to printer. Any other text stops reading, and the item just built is dropped.
        if (location.compare(kCardWord, Qt::CaseInsensitive) == 0)
            item->SetLocation(CPackageItem::Custom);
        else if (location.compare(kPrinterWord, Qt::CaseInsensitive) == 0)
            item->SetLocation(CPackageItem::PreInstalled);
        else
            break;
        const int quantity = profile.readInt(section, kQuantityKey, 1);
        // A zero or negative qty leaves the item's default of 1.
        if (quantity > 0)
            item->SetQuantity(quantity);
        const int logo = profile.readInt(section, kLogoKey, 1);
        // Negative values become 0, no logo; 1 and above all mean logo.
        item->SetLogo(logo < 0 ? 0 : logo);
        item->SetOwner(this);
        m_items.push_back(std::move(item));
    }

    // Every profile section that is not print1 to printN, for the N items read, counts as unread.
    // With print1, print2, print5 and Extra, two items are read and two sections are unread.
    QSet<QString> read;
    for (int n = 1; n <= GetCount(); ++n)
        read.insert(sectionName(n));
    m_unreadSections = 0;
    for (const QString &name : profile.sectionNames()) {
        if (!read.contains(name.toLower()))
            ++m_unreadSections;
    }
}

bool CPackageData::WriteBytes(QByteArray &bytes) const
{
    ProfileFile profile;
    int n = 1;
    // A name that would change refuses the whole write before anything is built, and bytes is left
    // untouched.
    if (firstUnkeptItem() >= 0)
        return false;
    for (const auto &item : m_items) {
        const QString section = sectionName(n);
        bool ok = profile.writeString(section, kLayoutKey, item->GetTemplateName());
        // Each write call comes before "&& ok", so every key is attempted and a failure shows only
        // in ok.
        ok = profile.writeString(section, kLocationKey,
                 item->GetLocation() == CPackageItem::Custom ? kCardWord : kPrinterWord)
            && ok;
        // qty and logo are written only when they differ from the defaults that reading restores:
        // 1, and logo on.
        if (item->GetQuantity() > 1)
            ok = profile.writeString(section, kQuantityKey, QString::number(item->GetQuantity()))
                && ok;
        if (item->GetLogo() == 0)
            ok = profile.writeString(section, kLogoKey, QStringLiteral("0")) && ok;
        if (!ok)
            break;
        ++n;
    }
    bytes = profile.toBytes();
    // n is one more than the sections fully written, so three items all written give n 4 and true.
    // An empty list gives n 1 and true. A failed key stops the loop and gives false, though bytes
    // still holds what was built.
    return n == GetCount() + 1;
}

bool CPackageData::Write(const QString &path) const
{
    return writeFile(path) == WriteResult::Written;
}

CPackageData::WriteResult CPackageData::writeFile(const QString &path) const
{
    QByteArray bytes;
    if (!WriteBytes(bytes))
        return WriteResult::NotWritten;
    // Maps the atomic writer's result one to one; the trailing return covers a value outside the
    // enum.
    switch (AtomicWrite::write(path, bytes)) {
    case AtomicWrite::Result::Written:
        return WriteResult::Written;
    case AtomicWrite::Result::NotCreated:
        return WriteResult::NotCreated;
    case AtomicWrite::Result::NotWritten:
        break;
    }
    return WriteResult::NotWritten;
}

bool CPackageData::keepsTemplateName(const QString &name)
{
    // A name read back changed would name another template, or none.
    return ProfileFile::readBack(name) == name;
}

int CPackageData::firstUnkeptItem() const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (!keepsTemplateName(m_items[size_t(i)]->GetTemplateName()))
            return i;
    }
    return -1;
}

CPackageItem *CPackageData::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_items[size_t(index)].get();
}

// Appends the item, makes this package its owner and marks the package modified.
bool CPackageData::Add(std::unique_ptr<CPackageItem> item)
{
    item->SetOwner(this);
    m_items.push_back(std::move(item));
    SetModified(true);
    return true;
}

bool CPackageData::RemoveAt(int index)
{
    // An out-of-range index changes nothing and still returns true.
    if (index < 0 || index >= GetCount())
        return true;
    m_items.erase(m_items.begin() + index);
    SetModified(true);
    return true;
}

bool CPackageData::RemoveAll()
{
    m_items.clear();
    return true;
}

bool CPackageData::InsertAt(int index, std::unique_ptr<CPackageItem> item, bool after)
{
    // Inserting after the last item appends; any other index must name an item.
    if (index < 0 || index >= GetCount() || !item)
        return true;
    item->SetOwner(this);
    // With after set, index 2 inserts at position 3; without it, the item goes to position 2 and
    // pushes the old item down.
    m_items.insert(m_items.begin() + index + (after ? 1 : 0), std::move(item));
    SetModified(true);
    return true;
}

std::unique_ptr<CPackageItem> CPackageData::DetachAt(int index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    // Unlike RemoveAt, this leaves the modified flag alone and leaves the item's owner pointer as
    // it was.
    std::unique_ptr<CPackageItem> item = std::move(m_items[size_t(index)]);
    m_items.erase(m_items.begin() + index);
    return item;
}
