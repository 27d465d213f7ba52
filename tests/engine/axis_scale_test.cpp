#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/axis_scale.h"

namespace {

struct ScaleCase {
    const char* name;
    long double low;
    long double high;
    std::int32_t intervals;
    long double smallestStep;
    std::vector<std::string> labels;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class Scale : public testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, RoundStepsFromBelowToAbove) {
    const ScaleCase& c = GetParam();
    const AxisScale scale = ScaleFor(c.low, c.high, c.intervals, c.smallestStep);
    std::vector<std::string> labels;
    for (const AxisMark& mark : scale.marks) labels.push_back(mark.label);
    EXPECT_EQ(labels, c.labels);
    ASSERT_FALSE(scale.marks.empty());
    EXPECT_EQ(scale.low, scale.marks.front().value);
    EXPECT_EQ(scale.high, scale.marks.back().value);
    if (std::isfinite(c.low) && std::isfinite(c.high)) {
        EXPECT_LE(scale.low, c.low);
        EXPECT_GE(scale.high, c.high);
    }
}

const long double kNan = std::numeric_limits<long double>::quiet_NaN();
const long double kInf = std::numeric_limits<long double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, Scale,
    testing::Values(
        ScaleCase{"Balance", 0, 10000, 5, 0, {"0", "2000", "4000", "6000", "8000", "10000"}},
        ScaleCase{"Payment", 0, 888.49L, 5, 0, {"0", "200", "400", "600", "800", "1000"}},
        ScaleCase{"TwelvePayments", 0, 12, 6, 1, {"0", "2", "4", "6", "8", "10", "12"}},
        ScaleCase{"ThousandPayments", 0, 1000, 5, 1, {"0", "200", "400", "600", "800", "1000"}},
        // A step that is a power of ten itself: 1000 is written without decimals.
        ScaleCase{"PowerOfTen", 0, 5000, 5, 0, {"0", "1000", "2000", "3000", "4000", "5000"}},
        ScaleCase{"FewPaymentsStepAtLeastOne", 0, 3, 6, 1, {"0", "1", "2", "3"}},
        // Tenths: every label has its decimal, with a point whatever the locale.
        ScaleCase{"Tenths", 0, 0.3L, 3, 0, {"0.0", "0.1", "0.2", "0.3"}},
        ScaleCase{"Halves", 0, 2.2L, 5, 0, {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5"}},
        // Zero is "0", never "-0".
        ScaleCase{"BelowZero", -5, 10, 3, 0, {"-5", "0", "5", "10"}},
        ScaleCase{"AllZero", 0, 0, 5, 0, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        ScaleCase{"Large",
                  0,
                  9.9e9L,
                  5,
                  0,
                  {"0", "2000000000", "4000000000", "6000000000", "8000000000", "10000000000"}},
        ScaleCase{"NotANumber", kNan, 10, 5, 0, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        ScaleCase{"Infinite", 0, kInf, 5, 0, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

}  // namespace
