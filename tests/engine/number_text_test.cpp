/*
 * Checks the written form of reals, integers and amounts against literal strings, blanks included,
 * and then checks the texts that a solved loan shows. The RealToText cases are rows of data run
 * through one parameterized body. The tests at the end need a calculator in a Rig:
 * SolveForThePayment fills in a loan and solves it, ShownTexts gathers the resulting strings, and
 * the tests search those for a signed zero.
 */
#include "engine/numbers/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/fake_form.h"

namespace {

// Builds the leading padding, so that an expected width can be added up: Blanks(14) + "2.50" is 18
// characters. n must not be negative, since it becomes an unsigned length.
std::string Blanks(int n) { return std::string(n, ' '); }

// One call of RealToText and its exact result. The name becomes the suffix of the test's name, so
// it must be unique within its suite and hold only letters, digits and underscores.
struct RealCase {
    const char* name;
    long double x;
    // The least length of the text, filled with blanks on the left; 0 asks for no padding.
    int width;
    // Digits after the point; a negative number asks for the exponent form.
    int decimals;
    std::string expected;
};

// Holds no state; it only lets the three suites below share one test body.
class RealToTextCases : public testing::TestWithParam<RealCase> {};

TEST_P(RealToTextCases, WritesTheExpectedText) {
    const RealCase& c = GetParam();
    EXPECT_EQ(RealToText(c.x, c.width, c.decimals), c.expected);
}

const long double kInf = std::numeric_limits<long double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Fixed, RealToTextCases,
    testing::Values(
        RealCase{"TwoDecimalsPadded", 2.5L, 18, 2, Blanks(14) + "2.50"},
        RealCase{"HalfRoundsUp", 2.5L, 12, 0, Blanks(11) + "3"},
        RealCase{"NegativeHalfRoundsAwayFromZero", -2.5L, 12, 0, Blanks(10) + "-3"},
        // A negative amount that rounds to zero is zero: no window shows "-0.00".
        RealCase{"NegativeRoundingToZeroHasNoSign", -0.001L, 18, 2, Blanks(14) + "0.00"},
        RealCase{"TinyNegativeHasNoSign", -1e-20L, 0, 2, "0.00"},
        RealCase{"NegativeHalfOfTheLastDigitRoundsAway", -0.005L, 0, 2, "-0.01"},
        RealCase{"NegativeRoundingToWholeZero", -0.4L, 3, 0, "  0"},
        RealCase{"PositiveRoundingToZero", 0.004L, 6, 2, "  0.00"},
        RealCase{"OneDecimal", 0.5L, 6, 1, "   0.5"},
        RealCase{"BinaryTieRoundsAway", 0.125L, 0, 2, "0.13"},
        RealCase{"NegativeBinaryTieRoundsAway", -0.125L, 0, 2, "-0.13"},
        // 999.995 is not exact in binary, but its 18-digit form is, so it rounds up.
        RealCase{"EighteenDigitsFirstThenHalfUp", 999.995L, 0, 2, "1000.00"},
        RealCase{"CarryIntoNewDigit", 99.999L, 0, 2, "100.00"},
        RealCase{"NoDecimalsNoPoint", 1234.4L, 0, 0, "1234"},
        RealCase{"Zero", 0.0L, 18, 2, Blanks(14) + "0.00"},
        RealCase{"NegativeZeroHasNoSign", -0.0L, 0, 2, "0.00"},
        RealCase{"LongerTextIsNeverCut", 123456.789L, 4, 2, "123456.79"},
        RealCase{"DigitsPastTheEighteenthAreZero", 123456789012345678901.0L, 0, 0,
                 "123456789012345679000"},
        RealCase{"LargestFixed", 9.99e35L, 0, 0, "999000000000000000000000000000000000"},
        RealCase{"ManyDecimalsAfterEighteenDigits", 0.1L, 0, 20, "0.10000000000000000000"}),
    [](const auto& info) { return info.param.name; });

