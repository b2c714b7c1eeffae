#pragma once

#include <QString>

// The two file attributes a package save refuses to overwrite. On a FAT volume
// (the printer's SD card) the FAT attribute bits are asked as well.
class FileAttributes
{
public:
    // The user may not write the file, or its owner write permission is off (what
    // a FAT read-only attribute becomes when mounted), or the FAT read-only bit is set.
    static bool isReadOnly(const QString &path);
    // The name begins with ".", or the FAT hidden bit is set.
    static bool isHidden(const QString &path);
};
