/*
 * Reads and writes the per-user settings through two UTF-8 profile files in the master folder
 * below the application-data folder. Load builds the master file's path, takes from it the path of
 * the user-settings file, falling back to the master file itself, and then reads the language from
 * that file. Save creates the needed folders and writes the language to the user file and that
 * file's path to the master file. A missing value is detected by reading with the kNoValue text as
 * the default.
 */
#include "cuserconfiginfo.h"

#include "profilefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr auto kEncoding = ProfileFile::Encoding::Utf8;
const QString kApplicationSection = QStringLiteral("application");
const QString kUserConfigKey = QStringLiteral("user_config");
const QString kLanguageSection = QStringLiteral("language");
const QString kLanguageKey = QStringLiteral("name");

QString masterFolderIn(const QString &appData)
{
    return appData + u'/' + CUserConfigInfo::kMasterFolder.toString();
}

} // namespace

QString CUserConfigInfo::programSettingsPath(QStringView fileName, const QString &appDataFolder)
{
    // Without this an empty folder would give a path rooted at "/".
    if (appDataFolder.isEmpty())
        return {};
    return masterFolderIn(appDataFolder) + u'/' + fileName.toString();
}

CUserConfigInfo::CUserConfigInfo(const QString &appDataFolder)
    : m_appDataFolder(appDataFolder)
{ }

bool CUserConfigInfo::Load()
{
    QString appData;
    // Load creates no folders; without an application-data folder it fails and leaves every member
    // as it was.
    if (!GetSpecialFolder(appData, false))
        return false;
    m_masterPath = masterFolderIn(appData) + u'/' + kMasterFileName.toString();

    // An empty entry names no file at all; the master file is used as for no entry.
    QString userPath;
    if (!ReadMasterValue(kApplicationSection, kUserConfigKey, userPath) || userPath.isEmpty())
        userPath = m_masterPath;
    m_userConfigPath = userPath;

    QString language = kDefaultLanguage.toString();
    // The language stays ENU when the user file has no such key.
    ReadUserValue(kLanguageSection, kLanguageKey, language);
    m_language = language;
    return true;
}

bool CUserConfigInfo::Save()
{
    QString appData;
    if (!GetSpecialFolder(appData, false))
        return false;
    const QString folder = masterFolderIn(appData);
    if (!CreateFolder(folder))
        return false;
    m_masterPath = folder + u'/' + kMasterFileName.toString();

    // A Save before any Load or SetUserConfigPath has no user file and fails here, after the
    // master folder was already created.
    if (m_userConfigPath.isEmpty())
        return false;
    const QFileInfo userFile(m_userConfigPath);
    if (!CreateFolder(userFile.absolutePath()))
        return false;
    // A read-only settings file is made writable again, so later saves succeed too.
    if (userFile.exists())
        QFile::setPermissions(m_userConfigPath, userFile.permissions() | QFile::WriteOwner);

    // When the user file is the master file, both keys go into one ProfileFile that is saved once,
    // instead of two separate writes to the same file.
    if (userFile.absoluteFilePath() == QFileInfo(m_masterPath).absoluteFilePath()) {
        ProfileFile master(m_masterPath, kEncoding);
        return master.writeString(kApplicationSection, kUserConfigKey, m_userConfigPath)
            && master.writeString(kLanguageSection, kLanguageKey, m_language) && master.save();
    }
    // The user-settings file first: when it cannot be written, the master file
    // still names the previous one.
    return ProfileFile::writeProfileString(
               m_userConfigPath, kLanguageSection, kLanguageKey, m_language, kEncoding)
        && ProfileFile::writeProfileString(
            m_masterPath, kApplicationSection, kUserConfigKey, m_userConfigPath, kEncoding);
}

void CUserConfigInfo::SetLanguage(const QString &code)
{
    m_language = code;
}

QString CUserConfigInfo::GetLanguage() const
{
    return m_language;
}

void CUserConfigInfo::SetUserConfigPath(const QString &path)
{
    // Every program reads the stored path from its own current folder, so a
    // relative one is made absolute against the folder it was given in.
    m_userConfigPath = path.isEmpty() || QDir::isAbsolutePath(path)
        ? path
        : QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QString CUserConfigInfo::GetUserConfigPath() const
{
    return m_userConfigPath;
}

bool CUserConfigInfo::ReadUserValue(
    const QString &section, const QString &key, QString &value) const
{
    return readValue(m_userConfigPath, section, key, value);
}

bool CUserConfigInfo::ReadMasterValue(
    const QString &section, const QString &key, QString &value) const
{
    return readValue(m_masterPath, section, key, value);
}

bool CUserConfigInfo::readValue(
    const QString &path, const QString &section, const QString &key, QString &value) const
{
    if (path.isEmpty())
        return false;
    const QString noValue = kNoValue.toString();
    // The default is returned when the key is missing, so comparing with it tells an absent key
    // apart from a present one.
    const QString read = ProfileFile::readProfileString(path, section, key, noValue, kEncoding);
    if (read == noValue)
        return false;
    value = read;
    return true;
}

bool CUserConfigInfo::GetSpecialFolder(QString &path, bool create) const
{
    path.clear();
    // With create set, a folder that cannot be made fails the call and leaves path empty.
    if (m_appDataFolder.isEmpty() || (create && !CreateFolder(m_appDataFolder)))
        return false;
    path = m_appDataFolder;
    return true;
}

bool CUserConfigInfo::CreateFolder(const QString &path) const
{
    if (path.isEmpty())
        return false;
    // An existing directory is accepted untouched; otherwise mkpath builds it together with any
    // missing parents.
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}
