#include "parvaneviewsettings.h"

#include "cuserconfiginfo.h"
#include "profilefile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// As the user settings beside it.
constexpr auto kEncoding = ProfileFile::Encoding::Utf8;

} // namespace

ParvaneViewSettings::ParvaneViewSettings(const QString &path)
    : m_path(path)
{
    if (m_path.isEmpty())
        return;
    // Anything but "0" shows them: a damaged entry never hides what is the default.
    const QString value = ProfileFile(m_path, kEncoding).readString(kSection, kThumbnailsKey);
    m_thumbnailsShown = value != u"0";
}

QString ParvaneViewSettings::defaultPath()
{
    return CUserConfigInfo::programSettingsPath(kFileName);
}

bool ParvaneViewSettings::setThumbnailsShown(bool shown)
{
    m_thumbnailsShown = shown;
    if (m_path.isEmpty())
        return true;
    return QDir().mkpath(QFileInfo(m_path).absolutePath())
        && ProfileFile::writeProfileString(
            m_path, kSection, kThumbnailsKey, shown ? u"1" : u"0", kEncoding);
}
