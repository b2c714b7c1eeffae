#pragma once

#include "parvanestrings.h"

#include <QString>

#include <optional>

class CPackageData;
class Prompter;
class VolumeProvider;

// Saving a package file: the refusals of the name and of the file already
// there, then folders, drive and free space, then the write. Parvane's main
// dialog and the command-line tool both save through here.
class CPackageSave
{
public:
    // Free bytes the package folder's drive must have before a package is written.
    static constexpr quint64 kMinFreeBytes = 71680;

    // Where the name comes from. Entered: typed or chosen anew, so it passes the
    // full name check. Stored: the name of the package's own file, saved in
    // place, which only has to read back as it is and be no device name.
    enum class NameOrigin { Entered, Stored };

    // Why the package cannot be saved under name at path, or nothing: no
    // item, an item whose template name the file would change, no name, a name
    // the name check refuses, a read-only or hidden file.
    static std::optional<ParvaneStrings::Id> refusal(const CPackageData &package,
        const QString &name, const QString &path, NameOrigin origin = NameOrigin::Entered);
    // The text the operator reads for a refusal of package saved as name: for a
    // name the name check refuses, its reason follows the numbered message.
    static QString refusalText(ParvaneStrings::Id refusal, const CPackageData &package,
        const QString &name, NameOrigin origin = NameOrigin::Entered);
    // Creates the folders between saveFolder and path, checks the package
    // folder's drive and free space, then writes the file whole. The
    // operator hears every refusal or failure; true when the file was written.
    static bool write(const CPackageData &package, const QString &path, const QString &saveFolder,
        const QString &packageFolder, Prompter &prompter, const VolumeProvider &volumes);
};
