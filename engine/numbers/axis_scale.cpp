#include "engine/numbers/axis_scale.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"

namespace {

// Beyond this a round step above the range would overflow.
constexpr long double kLargest = 1e4900L;
// The finest step: finer than a 10^15th of the values, the marks would no
// longer be whole multiples that count up one by one in the 64-bit mantissa.
constexpr long double kFinestRelative = 1e-15L;
constexpr long double kFinest = 1e-15L;
constexpr std::int32_t kMostIntervals = 100;

struct Step {
    long double size;
    std::int32_t decimals;  // the decimals that write every multiple of it exactly
};

// The round step nearest above `raw` (at least kFinest): 1, 2, 5 or 10 times a
// power of ten.
Step RoundStep(long double raw) {
    const long double exponent = floorl(log10l(raw));
    const long double power = powl(10, exponent);
    const long double mantissa = raw / power;
    const long double factor = mantissa <= 1 ? 1 : mantissa <= 2 ? 2 : mantissa <= 5 ? 5 : 10;
    const std::int32_t decimals = factor == 10
                                      ? std::max(0, -static_cast<std::int32_t>(exponent) - 1)
                                      : std::max(0, -static_cast<std::int32_t>(exponent));
    return {factor * power, decimals};
}

}  // namespace

AxisScale ScaleFor(long double low, long double high, std::int32_t intervals,
                   long double smallestStep) {
    if (!std::isfinite(low) || !std::isfinite(high) || intervals < 1) low = high = 0;
    if (!std::isfinite(smallestStep)) smallestStep = 0;
    low = std::clamp(low, -kLargest, kLargest);
    high = std::clamp(high, -kLargest, kLargest);
    intervals = std::clamp(intervals, 1, kMostIntervals);
    if (high < low) std::swap(low, high);
    if (high == low) high = low + std::max(fabsl(low), 1.0L);
    const long double magnitude = std::max(fabsl(low), fabsl(high));
    const long double raw = high / intervals - low / intervals;
    const Step step = RoundStep(
        std::max({raw, std::min(smallestStep, kLargest), magnitude * kFinestRelative, kFinest}));

    // Whole multiples of the step: no sum of steps drifts, and zero is exactly 0.
    // A quotient that underflowed to zero leaves its value outside: one step more.
    long double first = floorl(low / step.size);
    long double last = ceill(high / step.size);
    if (first * step.size > low) --first;
    if (last * step.size < high || last == first) ++last;

    AxisScale scale;
    scale.low = first * step.size;
    scale.high = last * step.size;
    for (long double i = first; i <= last; ++i) {
        const long double value = i == 0 ? 0 : i * step.size;
        scale.marks.push_back({value, WithoutLeadingSpaces(RealToText(value, 0, step.decimals))});
    }
    return scale;
}
