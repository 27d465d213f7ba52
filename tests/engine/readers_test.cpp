// The number readers: values and error positions of well-formed and malformed texts.
#include "engine/numbers/readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

// The top of the range, to which ParseReal clamps. The range cases fit the 80-bit extended format:
// its largest finite value is about 1.1897e4932 and its smallest subnormal about 3.6e-4951, so
// 1e-4960 must read as zero. In a format with another range these expectations would not hold.
constexpr long double kLargest = std::numeric_limits<long double>::max();
// Also the bit pattern 0x80000000 read as signed, so it is expected for "-2147483648" and
// "$80000000" without an error and for "2147483648" with one.
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

struct RealCase {
    // Becomes the test name's suffix, so it must consist of letters, digits or underscores and be
    // unique within its instantiation.
    const char* name;
    // A std::string rather than a char pointer, so that a case can be assembled from thousands of
    // repeated digits.
    std::string text;
    // Checked for malformed texts too. There the sign, the point and the exponent are dropped:
    // "-5x" gives 5, "1.2.3" gives 12 and "2.5e3x" gives 25.
    long double value;
    // Counted from 1, with 0 meaning that the whole text was accepted. A text that ends too early
    // reports one past its end: "1.5e" has four characters and gives 5. Leading blanks count, so
    // three blanks alone give 4.
    std::int32_t errorPos;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the type. The
// quotes make leading and trailing blanks visible in a failure report.
void PrintTo(const RealCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }

// Has no state of its own; it lets the well-formed, malformed and out-of-range tables share one
// test body.
class ParseRealTest : public testing::TestWithParam<RealCase> {};

TEST_P(ParseRealTest, GivesValueAndErrorPosition) {
    const RealCase& c = GetParam();
    const RealReading r = ParseReal(c.text);
    // An expectation rather than an assertion, so a wrong position still lets the value be
    // compared in the same run.
    EXPECT_EQ(r.errorPos, c.errorPos);
    // Exact comparison: a well-formed text is rounded once, to nearest.
    EXPECT_EQ(r.value, c.value) << "difference " << static_cast<double>(r.value - c.value);
    // Negative and positive zero compare equal, so the check above cannot tell them apart. This
    // one does, for "-." and "-1e-99999", which must keep their minus.
    EXPECT_FALSE(std::signbit(r.value) != std::signbit(c.value)) << "sign differs";
}

// Expected fractions carry the L suffix because a plain 0.1 would be rounded to double first and
// miss the extended value. The long 0.3 text lies 1e-32 above 0.3, far less than half the spacing
// of about 2.7e-20 between neighbouring values there, so it must give the same bits as 0.3L.
// Digits may be absent on both sides of the point: "." and ".e5" read as zero.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, ParseRealTest,
    testing::Values(
        RealCase{"PointAfterDigits", "5.", 5, 0}, RealCase{"RateLowerLimit", "0.001", 0.001L, 0},
        RealCase{"OneTenthInExtendedPrecision", "0.1", 0.1L, 0},
        RealCase{"PointBeforeDigits", ".5", 0.5L, 0}, RealCase{"PointAlone", ".", 0, 0},
        RealCase{"MinusPointAlone", "-.", -0.0L, 0}, RealCase{"PointAndExponentOnly", ".e5", 0, 0},
        RealCase{"WholeNumber", "10000", 10000, 0},
        RealCase{"HundredthAboveLimit", "10000.01", 10000.01L, 0},
        RealCase{"LeadingBlanksAndPlus", "   +12.5e1", 125, 0},
        RealCase{"NegativeWithNegativeExponent", "-2.5E-1", -0.25L, 0},
        RealCase{"ExponentWithPlus", "1.5e+3", 1500, 0},
        RealCase{"ExponentAfterPoint", "5.e3", 5000, 0},
        RealCase{"ExponentAfterFractionOnly", ".5e1", 5, 0},
        RealCase{"LongMantissaRoundsOnce", "0.30000000000000000000000000000001", 0.3L, 0},
        RealCase{"LeadingZeros", "000123.4500", 123.45L, 0},
        RealCase{"ZeroWithHugeExponent", "0e99999", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A malformed text leaves its mantissa digits as one whole number.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ParseRealTest,
    testing::Values(RealCase{"Empty", "", 0, 1}, RealCase{"BlanksOnly", "   ", 0, 4},
                    RealCase{"SignOnly", "-", 0, 2}, RealCase{"SecondPoint", "1.2.3", 12, 4},
                    RealCase{"SecondPointAfterLargeNumber", "20000.5.5", 200005, 8},
                    RealCase{"LetterAfterNegative", "-5x", 5, 3}, RealCase{"Comma", "12,5", 12, 3},
                    RealCase{"TrailingBlank", "1.5 ", 15, 4},
                    RealCase{"BlankAfterSign", "- 5", 0, 2}, RealCase{"SecondSign", "+-5", 0, 2},
                    RealCase{"ExponentWithoutMantissa", "e5", 0, 1},
                    RealCase{"ExponentWithoutDigits", "1.5e", 15, 5},
                    RealCase{"ExponentSignWithoutDigits", "1e+", 1, 4},
                    RealCase{"LetterAfterExponent", "2.5e3x", 25, 6},
                    RealCase{"InfinityWord", "inf", 0, 1}, RealCase{"NotANumberWord", "nan", 0, 1},
                    RealCase{"HexadecimalNotReal", "0x10", 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Beyond the extended range: the largest finite value or zero, never an infinity.
INSTANTIATE_TEST_SUITE_P(
    BeyondExtendedRange, ParseRealTest,
    testing::Values(RealCase{"HugeExponent", "1e99999", kLargest, 0},
                    RealCase{"NegativeHugeExponent", "-1e99999", -kLargest, 0},
                    RealCase{"TinyExponent", "1e-99999", 0, 0},
                    RealCase{"NegativeTinyExponent", "-1e-99999", -0.0L, 0},
                    RealCase{"BelowSmallestSubnormal", "1e-4960", 0, 0},
                    RealCase{"JustAboveLargest", "1.2e4932", kLargest, 0},
                    RealCase{"ExponentTooLongForAnyType", "1e99999999999999999999999", kLargest, 0},
                    RealCase{"FractionZerosOutweighExponent",
                             "0." + std::string(6000, '0') + "1e100", 0, 0},
                    RealCase{"ExponentOutweighsFractionZeros", "0.0001e4940", kLargest, 0},
                    RealCase{"DigitsDoNotOutweighExponent", "100000e-10000", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The clamp to the largest value applies on the error path as well: 6000 nines come to nearly
// 1e6000, far above the range, and the x stands at position 6001.
TEST(ParseReal, MalformedTextWithTooManyDigitsLeavesFiniteValue) {
    const RealReading r = ParseReal(std::string(6000, '9') + "x");
    EXPECT_EQ(r.errorPos, 6001);
    EXPECT_EQ(r.value, kLargest);
}

// Counterpart to the clamped 1.2e4932: 1.1e4932 has the same exponent but lies below the limit of
// about 1.1897e4932.
TEST(ParseReal, ValueWithinRangeNearTheTopIsKept) {
    const RealReading r = ParseReal("1.1e4932");
    EXPECT_EQ(r.errorPos, 0);
    EXPECT_TRUE(std::isfinite(r.value));
    EXPECT_GT(r.value, 1e4931L);
    // Strictly below, since a reader that clamped too early would return the largest value itself
    // and still pass the two checks above.
    EXPECT_LT(r.value, kLargest);
}

// Same conventions as the real cases, but for 32-bit results, with decimal and hexadecimal texts
// going through the one reader.
struct IntCase {
    const char* name;
    std::string text;
    // On an error, what had been gathered before the refused character: "12,5" leaves 12. For
    // "-2147483649" the digits form 2147483649, whose pattern reads as -2147483647; negating that
    // pattern would have given +2147483647, so the expectation fixes that the minus is not applied
    // there.
    std::int32_t value;
    // A number that fits the unsigned value but not the signed range is refused only after its
    // last digit, so "2147483648" with ten characters gives 11. A digit that is not taken is
    // reported at its own place, as with the tenth nine at 10.
    std::int32_t errorPos;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }

// Runs the decimal, overflow and hexadecimal tables through one body.
class ParseIntegerTest : public testing::TestWithParam<IntCase> {};

TEST_P(ParseIntegerTest, GivesValueAndErrorPosition) {
    const IntCase& c = GetParam();
    const IntReading r = ParseInteger(c.text);
    EXPECT_EQ(r.value, c.value);
    EXPECT_EQ(r.errorPos, c.errorPos);
}

// Leading zeros do not use up the digit limit, because the limit looks at the value gathered so
// far: fifteen characters ending in 42 still give 42. Blanks are skipped in front of the number
// but refused after it or after a sign. A minus cannot precede a hexadecimal prefix, so "-$5"
// stops at the dollar, position 2.
INSTANTIATE_TEST_SUITE_P(
    Decimal, ParseIntegerTest,
    testing::Values(IntCase{"Plain", "12", 12, 0}, IntCase{"Zero", "0", 0, 0},
                    IntCase{"MinusZero", "-0", 0, 0}, IntCase{"LeadingBlanks", "  12", 12, 0},
                    IntCase{"Plus", "+7", 7, 0}, IntCase{"Minus", "-7", -7, 0},
                    IntCase{"LeadingZeros", "000000000000042", 42, 0},
                    IntCase{"Largest", "2147483647", kMax32, 0},
                    IntCase{"Smallest", "-2147483648", kMin32, 0}, IntCase{"Empty", "", 0, 1},
                    IntCase{"BlanksOnly", "  ", 0, 3}, IntCase{"SignOnly", "-", 0, 2},
                    IntCase{"Comma", "12,5", 12, 3}, IntCase{"Point", "12.5", 12, 3},
                    IntCase{"TrailingBlank", "12 ", 12, 3}, IntCase{"BlankAfterSign", "- 5", 0, 2},
                    IntCase{"SignBeforeHexPrefix", "-$5", 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Digits go into an unsigned 32-bit value; above 214748364 no further digit is
// taken. What is left outside the signed range is the two's-complement pattern.
INSTANTIATE_TEST_SUITE_P(Overflow, ParseIntegerTest,
                         testing::Values(IntCase{"ElevenNines", "99999999999", 999999999, 10},
                                         IntCase{"TenthDigitRefused", "2147483650", 214748365, 10},
                                         IntCase{"OneAboveLargest", "2147483648", kMin32, 11},
                                         IntCase{"TwoAboveLargest", "2147483649", -2147483647, 11},
                                         IntCase{"OneBelowSmallest", "-2147483649", -2147483647,
                                                 12},
                                         IntCase{"LargestUnsigned", "4294967295", 429496729, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hexadecimal texts may fill all 32 bits, so 0XFFFFFFFF is accepted as -1, whereas decimal
// 2147483648 is an error. In "$100000000" the first eight digits give 0x10000000 and the ninth, at
// position 10, is refused. A prefix without digits reports one past its end: 2 for "$" and 3 for
// "0x".
INSTANTIATE_TEST_SUITE_P(Hexadecimal, ParseIntegerTest,
                         testing::Values(IntCase{"Dollar", "$1F", 31, 0},
                                         IntCase{"SmallX", "x1f", 31, 0},
                                         IntCase{"CapitalX", "X10", 16, 0},
                                         IntCase{"ZeroSmallX", "0x7FFFFFFF", kMax32, 0},
                                         IntCase{"ZeroCapitalX", "0XFFFFFFFF", -1, 0},
                                         IntCase{"SignBitSet", "$80000000", kMin32, 0},
                                         IntCase{"BlanksBeforePrefix", "  $a", 10, 0},
                                         IntCase{"NineDigitsTooMany", "$100000000", 0x10000000, 10},
                                         IntCase{"DollarAlone", "$", 0, 2},
                                         IntCase{"ZeroXAlone", "0x", 0, 3},
                                         IntCase{"NotAHexDigit", "$1G", 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
