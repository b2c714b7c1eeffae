#include "fuzztarget.h"

#include "cpackagedata.h"
#include "cpackageitem.h"

namespace {

// Any logo value other than 0 means "print the logo" and is written as such.
bool sameItems(const CPackageData &a, const CPackageData &b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (int i = 0; i < a.GetCount(); ++i) {
        const CPackageItem &x = *a.GetAt(i);
        const CPackageItem &y = *b.GetAt(i);
        if (x.GetTemplateName() != y.GetTemplateName() || x.GetLocation() != y.GetLocation()
            || x.GetQuantity() != y.GetQuantity() || (x.GetLogo() == 0) != (y.GetLogo() == 0))
            return false;
    }
    return true;
}

} // namespace

// A package file as Parvane and kavelo-cli read it. What was read and can be
// written must read back to the same items.
FUZZ_TARGET(package_file)
{
    CPackageData package;
    if (!package.ReadBytes(fuzz::bytes(data, size)))
        return 0;
    fuzz::check(package.GetCount() <= CPackageData::kMaxPackageItems, "at most 99 items");
    QByteArray written;
    if (!package.WriteBytes(written))
        return 0;
    CPackageData again;
    fuzz::check(again.ReadBytes(written), "a written package reads again");
    fuzz::check(sameItems(package, again), "a written package reads back to the same items");
    return 0;
}
