#pragma once

#include "userfolders.h"

#include <QString>
#include <QStringView>

// The per-user settings: which user-settings file is in use (named by the master
// settings file in the application-data folder) and the interface language
// stored in it. Both files are UTF-8 profile files, since their values are paths.
class CUserConfigInfo
{
public:
    // appDataFolder stands for the user's roaming application-data folder; an
    // empty one means the system names none.
    explicit CUserConfigInfo(const QString &appDataFolder = UserFolders::roamingAppData());
    virtual ~CUserConfigInfo() = default;

    virtual bool Load();
    virtual bool Save();
    virtual void SetLanguage(const QString &code);
    virtual QString GetLanguage() const;
    // A relative path is taken against the current folder and kept absolute.
    virtual void SetUserConfigPath(const QString &path);
    virtual QString GetUserConfigPath() const;
    // False, and value untouched, when the key is absent or holds exactly kNoValue.
    virtual bool ReadUserValue(const QString &section, const QString &key, QString &value) const;
    virtual bool ReadMasterValue(const QString &section, const QString &key, QString &value) const;
    // The application-data folder, created first when create is set.
    virtual bool GetSpecialFolder(QString &path, bool create) const;
    // True when the folder exists or was created with all missing parents.
    virtual bool CreateFolder(const QString &path) const;

    static constexpr QStringView kNoValue = u"_NoValue_";
    static constexpr QStringView kDefaultLanguage = u"ENU";
    // Below the application-data folder.
    static constexpr QStringView kMasterFolder = u"Varnholt/Kavelo";
    static constexpr QStringView kMasterFileName = u"user_config.ini";

    // A program's own settings file (what it shows, what it opened last) beside
    // the master settings file; empty when the system names no application-data
    // folder.
    static QString programSettingsPath(
        QStringView fileName, const QString &appDataFolder = UserFolders::roamingAppData());

private:
    bool readValue(
        const QString &path, const QString &section, const QString &key, QString &value) const;

    QString m_appDataFolder;
    QString m_masterPath;
    QString m_userConfigPath;
    QString m_language;
};
