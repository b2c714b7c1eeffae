#include "fuzztarget.h"

#include "sdcardsearch.h"

// The SD card's settings file "SD_WLAN/CONFIG", read only through its path.
FUZZ_TARGET(sd_settings)
{
    const QString path = fuzz::writeScratch(QStringLiteral("CONFIG"), fuzz::bytes(data, size));
    SdCardSearch::readAppMode(path);
    return 0;
}
