#include "recenttemplates.h"

#include "cmosellfile.h"
#include "cuserconfiginfo.h"
#include "profilefile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Paths are UTF-8 text, as in the user settings.
constexpr auto kEncoding = ProfileFile::Encoding::Utf8;

QString keyOf(int index)
{
    return RecentTemplates::kKeyPrefix.toString() + QString::number(index + 1);
}

} // namespace

RecentTemplates::RecentTemplates(const QString &settingsPath)
    : m_settingsPath(settingsPath)
{ }

QString RecentTemplates::defaultSettingsPath()
{
    return CUserConfigInfo::programSettingsPath(kFileName);
}

void RecentTemplates::load()
{
    m_paths.clear();
    if (m_settingsPath.isEmpty())
        return;
    const ProfileFile file(m_settingsPath, kEncoding);
    for (int index = 0; index < kMaxEntries; ++index) {
        const QString path = file.readString(kSection, keyOf(index));
        if (isStorable(path) && !m_paths.contains(path))
            m_paths.append(path);
    }
}

QList<RecentTemplates::Entry> RecentTemplates::entriesIn(const QString &idPhotoFolder) const
{
    QList<Entry> entries;
    if (idPhotoFolder.isEmpty())
        return entries;
    const QString folder = QDir::cleanPath(idPhotoFolder) + u'/';
    const QString extension = u'.' + CMosellFile::kTemplateExtension;
    for (const QString &path : m_paths) {
        if (!path.startsWith(folder))
            continue;
        // category / paper / name / pixel size / name.ini, as the Open dialog finds them
        const QStringList parts = path.mid(folder.size()).split(u'/');
        if (parts.size() != 5 || parts.contains(QString()) || parts[4] != parts[2] + extension)
            continue;
        entries.append({ path, parts[2], parts[1] });
    }
    return entries;
}

bool RecentTemplates::add(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    if (!isStorable(clean))
        return false;
    m_paths.removeAll(clean);
    m_paths.prepend(clean);
    while (m_paths.size() > kMaxEntries)
        m_paths.removeLast();
    save();
    return true;
}

void RecentTemplates::remove(const QString &path)
{
    if (m_paths.removeAll(QDir::cleanPath(path)) > 0)
        save();
}

bool RecentTemplates::isStorable(const QString &path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path)
        return false;
    // Blanks and quotes are only dropped at a value's ends, where an absolute
    // path has its "/" and a template its ".ini".
    return ProfileFile::keepsValue(path, kEncoding);
}

void RecentTemplates::save() const
{
    if (m_settingsPath.isEmpty() || !QDir().mkpath(QFileInfo(m_settingsPath).absolutePath()))
        return;
    // Read again first: other sections of the file stay as they are.
    ProfileFile file(m_settingsPath, kEncoding);
    for (int index = 0; index < kMaxEntries; ++index)
        file.writeString(
            kSection, keyOf(index), index < m_paths.size() ? m_paths[index] : QString());
    // A list that cannot be written is kept for this run; nothing else depends on it.
    file.save();
}
