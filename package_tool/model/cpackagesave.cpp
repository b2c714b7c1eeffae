/*
 * Decides whether a package may be saved and, if so, writes it, speaking to the operator through a
 * Prompter. refusal runs its checks in a fixed order and returns the first that fails. refusalText
 * builds the message for that result and repeats the same name check so the reason matches. write
 * prepares the folders and checks the drive through CDirUtil before the package's atomic write.
 */
#include "cpackagesave.h"

#include "cdirutil.h"
#include "cpackagedata.h"
#include "cpackageitem.h"
#include "fileattributes.h"
#include "namecheck.h"
#include "prompter.h"

#include <QFileInfo>

namespace {

// A stored name need only read back as it is, but no file on the card can
// bear a device name, whichever way the name came.
NameCheck::Result checkName(const QString &name, CPackageSave::NameOrigin origin)
{
    // A typed name gets the full check; a stored one gets only the device-name test and the
    // read-back check.
    if (origin == CPackageSave::NameOrigin::Entered)
        return NameCheck::check(name);
    // The device-name fault is filled in by hand so that NameCheck::message can explain it like
    // any other fault.
    if (NameCheck::isDeviceName(name)) {
        NameCheck::Result result;
        result.fault = NameCheck::Fault::DeviceName;
        result.name = name;
        return result;
    }
    return NameCheck::checkStored(name);
}

} // namespace

std::optional<ParvaneStrings::Id> CPackageSave::refusal(
    const CPackageData &package, const QString &name, const QString &path, NameOrigin origin)
{
    using S = ParvaneStrings;
    // The order decides which message wins: an empty package is reported before any name problem,
    // and the file's attributes are examined only when everything else passes.
    if (package.GetCount() == 0)
        return S::NoLayout;
    if (package.firstUnkeptItem() >= 0)
        return S::LayoutNameNotKept;
    if (name.isEmpty())
        return S::NoPackageName;
    if (!checkName(name, origin).isAccepted())
        return S::NameNotAvailable;
    // A file not yet there has no attributes to refuse; read-only is reported before hidden.
    if (QFileInfo::exists(path)) {
        if (FileAttributes::isReadOnly(path))
            return S::ReadOnlyFile;
        if (FileAttributes::isHidden(path))
            return S::HiddenFile;
    }
    return std::nullopt;
}

QString CPackageSave::refusalText(
    ParvaneStrings::Id refusal, const CPackageData &package, const QString &name, NameOrigin origin)
{
    QString text = ParvaneStrings::text(refusal);
    if (refusal == ParvaneStrings::LayoutNameNotKept) {
        // firstUnkeptItem is searched again; if it gives -1, GetAt returns nullptr and the quotes
        // enclose an empty name.
        const CPackageItem *item = package.GetAt(package.firstUnkeptItem());
        return text.arg(u'"' + (item ? item->GetTemplateName() : QString()) + u'"');
    }
    if (refusal == ParvaneStrings::NameNotAvailable) {
        // An empty reason adds nothing, so the numbered message stands alone.
        if (const QString reason = NameCheck::message(checkName(name, origin)); !reason.isEmpty())
            text += u'\n' + reason;
    }
    return text;
}

bool CPackageSave::write(const CPackageData &package, const QString &path,
    const QString &saveFolder, const QString &packageFolder, Prompter &prompter,
    const VolumeProvider &volumes)
{
    using S = ParvaneStrings;
    const CDirUtil dirs(prompter, volumes);
    if (!dirs.CreateFolders(saveFolder, path))
        return false; // the system's reason was shown
    if (!dirs.CheckFolder(
            packageFolder, kMinFreeBytes, S::text(S::DriveNotSupported), S::text(S::NoCapacity)))
        return false;
    // Written whole beside the old file and renamed over it, so a failure keeps the old one.
    switch (package.writeFile(path)) {
    case CPackageData::WriteResult::Written:
        return true;
    case CPackageData::WriteResult::NotCreated:
        prompter.warn(S::text(S::OpenFailed));
        return false;
    case CPackageData::WriteResult::NotWritten:
        prompter.warn(S::text(S::SaveFailed));
        return false;
    }
    // Reached only for a value outside the enum.
    return false;
}
