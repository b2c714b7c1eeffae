#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The templates Tessmark opened or saved last, most recent first, kept in a
// profile file in the user's settings folder. A path the file cannot hold
// exactly (a line break, more than a value's length) is not kept, and
// entries edited into the file by hand that name no template are skipped.
class RecentTemplates
{
public:
    static constexpr int kMaxEntries = 4;
    static constexpr QStringView kFileName = u"Tessmark.ini";
    static constexpr QStringView kSection = u"Recent File List";
    // Keys "File1" to "File4", the first the most recent.
    static constexpr QStringView kKeyPrefix = u"File";

    // A template below an ID-photo folder, as the menu names it.
    struct Entry
    {
        QString path;
        QString name;
        QString paperFolder;
        bool operator==(const Entry &) const = default;
    };

    // settingsPath empty: the list lives in memory only.
    explicit RecentTemplates(const QString &settingsPath = {});
    // kFileName beside the master settings file; empty when the system names
    // no settings folder.
    static QString defaultSettingsPath();

    QString settingsPath() const { return m_settingsPath; }
    // Reads the list again from the settings file; a missing file is an empty list.
    void load();
    QStringList paths() const { return m_paths; }
    // The entries that are templates of the printer's ID-photo folder
    // (category/paper/name/pixel size/name.ini below it), in list order.
    QList<Entry> entriesIn(const QString &idPhotoFolder) const;

    // Puts the template at the top, or moves it there, and saves. False when
    // the path cannot be kept in the file; the list is then unchanged.
    bool add(const QString &path);
    // Drops the template from the list and saves.
    void remove(const QString &path);

    // Whether the settings file holds the path exactly as it is.
    static bool isStorable(const QString &path);

private:
    void save() const;

    QString m_settingsPath;
    QStringList m_paths;
};
