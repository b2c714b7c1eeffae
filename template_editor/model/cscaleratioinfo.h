#pragma once

#include <QSize>
#include <QString>

// The zoom ratios offered for the editor view: 25%, 50%, 75% and 100%.
// Stateless: static operations only.
class CScaleRatioInfo
{
public:
    static constexpr int kRatioCount = 4;

    virtual ~CScaleRatioInfo() = default;

    // The ratio at `index`; an index below 0 gives the first ratio, one above
    // the last index the last ratio.
    static double GetRatio(int index);
    // The first index whose ratio matches `ratio`, or -1. Ratios match when
    // their values times 100, truncated toward zero, are equal (0.755 is 75%).
    static int GetIndex(double ratio);
    // The clamped ratio as a percentage label, "25%" to "100%".
    static QString GetRatioText(int index);
    // The index of the largest ratio at which a paper of that pixel size,
    // scaled and truncated, fits into `room`; 0 when none does.
    static int GetFitIndex(QSize paper, QSize room);
};
