/*
 * Checks ScaleFor with two parameterised suites. The first compares the labels with exact lists,
 * for ordinary ranges and for a few inputs that give the plain 0 to 1 scale. The second feeds
 * extreme, reversed and non-finite inputs and checks properties instead: a bounded number of
 * finite, ascending, labelled marks. Both require low and high to equal the first and last mark,
 * and require the marks to enclose the input where its values permit that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/numbers/axis_scale.h"

namespace {

// The labels are the complete expected list, so one comparison fixes the step, the number of marks
// and the decimals together. 888.49 in 5 intervals needs at least 177.7 a step; the list expects
// 200, which ends at 1000.
struct ScaleCase {
    const char* name;
    long double low;
    long double high;
    std::int32_t intervals;
    long double smallestStep;
    std::vector<std::string> labels;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScaleCase. Without it a failure would print the bytes of the struct.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class Scale : public testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, RoundStepsFromBelowToAbove) {
    const ScaleCase& c = GetParam();
    const AxisScale scale = ScaleFor(c.low, c.high, c.intervals, c.smallestStep);
    std::vector<std::string> labels;
    for (const AxisMark& mark : scale.marks) labels.push_back(mark.label);
    EXPECT_EQ(labels, c.labels);
    // An ASSERT, because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(scale.marks.empty());
    EXPECT_EQ(scale.low, scale.marks.front().value);
    EXPECT_EQ(scale.high, scale.marks.back().value);
    // A comparison with NaN is false and no finite mark reaches infinity, so enclosure is asked of
    // finite ends only.
    if (std::isfinite(c.low) && std::isfinite(c.high)) {
        EXPECT_LE(scale.low, c.low);
        EXPECT_GE(scale.high, c.high);
    }
}

const long double kNan = std::numeric_limits<long double>::quiet_NaN();
const long double kInf = std::numeric_limits<long double>::infinity();

// The interval count is a wish, not a promise: 0 to 3 in 6 intervals would step by 0.5, but the
// smallest step of 1 leaves three intervals. The expected steps are 1, 2 or 5 times a power of
// ten, so 2.2 / 5 = 0.44 becomes 0.5 and the last mark 2.5.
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

struct AwkwardCase {
    const char* name;
    long double low;
    long double high;
    std::int32_t intervals;
    long double smallestStep;
};

void PrintTo(const AwkwardCase& c, std::ostream* os) { *os << c.name; }

class AwkwardScale : public testing::TestWithParam<AwkwardCase> {};

// Whatever the values, the scale ends, with a bounded number of finite marks in
// ascending order, each labelled, from below the lowest value to above the highest.
TEST_P(AwkwardScale, EndsWithFewAscendingFiniteLabelledMarks) {
    const AwkwardCase& c = GetParam();
    const AxisScale scale = ScaleFor(c.low, c.high, c.intervals, c.smallestStep);
    ASSERT_GE(scale.marks.size(), 2u);
    // Rounding both ends outward can turn n intervals into n + 1, which have n + 2 marks. The
    // clamp comes before the cast and the addition, so -3 intervals allow 3 marks and INT32_MAX
    // allows 102.
    EXPECT_LE(scale.marks.size(), static_cast<std::size_t>(std::clamp(c.intervals, 1, 100)) + 2);
    for (std::size_t i = 0; i < scale.marks.size(); ++i) {
        const AxisMark& mark = scale.marks[i];
        EXPECT_TRUE(std::isfinite(mark.value)) << i;
        EXPECT_FALSE(mark.label.empty()) << i;
        if (i > 0) {
            // Strictly less, so a step too small to change the mark it is added to fails here.
            EXPECT_LT(scale.marks[i - 1].value, mark.value) << i;
        }
    }
    EXPECT_EQ(scale.low, scale.marks.front().value);
    EXPECT_EQ(scale.high, scale.marks.back().value);
    // Rows at the limits of long double are left out below, since rounding those outward could
    // leave the finite range. The literal needs a long double with a wider exponent than double.
    const long double largest = 1e4900L;
    if (std::isfinite(c.low) && std::isfinite(c.high) && fabsl(c.low) <= largest &&
        fabsl(c.high) <= largest && c.intervals >= 1) {
        // The Reversed row passes 10 as low and -10 as high, so the ends are ordered before they
        // are compared.
        EXPECT_LE(scale.low, std::min(c.low, c.high));
        EXPECT_GE(scale.high, std::max(c.low, c.high));
    }
}

const long double kTwoTo60 = ldexpl(1, 60);

// The enclosure check ignores the smallest step, so the rows with a huge, infinite, negative or
// NaN one must still cover 0 to 10.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AwkwardScale,
    testing::Values(
        // Once a float-to-int conversion of -inf: a step that underflowed to 0.
        AwkwardCase{"DenormalRange", 0, std::numeric_limits<long double>::denorm_min(), 11, 0},
        AwkwardCase{"TinyNegativeRange", -LDBL_MIN, 0, 5, 0},
        // Once endless: marks beyond 2^64 steps, where adding one changes nothing.
        AwkwardCase{"OneUnitInTheLastPlaceAt2To60", kTwoTo60, nextafterl(kTwoTo60, kInf), 5, 0},
        AwkwardCase{"NarrowRangeFarFromZero", 1e30L, 1e30L + 1, 5, 0},
        AwkwardCase{"LargestBothSigns", -LDBL_MAX, LDBL_MAX, 5, 0},
        AwkwardCase{"LargestEqual", LDBL_MAX, LDBL_MAX, 5, 0},
        AwkwardCase{"LargestNegative", -LDBL_MAX, -LDBL_MAX / 2, 3, 0},
        AwkwardCase{"Reversed", 10, -10, 4, 0}, AwkwardCase{"NoIntervals", 0, 10, 0, 0},
        AwkwardCase{"NegativeIntervals", 0, 10, -3, 0},
        AwkwardCase{"ManyIntervals", 0, 1e6L, INT32_MAX, 0},
        AwkwardCase{"HugeSmallestStep", 0, 10, 5, LDBL_MAX},
        AwkwardCase{"InfiniteSmallestStep", 0, 10, 5, kInf},
        AwkwardCase{"NegativeSmallestStep", 0, 10, 5, -1},
        AwkwardCase{"NotANumberSmallestStep", 0, 10, 5, kNan},
        AwkwardCase{"NotANumberBoth", kNan, kNan, 5, 0},
        // A quotient of the tiny high value by the huge step underflowed to 0.
        AwkwardCase{"TinyAboveHugeStep", -2e4855L, 1e-2385L, 5, LDBL_MAX},
        AwkwardCase{"MinusInfinity", -kInf, 0, 5, 0}),
    [](const testing::TestParamInfo<AwkwardCase>& info) { return std::string(info.param.name); });

}  // namespace
