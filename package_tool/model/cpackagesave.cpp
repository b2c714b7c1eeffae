#include "cpackagesave.h"

#include "cdirutil.h"
#include "cpackagedata.h"
#include "fileattributes.h"
#include "namecheck.h"
#include "prompter.h"

#include <QFileInfo>
#include <QStringList>

bool CPackageSave::isReservedName(const QString &name)
{
    static const QStringList fixed
        = { QStringLiteral("AUX"), QStringLiteral("CON"), QStringLiteral("NUL"),
              QStringLiteral("PRN"), QStringLiteral("CLOCK$"), QStringLiteral("CLOCK") };
    for (const QString &device : fixed) {
        if (name.compare(device, Qt::CaseInsensitive) == 0)
            return true;
    }
    if (name.size() == 4 && name.at(3).isDigit() && name.at(3).unicode() < 128) {
        const QString stem = name.left(3);
        return stem.compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0
            || stem.compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0;
    }
    return false;
}

std::optional<ParvaneStrings::Id> CPackageSave::refusal(
    const CPackageData &package, const QString &name, const QString &path)
{
    using S = ParvaneStrings;
    if (package.GetCount() == 0)
        return S::NoLayout;
    if (name.isEmpty())
        return S::NoPackageName;
    if (isReservedName(name) || !NameCheck::check(name).isAccepted())
        return S::NameNotAvailable;
    if (QFileInfo::exists(path)) {
        if (FileAttributes::isReadOnly(path))
            return S::ReadOnlyFile;
        if (FileAttributes::isHidden(path))
            return S::HiddenFile;
    }
    return std::nullopt;
}

QString CPackageSave::refusalText(ParvaneStrings::Id refusal, const QString &name)
{
    QString text = ParvaneStrings::text(refusal);
    if (refusal == ParvaneStrings::NameNotAvailable) {
        if (const QString reason = NameCheck::message(NameCheck::check(name)); !reason.isEmpty())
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
    if (!dirs.IsSupportedDrive(packageFolder)) {
        prompter.warn(S::text(S::DriveNotSupported));
        return false;
    }
    switch (dirs.CheckFreeSpace(packageFolder, kMinFreeBytes)) {
    case 0:
        break;
    case 1:
        prompter.warn(S::text(S::NoCapacity));
        return false;
    default:
        return false; // the system's reason was shown
    }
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
    return false;
}
