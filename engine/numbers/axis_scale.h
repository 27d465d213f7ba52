// The marks of a chart axis: round steps of 1, 2 or 5 times a power of ten
// from below the lowest value to above the highest, each labelled with the
// program's number texts (a point as decimal separator, no digit grouping).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AxisMark {
    long double value = 0;
    std::string label;
};

struct AxisScale {
    long double low = 0;   // the first mark
    long double high = 1;  // the last mark
    std::vector<AxisMark> marks;
};

// About `intervals` steps (at most 100) from low to high, never a step below
// `smallestStep` (1 for payment numbers) nor below 10^-15 and a 10^15th of the
// values, so at most intervals + 2 marks. A scale of non-finite values is 0 to
// 1; values beyond ±10^4900 count as that.
AxisScale ScaleFor(long double low, long double high, std::int32_t intervals,
                   long double smallestStep = 0);
