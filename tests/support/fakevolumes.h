#pragma once

#include "volumes.h"

#include <QList>

// Volumes declared by a test: an optical drive, a card, a full disk, a drive
// whose free-space query fails.
class FakeVolumes : public VolumeProvider
{
public:
    struct Volume
    {
        QString mountPoint;
        bool optical = false;
        bool removable = false;
        quint64 freeBytes = 0;
        int freeSpaceError = 0; // errno the free-space query fails with; 0 lets it succeed
    };

    // The longest declared mount point holding a path wins, the later one at equal length.
    FakeVolumes &add(const Volume &volume);

    std::optional<VolumeInfo> volumeOf(const QString &absolutePath) const override;
    FreeSpace freeSpace(const QString &path) const override;
    QList<VolumeInfo> removableVolumes() const override;

    // Every path the free-space query was asked about, in order.
    const QList<QString> &freeSpaceQueries() const { return m_queries; }

private:
    const Volume *find(const QString &path) const;

    QList<Volume> m_volumes;
    mutable QList<QString> m_queries;
};
