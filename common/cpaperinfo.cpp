#include "cpaperinfo.h"

QString CPaperInfo::GetSizeFolderName() const
{
    // The papers "3.5x5" and "3x5" keep their templates and packages in one folder.
    if (m_size == QLatin1String("3.5x5"))
        return QStringLiteral("3x5");
    return m_size;
}
