#pragma once

#include "volumes.h"

#include <QString>

class Prompter;

// Folder checks made before a program writes into a folder: whether its volume
// is usable, whether it has room, creating missing folders. Failures of the
// system are shown to the operator here, so callers add no second message.
class CDirUtil
{
public:
    explicit CDirUtil(Prompter &prompter, const VolumeProvider &volumes = systemVolumes());

    // The text of the error shown with a warning icon; false. An "already exists"
    // error is no failure: true, no message.
    bool ShowLastError(int error) const;
    // False for an empty path, a path on no mounted volume and a path on an optical volume.
    bool IsSupportedDrive(const QString &path) const;
    // 0 when the volume of the path has more than threshold bytes free for the
    // user, 1 when not, -1 when the query failed (the error was shown).
    int CheckFreeSpace(const QString &path, quint64 threshold) const;
    // The check before writing into a folder: a supported drive with more than
    // threshold bytes free. When not, the operator reads `unsupported` or
    // `full` (the program's own texts), or the system's error when the query
    // failed. True when the folder may be written.
    bool CheckFolder(const QString &path, quint64 threshold, const QString &unsupported,
        const QString &full) const;
    // Creates the folders of target below base; the last component of target is
    // a file name and is not created. A target that does not lie below base
    // creates nothing and gives false.
    bool CreateFolders(const QString &base, const QString &target) const;

private:
    Prompter &m_prompter;
    const VolumeProvider &m_volumes;
};
