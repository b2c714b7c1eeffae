/*
 * Returns the user's generic configuration location from the system, tidied by cleanPath, or an
 * empty string.
 */
#include "userfolders.h"

#include <QDir>
#include <QStandardPaths>

QString UserFolders::roamingAppData()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}
