// The chart's axis marks on any two extended values (fuzz/extended_value.h),
// any number of intervals and any smallest step: the scale ends (libFuzzer's
// time limit), its marks are finite, in ascending order, labelled, no more
// than the intervals allow, and reach from below the values to above them.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/numbers/axis_scale.h"
#include "fuzz/checks.h"
#include "fuzz/extended_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const long double low = ExtendedFrom(input);
    const long double high = ExtendedFrom(input);
    const std::int32_t intervals = input.ConsumeIntegral<std::int32_t>();
    const long double smallestStep = ExtendedFrom(input);

    const AxisScale scale = ScaleFor(low, high, intervals, smallestStep);
    const std::size_t most = static_cast<std::size_t>(std::clamp(intervals, 1, 100)) + 2;
    Require(scale.marks.size() >= 2 && scale.marks.size() <= most,
            "mark count " + std::to_string(scale.marks.size()));
    for (std::size_t i = 0; i < scale.marks.size(); ++i) {
        const AxisMark& mark = scale.marks[i];
        Require(std::isfinite(mark.value), "a mark is not finite");
        Require(!mark.label.empty(), "a mark has no label");
        RequireFinite(mark.label, "a mark's label");
        Require(i == 0 || scale.marks[i - 1].value < mark.value, "marks not ascending");
    }
    Require(scale.low == scale.marks.front().value && scale.high == scale.marks.back().value,
            "the scale's ends are not its first and last marks");
    const long double largest = 1e4900L;
    if (std::isfinite(low) && std::isfinite(high) && fabsl(low) <= largest &&
        fabsl(high) <= largest && intervals >= 1) {
        Require(scale.low <= std::min(low, high) && scale.high >= std::max(low, high),
                "the marks do not reach the values");
    }
    return 0;
}