// Here the width sets the precision. The sign place, the point and the six characters of the
// exponent take 8, so width 12 leaves 4 digits (1.235) and width 18 leaves 10. The digits stay
// between 2 and 18: width 5 still gives a text of 10 characters, and width 40 gives 26 characters
// after 14 blanks.
INSTANTIATE_TEST_SUITE_P(
    Exponent, RealToTextCases,
    testing::Values(RealCase{"NegativeDecimalsMeanExponentForm", 1234.5L, 12, -1, " 1.235E+0003"},
                    RealCase{"NegativeValue", -1234.5L, 12, -1, "-1.235E+0003"},
                    RealCase{"CarryRaisesExponent", 9.9996L, 12, -1, " 1.000E+0001"},
                    RealCase{"NegativeExponent", 0.00012345L, 12, -1, " 1.235E-0004"},
                    RealCase{"ZeroHasExponentZero", 0.0L, 12, -1, " 0.000E+0000"},
                    RealCase{"HugeValueEvenWithDecimals", 1e40L, 12, 2, " 1.000E+0040"},
                    RealCase{"AtLeastTwoDigits", 1e40L, 5, 2, " 1.0E+0040"},
                    RealCase{"AtMostEighteenDigits", 1.5L, 40, -1,
                             Blanks(14) + " 1.50000000000000000E+0000"},
                    RealCase{"TableAmount", 1.5e13L, 18, -1, " 1.500000000E+0013"}),
    [](const auto& info) { return info.param.name; });

// These texts are padded like numbers, and the decimals leave no trace in them. Infinity carries
// its sign even when positive.
INSTANTIATE_TEST_SUITE_P(
    NotANumber, RealToTextCases,
    testing::Values(RealCase{"Nan", std::numeric_limits<long double>::quiet_NaN(), 6, 2, "   Nan"},
                    RealCase{"PlusInf", kInf, 6, 2, "  +Inf"},
                    RealCase{"MinusInf", -kInf, 0, 2, "-Inf"}),
    [](const auto& info) { return info.param.name; });

TEST(RealToText, WidthIsCappedAt255) { EXPECT_EQ(RealToText(1.0L, 300, 2), Blanks(251) + "1.00"); }

// A negative width adds no blanks and leaves the exponent form its two digits.
TEST(RealToText, ExtremeWidthsAreClamped) {
    // The exponent form has width - 8 digits before clamping. kLowest + 7 is the highest width for
    // which that subtraction falls below the 32-bit range, so both low widths need the clamp to
    // come first.
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
    for (std::int32_t width : {kLowest, kLowest + 7, -1, 0}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(RealToText(1.5L, width, -1), " 1.5E+0000");
        EXPECT_EQ(RealToText(-1e40L, width, 2), "-1.0E+0040");
        EXPECT_EQ(RealToText(1.5L, width, 2), "1.50");
    }
    // Both caps act together: 18 digits make 26 characters, and 229 blanks fill them up to 255.
    EXPECT_EQ(RealToText(1.5L, kHighest, -1), Blanks(229) + " 1.50000000000000000E+0000");
    EXPECT_EQ(RealToText(1.5L, kHighest, 2), Blanks(251) + "1.50");
}

TEST(RealToText, DecimalsAreCappedAt216) {
    EXPECT_EQ(RealToText(1.0L, 0, 300), "1." + std::string(216, '0'));
}

TEST(IntToText, PadsButNeverCuts) {
    EXPECT_EQ(IntToText(5, 6), "     5");
    EXPECT_EQ(IntToText(-7, 6), "    -7");
    EXPECT_EQ(IntToText(1234567, 6), "1234567");
    EXPECT_EQ(IntToText(42, 0), "42");
    // The lowest 32-bit integer is written as a subtraction because 2147483648 alone does not fit
    // an int.
    EXPECT_EQ(IntToText(-2147483647 - 1, 0), "-2147483648");
}

// The form depends on the signed value, not on its size alone: 1e10 loses its decimals, but -1e12
// keeps them and still fits in 18 characters. From 9999999999.994 to 1e10 the text goes from two
// decimals to none, and 1.5e13 is in exponent form.
TEST(FormatAmount, ChoosesItsFormByMagnitude) {
    EXPECT_EQ(FormatAmount(0), Blanks(14) + "0.00");
    EXPECT_EQ(FormatAmount(-1e12L), Blanks(1) + "-1000000000000.00");
    EXPECT_EQ(FormatAmount(9999999999.994L), Blanks(5) + "9999999999.99");
    EXPECT_EQ(FormatAmount(1e10L), Blanks(7) + "10000000000");
    EXPECT_EQ(FormatAmount(1.5e13L), " 1.500000000E+0013");
    EXPECT_EQ(FormatAmount(std::numeric_limits<long double>::quiet_NaN()), Blanks(15) + "Nan");
    for (long double x : {0.0L, 12.34L, 1e10L, 9.99e12L, 1.5e13L, 1e30L}) {
        SCOPED_TRACE(static_cast<double>(x));
        // The table's columns rely on this fixed length; the test of the last row below cuts its
        // interest out by position.
        EXPECT_EQ(FormatAmount(x).size(), 18u);
    }
}

