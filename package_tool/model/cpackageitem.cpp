/*
 * Holds one package entry and tells its owning package about every change. It also maps the
 * pre-installed full-bleed template name to and from the text shown to the operator. A copy takes
 * the four values but not the owner, while assignment keeps the target's own owner and marks that
 * owner modified.
 */
#include "cpackageitem.h"

#include "cpackagedata.h"
#include "parvanestrings.h"

namespace {
const QString kFullBleed = QStringLiteral("Full bleed");
}

// The owner stays null, so changes to the copy mark nothing until a package adopts it.
CPackageItem::CPackageItem(const CPackageItem &other)
    : m_templateName(other.m_templateName)
    , m_location(other.m_location)
    , m_quantity(other.m_quantity)
    , m_logo(other.m_logo)
{ }

CPackageItem &CPackageItem::operator=(const CPackageItem &other)
{
    m_templateName = other.m_templateName;
    m_location = other.m_location;
    m_quantity = other.m_quantity;
    m_logo = other.m_logo;
    NotifyOwner();
    return *this;
}

void CPackageItem::SetTemplateName(const QString &name)
{
    m_templateName = name;
    NotifyOwner();
}

void CPackageItem::SetLocation(int location)
{
    m_location = location;
    NotifyOwner();
}

void CPackageItem::SetQuantity(int quantity)
{
    m_quantity = quantity;
    NotifyOwner();
}

void CPackageItem::SetLogo(int logo)
{
    m_logo = logo;
    NotifyOwner();
}

QString CPackageItem::ToDisplayName() const
{
    return ToDisplayName(m_templateName, m_location);
}

QString CPackageItem::FromDisplayName(const QString &text) const
{
    return FromDisplayName(text, m_location);
}

QString CPackageItem::ToDisplayName(const QString &name, int location)
{
    // Only pre-installed items are renamed; a custom template called "Full bleed" shows as it is.
    // Matching ignores case, so "FULL BLEED" also shows the translated text.
    if (location == PreInstalled && name.compare(kFullBleed, Qt::CaseInsensitive) == 0)
        return ParvaneStrings::text(ParvaneStrings::FullBleedPrint);
    return name;
}

QString CPackageItem::FromDisplayName(const QString &text, int location)
{
    // Any casing of the shown text gives back the exact spelling "Full bleed", so the stored name
    // does not depend on how it was typed.
    if (location == PreInstalled
        && text.compare(ParvaneStrings::text(ParvaneStrings::FullBleedPrint), Qt::CaseInsensitive)
            == 0)
        return kFullBleed;
    return text;
}

void CPackageItem::NotifyOwner()
{
    // Items without an owner, such as fresh copies, change nothing else.
    if (m_owner)
        m_owner->SetModified(true);
}
