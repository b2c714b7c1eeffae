#pragma once

#include <QString>
#include <QStringView>

// What Parvane's View menu shows, kept in Parvane.ini beside the user settings
// so that the operator's choice holds from one run to the next. Without a file
// (no application-data folder, or a test) the choice lasts for the run only.
class ParvaneViewSettings
{
public:
    explicit ParvaneViewSettings(const QString &path = {});

    // Parvane.ini beside the master settings file; empty when there is no
    // application-data folder.
    static QString defaultPath();

    // Shown unless the file says otherwise.
    bool thumbnailsShown() const { return m_thumbnailsShown; }
    // False when the choice could not be written; it holds for the run anyway.
    bool setThumbnailsShown(bool shown);

    static constexpr QStringView kFileName = u"Parvane.ini";
    static constexpr QStringView kSection = u"View";
    static constexpr QStringView kThumbnailsKey = u"thumbnails";

private:
    QString m_path;
    bool m_thumbnailsShown = true;
};
