/*
 * Finds the printer's SD card by looking for a settings folder and a settings file on each
 * removable volume, matching names without regard to case, and reads the card's mode from that
 * file. findCard calls findEntryIgnoringCase twice per volume: once for the folder at the volume's
 * root, then for the file inside it. The first volume holding both gives the card. readAppMode
 * takes the settings path that findCard returned.
 */
#include "sdcardsearch.h"

#include "leadingnumber.h"
#include "profilefile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSettingsFolder = QStringLiteral("SD_WLAN");
const QString kSettingsFile = QStringLiteral("CONFIG");
const QString kSection = QStringLiteral("Vendor");
const QString kKey = QStringLiteral("APPMODE");

} // namespace

QString SdCardSearch::findEntryIgnoringCase(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    // The exact name first, so a card with both spellings behaves the same every time.
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    // Hidden and system entries are listed too, since a FAT card may carry those attributes.
    // Sorting by name fixes which case-insensitive match comes first.
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

std::optional<SdCardSearch::Card> SdCardSearch::findCard(const VolumeProvider &volumes)
{
    for (const VolumeInfo &volume : volumes.removableVolumes()) {
        // Adds the slash only when it is missing, so "/media/card" and "/media/card/" both give
        // "/media/card/".
        const QString root
            = volume.mountPoint.endsWith(u'/') ? volume.mountPoint : volume.mountPoint + u'/';
        const QString folder = findEntryIgnoringCase(root, kSettingsFolder);
        // A plain file with the folder's name does not count, and the next volume is tried.
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            continue;
        const QString file = findEntryIgnoringCase(folder, kSettingsFile);
        if (!file.isEmpty())
            return Card { root, file };
    }
    return std::nullopt;
}

int SdCardSearch::readAppMode(const QString &configPath)
{
    const QString value = ProfileFile::readProfileString(
        configPath, kSection, kKey, QString(), ProfileFile::Encoding::Ansi);
    // A value that is empty or not a number is no set-up card, not printer mode.
    return leadingNumberIfAny(value).value_or(kNotSetUp);
}
