#include "cpaperinfo.h"

QString CPaperInfo::GetSizeFolderName() const
{
    // The papers "3.5x5" and "3x5" keep their templates and packages in one folder.
    if (m_size == QLatin1String("3.5x5"))
        return QStringLiteral("3x5");
    return m_size;
}

QString CPaperInfo::GetDescription(const QString &format, int dpi) const
{
    constexpr double kMillimetresPerInch = 25.4;
    const int w = m_safeRect.Width();
    const int h = m_safeRect.Height();
    const double inchW = dpi > 0 ? double(w) / dpi : 0.0;
    const double inchH = dpi > 0 ? double(h) / dpi : 0.0;
    return QString::asprintf(format.toUtf8().constData(), m_modelName.toUtf8().constData(), inchW,
        inchH, int(inchW * kMillimetresPerInch), int(inchH * kMillimetresPerInch), w, h);
}
