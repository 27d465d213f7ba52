#include "engine/axis_scale.h"

#include <algorithm>
#include <cmath>

#include "engine/number_text.h"
#include "engine/text_util.h"

namespace {

struct Step {
    long double size;
    std::int32_t decimals;  // the decimals that write every multiple of it exactly
};

// The round step nearest above `raw`: 1, 2, 5 or 10 times a power of ten.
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
    if (high < low) std::swap(low, high);
    if (high == low) high = low + std::max(fabsl(low), 1.0L);
    const Step step = RoundStep(std::max((high - low) / intervals, smallestStep));

    // Whole multiples of the step: no sum of steps drifts, and zero is exactly 0.
    const long double first = floorl(low / step.size);
    long double last = ceill(high / step.size);
    if (last == first) last = first + 1;

    AxisScale scale;
    scale.low = first * step.size;
    scale.high = last * step.size;
    for (long double i = first; i <= last; ++i) {
        const long double value = i == 0 ? 0 : i * step.size;
        scale.marks.push_back({value, WithoutLeadingSpaces(RealToText(value, 0, step.decimals))});
    }
    return scale;
}
