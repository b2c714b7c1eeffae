#include "cscaleratioinfo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRatios[CScaleRatioInfo::kRatioCount] = { 0.25, 0.5, 0.75, 1.0 };

// The ratio as a whole percentage, truncated toward zero; NaN and values far
// outside the int range never match a ratio of the table.
long long percent(double ratio)
{
    if (!std::isfinite(ratio) || std::fabs(ratio) > 1e12)
        return -1;
    return static_cast<long long>(ratio * 100);
}

} // namespace

double CScaleRatioInfo::GetRatio(int index)
{
    return kRatios[std::clamp(index, 0, kRatioCount - 1)];
}

int CScaleRatioInfo::GetIndex(double ratio)
{
    const long long wanted = percent(ratio);
    for (int i = 0; i < kRatioCount; ++i) {
        if (percent(kRatios[i]) == wanted)
            return i;
    }
    return -1;
}

QString CScaleRatioInfo::GetRatioText(int index)
{
    return QString::number(percent(GetRatio(index))) + u'%';
}

int CScaleRatioInfo::GetFitIndex(QSize paper, QSize room)
{
    for (int i = kRatioCount - 1; i > 0; --i) {
        const double s = kRatios[i];
        if (static_cast<int>(paper.width() * s) <= room.width()
            && static_cast<int>(paper.height() * s) <= room.height())
            return i;
    }
    return 0;
}