TEST(ResultAmountText, TwoDecimalsBelowTenBillionThenWhole) {
    EXPECT_EQ(ResultAmountText(10000.0237844L), "10000.02");
    EXPECT_EQ(ResultAmountText(95162129547.6L), "95162129548");
}

// ---------------------------------------------------------------------------
// No table row, summary line or line of the costs window shows "-0.00": a last
// row's interest a hair below zero is written as 0.00.

// The payment computed, as the form does, from the rate, count and principal.
void SolveForThePayment(Rig& rig, int frequencyChoice, long double rate, int count,
                        long double principal) {
    Calculator& calc = rig.calc;
    calc.FrequencyChoice = frequencyChoice;
    // SelectFrequency takes no argument, so the choice must be stored before this call.
    calc.SelectFrequency();
    calc.Fields[FIELD_RATE].Value = rate;
    calc.Fields[FIELD_COUNT].FromTerm = count;
    calc.Fields[FIELD_COUNT].ToTerm = count;
    calc.Fields[FIELD_PRINCIPAL].Value = principal;
    // Leaves the payment as the one unknown among fields 1 to 4. Setting all four flags each time
    // also clears what an earlier solve on the same Rig may have left.
    for (int k = 1; k <= 4; ++k) calc.Fields[k].Known = k != FIELD_PAYMENT;
    calc.TargetField = FIELD_PAYMENT;
    calc.HideSummary();
    calc.Solve();
}

// Every text the loan puts on the screen that holds amounts.
std::vector<std::string> ShownTexts(const Calculator& calc) {
    std::vector<std::string> texts = calc.TableLines;
    for (const std::string* summary :
         {&calc.RateSummary, &calc.TotalSummary, &calc.InterestSummary, &calc.LastPaymentSummary})
        texts.push_back(*summary);
    // Kept in a variable so that begin and end below belong to the same list.
    const LineList costs = calc.CostLines();
    texts.insert(texts.end(), costs.begin(), costs.end());
    return texts;
}

TEST(NoMinusZero, TheLastRowOfTheIssuesLoan) {
    // 4 a year, 0.001 % a term, 2 payments on 3.96: the last row's interest
    // is -0.0000something.
    Rig rig;
    SolveForThePayment(rig, 2, 0.001L, 2, 3.96L);
    // Two payments give three rows. The test stops here on any other count, since back() needs a
    // row.
    ASSERT_EQ(rig.calc.TableRows.size(), 3u);
    // Without a negative interest the loan would not exercise the sign at all, and the checks
    // below would prove nothing.
    ASSERT_LT(rig.calc.TableRows.back().interest, 0);
    // The interest column starts at character 26 and is 18 wide, as FormatAmount writes it.
    EXPECT_EQ(rig.calc.TableLines.back().substr(26, 18), FormatAmount(0));
    for (const std::string& text : ShownTexts(rig.calc))
        EXPECT_EQ(text.find("-0.00"), std::string::npos) << text;
}

// Small loans at low rates, where the last interest is nearest zero.
TEST(NoMinusZero, SmallLoansAtLowRates) {
    Rig rig;
    int negativeInterest = 0;
    for (const long double rate : {0.001L, 0.002L, 0.005L})
        for (int count = 1; count <= 4; ++count)
            for (int cents = 100; cents <= 1000; cents += 7) {
                // Dividing by a long double keeps the cents: 107 gives 1.07. The sweep covers 3
                // rates, 4 counts and 129 principals, 1548 loans in all, on one Rig.
                SolveForThePayment(rig, 2, rate, count, cents / 100.0L);
                negativeInterest += rig.calc.TableRows.back().interest < 0;
                for (const std::string& text : ShownTexts(rig.calc))
                    ASSERT_EQ(text.find("-0.00"), std::string::npos)
                        << rate << " % x " << count << " on " << cents << " øre: " << text;
            }
    // Guards against an empty success: at least one loan must have ended on an interest below
    // zero.
    EXPECT_GT(negativeInterest, 0);
}

}  // namespace
