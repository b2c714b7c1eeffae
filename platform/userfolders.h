#pragma once

#include <QString>

// The folders of the user's own settings.
class UserFolders
{
public:
    // The roaming application-data folder (~/.config), with '/' separators and
    // no trailing '/'; empty when the system names none.
    static QString roamingAppData();
};
