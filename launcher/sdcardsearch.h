#pragma once

#include "volumes.h"

#include <QString>

#include <optional>

// Finds the printer's Wireless-LAN SD card among the removable volumes and
// reads how the card is set up.
class SdCardSearch
{
public:
    struct Card
    {
        QString root; // mount point with a trailing '/': the save folder
        QString configPath; // the card's settings file
    };

    // Card modes of APPMODE in section Vendor.
    static constexpr int kPrinterMode = 0;
    static constexpr int kCameraMode = 4;
    static constexpr int kNotSetUp = -1;

    // The first removable volume, in ascending order of mount point, that
    // holds "SD_WLAN/CONFIG" (names matched without regard to case, as on the
    // card's FAT file system).
    static std::optional<Card> findCard(const VolumeProvider &volumes);

    // APPMODE of the settings file. A missing key, an empty value or one that
    // is no number gives kNotSetUp: only a written number selects a mode.
    static int readAppMode(const QString &configPath);

    // The entry of a folder whose name equals name ignoring case; empty if none.
    static QString findEntryIgnoringCase(const QString &folder, const QString &name);
};
