// Acceptance of typed input: reading, limits, messages and the state each text leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fake_form.h"

namespace {

using Messages = std::vector<std::string>;

// The texts are compared whole with what the engine reports, so a change of wording there must be
// repeated here.
const std::string kRateMessage = "Rentefoden er udenfor grænserne (0.001..10000)";
const std::string kCountMessage = "Grænsen for antal ydelser er 10000";
const std::string kAmountMessage = "Beløbsgrænserne er sat til 1..10000000";
const std::string kTermError = "Fejl i angivelse af termin";
const std::string kMissingLastTerm = "Angiv slut-termin";

// What a field holds after a number too big for the extended type, with a minus sign for a
// negative one.
constexpr long double kLargest = std::numeric_limits<long double>::max();

// A calculator with the four fields set up for 12 payments a year, the setup's
// own form calls and problems forgotten.
class InputTest : public testing::Test {
protected:
    InputTest() {
        rig.calc.FrequencyChoice = 4;
        rig.calc.SelectFrequency();
        // Cleared after SelectFrequency, since tests that expect an empty log or problem list
        // would otherwise see what the setup left there.
        rig.form.log.clear();
        rig.problems.shown.clear();
    }

    // Fields are numbered from 1: rate, count, payment, principal.
    Felter& Field(int k) { return rig.calc.Fields[k]; }

    // Hands the text straight to the calculator without going through the form's boxes, so texts
    // that only pasting could produce can be tried too.
    void Accept(int k, const std::string& text) {
        rig.calc.CurrentField = k;
        rig.calc.InputText = text;
        rig.calc.AcceptInput();
    }

    Rig rig;
};

// One text for a field holding a real number, with the state expected afterwards. The value is
// given for refused texts as well, because refusal does not restore the old one.
struct RealFieldCase {
    const char* name;
    int field;
    std::string text;
    bool known;
    long double value;
    Messages problems;
};

// GoogleTest finds this by argument type and uses it to show a failing case as field and text
// instead of raw bytes.
void PrintTo(const RealFieldCase& c, std::ostream* os) {
    *os << "field " << c.field << " '" << c.text << "'";
}

class AcceptRealTest : public InputTest, public testing::WithParamInterface<RealFieldCase> {};

TEST_P(AcceptRealTest, LeavesFieldState) {
    const RealFieldCase& c = GetParam();
    // A marker for the text of an earlier acceptance: it must survive a refusal and be replaced,
    // blanks included, on success.
    Field(c.field).ValueText = "earlier";
    Accept(c.field, c.text);

    const Felter& f = Field(c.field);
    EXPECT_EQ(f.Known, c.known);
    // Checked for refused texts too. Value then holds whatever was read, so code using a field has
    // to look at Known first.
    EXPECT_EQ(f.Value, c.value);
    EXPECT_TRUE(std::isfinite(f.Value));
    EXPECT_EQ(f.ValueText, c.known ? c.text : "earlier");
    EXPECT_EQ(rig.calc.InputText, "");
    EXPECT_EQ(rig.problems.shown, c.problems);
    // Acceptance works on the calculator's own state and must make no logged call to the form.
    EXPECT_TRUE(rig.form.log.empty());
}

// A text can be refused for its form or for its value, and only the value draws a message here.
// '1.2.3' is malformed and leaves 12, the digits before the second point, which lies within the
// limits, so nothing is shown. '20000.5.5' leaves 200005 and does draw the message. In the same
// way '-5x' leaves 5 silently, while '-5' is read as -5 and falls below 0.001.
INSTANTIATE_TEST_SUITE_P(
    Rate, AcceptRealTest,
    testing::Values(
        RealFieldCase{"PointAfterDigits", 1, "5.", true, 5, {}},
        RealFieldCase{"LowerLimit", 1, "0.001", true, 0.001L, {}},
        RealFieldCase{"UpperLimit", 1, "10000", true, 10000, {}},
        RealFieldCase{"PointBeforeDigits", 1, ".5", true, 0.5L, {}},
        RealFieldCase{"BlanksKeptInValueText", 1, "  7.25", true, 7.25L, {}},
        RealFieldCase{"HundredthAboveUpperLimit", 1, "10000.01", false, 10000.01L, {kRateMessage}},
        RealFieldCase{"PointAlone", 1, ".", false, 0, {kRateMessage}},
        RealFieldCase{"JustBelowLowerLimit", 1, "0.000999", false, 0.000999L, {kRateMessage}},
        RealFieldCase{"SecondPointValueWithinLimits", 1, "1.2.3", false, 12, {}},
        RealFieldCase{"SecondPointValueAboveLimit", 1, "20000.5.5", false, 200005, {kRateMessage}},
        RealFieldCase{"PastedSignAndLetter", 1, "-5x", false, 5, {}},
        RealFieldCase{"PastedNegative", 1, "-5", false, -5, {kRateMessage}}),
    [](const auto& info) { return std::string(info.param.name); });

// Payment and principal share the limits 1 to 10000000, both included, and the same message. A
// point alone leaves 0, which is below the lower limit.
INSTANTIATE_TEST_SUITE_P(
    Amounts, AcceptRealTest,
    testing::Values(
        RealFieldCase{"PaymentLowerLimit", 3, "1", true, 1, {}},
        RealFieldCase{"PaymentUpperLimit", 3, "10000000", true, 10000000, {}},
        RealFieldCase{"PaymentBelowLowerLimit", 3, "0.5", false, 0.5L, {kAmountMessage}},
        RealFieldCase{
            "PaymentHundredthAboveLimit", 3, "10000000.01", false, 10000000.01L, {kAmountMessage}},
        RealFieldCase{"PaymentPointAlone", 3, ".", false, 0, {kAmountMessage}},
        RealFieldCase{"PrincipalUpperLimit", 4, "10000000", true, 10000000, {}},
        RealFieldCase{"PrincipalBelowLowerLimit", 4, "0.5", false, 0.5L, {kAmountMessage}},
        RealFieldCase{"PrincipalHundredthAboveLimit",
                      4,
                      "10000000.01",
                      false,
                      10000000.01L,
                      {kAmountMessage}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pasted reals beyond the extended range are refused with the field's limit
// message and leave a finite value.
INSTANTIATE_TEST_SUITE_P(
    BeyondExtendedRange, AcceptRealTest,
    testing::Values(
        RealFieldCase{"RateHuge", 1, "1e99999", false, kLargest, {kRateMessage}},
        RealFieldCase{"RateNegativeHuge", 1, "-1e99999", false, -kLargest, {kRateMessage}},
        RealFieldCase{"RateTiny", 1, "1e-99999", false, 0, {kRateMessage}},
        RealFieldCase{"PaymentHuge", 3, "1e99999", false, kLargest, {kAmountMessage}},
        RealFieldCase{"PaymentNegativeHuge", 3, "-1e99999", false, -kLargest, {kAmountMessage}},
        RealFieldCase{"PrincipalTiny", 4, "1e-99999", false, 0, {kAmountMessage}},
        RealFieldCase{"PrincipalMalformedHuge",
                      4,
                      std::string(5000, '9') + ",",
                      false,
                      kLargest,
                      {kAmountMessage}}),
    [](const auto& info) { return std::string(info.param.name); });

// One text for the count field, with the first and last term expected afterwards, for refused
// texts as well.
struct CountCase {
    const char* name;
    std::string text;
    bool known;
    std::int32_t fromTerm;
    std::int32_t toTerm;
    Messages problems;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }

class AcceptCountTest : public InputTest, public testing::WithParamInterface<CountCase> {};

TEST_P(AcceptCountTest, LeavesFieldState) {
    const CountCase& c = GetParam();
    Felter& count = Field(FIELD_COUNT);
    count.ValueText = "earlier";
    count.Value = 77;  // a count never touches the real value
    // The count is read into FromTerm and ToTerm instead of Value, and both are checked below even
    // when the text is refused.
    Accept(FIELD_COUNT, c.text);

    EXPECT_EQ(count.Known, c.known);
    EXPECT_EQ(count.FromTerm, c.fromTerm);
    EXPECT_EQ(count.ToTerm, c.toTerm);
    EXPECT_EQ(count.Value, 77);
    EXPECT_EQ(count.ValueText, c.known ? c.text : "earlier");
    EXPECT_EQ(rig.calc.InputText, "");
    EXPECT_EQ(rig.problems.shown, c.problems);
}

// A single number fills both terms, and a range without a first term starts at 1. The limit of
// 10000 is held against the last term alone, so '20000..12' passes. There is no lower limit
// either: 0 and -5 are accepted.
INSTANTIATE_TEST_SUITE_P(
    Accepted, AcceptCountTest,
    testing::Values(CountCase{"Plain", "12", true, 12, 12, {}},
                    CountCase{"RangeWithoutFirstTerm", "..12", true, 1, 12, {}},
                    CountCase{"Range", "3..12", true, 3, 12, {}},
                    CountCase{"UpperLimit", "10000", true, 10000, 10000, {}},
                    CountCase{"Zero", "0", true, 0, 0, {}},
                    CountCase{"PastedNegative", "-5", true, -5, -5, {}},
                    CountCase{"FirstTermAboveLimitNotChecked", "20000..12", true, 20000, 12, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A malformed text is reported first, and the limit check still runs on what was read, so '20000,'
// draws two messages in that order. Eleven nines leave the first nine digits, 999999999, and also
// draw both. 2147483648 ends up as the smallest 32-bit number, which is not above 10000, so the
// limit stays silent. In 'x..5' reading stops at the first term and the last one stays at -1.
INSTANTIATE_TEST_SUITE_P(
    Refused, AcceptCountTest,
    testing::Values(
        CountCase{"MissingLastTerm", "3..", false, -1, -1, {kMissingLastTerm}},
        CountCase{"DotsAlone", "..", false, 1, 0, {kTermError}},
        CountCase{"SecondRange", "1..2..3", false, 1, 2, {kTermError}},
        CountCase{"Comma", "12,5", false, 12, 12, {kTermError}},
        CountCase{"BadFirstTermLeavesLastUnread", "x..5", false, 0, -1, {kTermError}},
        CountCase{"OneAboveLimit", "10001", false, 10001, 10001, {kCountMessage}},
        CountCase{"RangeEndAboveLimit", "1..10001", false, 1, 10001, {kCountMessage}},
        CountCase{"MalformedAboveLimitDrawsBoth",
                  "20000,",
                  false,
                  20000,
                  20000,
                  {kTermError, kCountMessage}},
        CountCase{
            "ElevenNines", "99999999999", false, 999999999, 999999999, {kTermError, kCountMessage}},
        CountCase{"OutsideSignedRangeNoLimitMessage",
                  "2147483648",
                  false,
                  std::numeric_limits<std::int32_t>::min(),
                  std::numeric_limits<std::int32_t>::min(),
                  {kTermError}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, RefusedTextTakesAcceptanceButKeepsTextOfLastAcceptance) {
    Accept(FIELD_RATE, "5");
    ASSERT_TRUE(Field(FIELD_RATE).Known);

    Accept(FIELD_RATE, "1.2.3");
    // After a refusal the field is out of step with itself: ValueText still says '5' while Value
    // is already 12. Known being false is what marks the value as unusable.
    EXPECT_FALSE(Field(FIELD_RATE).Known);
    EXPECT_EQ(Field(FIELD_RATE).ValueText, "5");
    EXPECT_EQ(Field(FIELD_RATE).Value, 12);

    Accept(FIELD_COUNT, "3..12");
    ASSERT_TRUE(Field(FIELD_COUNT).Known);
    // An unfinished range behaves likewise: both terms become -1, but the text of the last
    // accepted range remains.
    Accept(FIELD_COUNT, "3..");
    EXPECT_FALSE(Field(FIELD_COUNT).Known);
    EXPECT_EQ(Field(FIELD_COUNT).ValueText, "3..12");
    EXPECT_EQ(Field(FIELD_COUNT).ToTerm, -1);
}

TEST_F(InputTest, AcceptanceTouchesOnlyTheCurrentField) {
    for (int k = 1; k <= 4; ++k) {
        Field(k).Known = true;
        // Each field gets its own value and text, 101 to 104, so a write to the wrong field shows
        // up.
        Field(k).Value = 100 + k;
        Field(k).ValueText = "kept " + std::to_string(k);
    }
    Accept(FIELD_PAYMENT, "1e99999");
    Accept(FIELD_COUNT, "20000,");

    // Payment and count were the current fields above, so the other two must still hold what the
    // loop gave them.
    for (int k : {FIELD_RATE, FIELD_PRINCIPAL}) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(Field(k).Known);
        EXPECT_EQ(Field(k).Value, 100 + k);
        EXPECT_EQ(Field(k).ValueText, "kept " + std::to_string(k));
    }
}

TEST_F(InputTest, NotANumberIsOutsideTheLimits) {
    rig.calc.CurrentField = FIELD_RATE;
    // Set directly, because typed text is not allowed to leave such a value. Every ordered
    // comparison with it is false, so a check that asks whether the value is below the lower or
    // above the upper limit would let it through; the check has to ask whether it lies inside.
    Field(FIELD_RATE).Value = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_FALSE(rig.calc.CheckLimits());
    EXPECT_EQ(rig.problems.shown, Messages{kRateMessage});
}

TEST_F(InputTest, PastedTextsNeverLeaveInfinityOrNotANumber) {
    // Covers overflow, underflow, the words for infinity and not-a-number, a hexadecimal exponent
    // and very long digit strings. 1e4933 lies just above the extended range, while
    // 1.18973149535723176502e+4932 is close to its largest value and still finite. None of them
    // falls within the limits of a real field, so refusal is expected for all three fields.
    const std::vector<std::string> texts = {"1e99999",
                                            "-1e99999",
                                            "1e-99999",
                                            "-1e-99999",
                                            "inf",
                                            "-inf",
                                            "nan",
                                            "NaN",
                                            "1e4933",
                                            "1e-4951",
                                            "1.18973149535723176502e+4932",
                                            std::string(6000, '9'),
                                            std::string(6000, '9') + "x",
                                            "0x1p99999",
                                            "1e999999999999999999999999999"};
    for (int k : {FIELD_RATE, FIELD_PAYMENT, FIELD_PRINCIPAL}) {
        for (const std::string& text : texts) {
            // Cut to 40 characters, since some of the texts are 6000 characters long.
            SCOPED_TRACE("field " + std::to_string(k) + " '" + text.substr(0, 40) + "'");
            Accept(k, text);
            EXPECT_FALSE(Field(k).Known);
            EXPECT_TRUE(std::isfinite(Field(k).Value));
        }
    }
}

// Runs through every combination, 4 targets with 16 patterns of known fields. The target's own
// Known flag must make no difference, because its value is the one to be solved for.
TEST_F(InputTest, ReadinessCountsEveryFieldButTheTarget) {
    for (int target = 1; target <= 4; ++target) {
        rig.calc.TargetField = target;
        for (int mask = 0; mask < 16; ++mask) {
            bool othersKnown = true;
            for (int k = 1; k <= 4; ++k) {
                // Bit k - 1 of the mask stands for field k. Mask 13 is 1101 in binary, so fields
                // 1, 3 and 4 are known: ready when the target is 2, not ready when it is 4, since
                // field 2 is then missing.
                Field(k).Known = (mask >> (k - 1)) & 1;
                if (k != target && !Field(k).Known) othersKnown = false;
            }
            SCOPED_TRACE("target " + std::to_string(target) + " mask " + std::to_string(mask));
            // Starts at the opposite of the expected answer, so UpdateReadiness has to write the
            // flag in both directions.
            rig.calc.ReadyToSolve = !othersKnown;
            rig.calc.UpdateReadiness();
            EXPECT_EQ(rig.calc.ReadyToSolve, othersKnown);
        }
    }
}

TEST_F(InputTest, ReadinessWithPrincipalAsTargetAfterTypedFields) {
    // The steps below leave the principal empty, so they depend on it being the target after the
    // setup.
    ASSERT_EQ(rig.calc.TargetField, FIELD_PRINCIPAL);
    Accept(FIELD_RATE, "0.5");
    Accept(FIELD_COUNT, "12");
    rig.calc.UpdateReadiness();
    EXPECT_FALSE(rig.calc.ReadyToSolve);

    Accept(FIELD_PAYMENT, "1000");
    rig.calc.UpdateReadiness();
    EXPECT_TRUE(rig.calc.ReadyToSolve);

    // A payment of 0.5 is below the limit of 1. The refusal clears Known, and the next
    // UpdateReadiness must take readiness back.
    Accept(FIELD_PAYMENT, "0.5");
    rig.calc.UpdateReadiness();
    EXPECT_FALSE(rig.calc.ReadyToSolve);
}

// The old target was last accepted as '1234.56' (the principal) or '48' (the
// count); its box shows `boxText` when another field becomes the target.
struct RememberCase {
    const char* name;
    int target;
    std::string boxText;
    bool known;
    long double value;  // the principal's value, or the count's last term
    Messages problems;
};

void PrintTo(const RememberCase& c, std::ostream* os) {
    *os << "target " << c.target << " box '" << c.boxText << "'";
}

class RememberTargetTest : public InputTest, public testing::WithParamInterface<RememberCase> {};

TEST_P(RememberTargetTest, TakesTheStoredValueOnlyWhileTheBoxShowsItsText) {
    const RememberCase& c = GetParam();
    const std::string accepted = c.target == FIELD_COUNT ? "48" : "1234.56";
    Accept(c.target, accepted);
    ASSERT_TRUE(Field(c.target).Known);
    rig.calc.TargetField = c.target;
    // Only the flag is cleared. Value and ValueText keep what was accepted, and
    // RememberTargetValue has these to compare the box with.
    Field(c.target).Known = false;
    rig.form.edits[c.target] = c.boxText;

    rig.calc.RememberTargetValue();

    const Felter& f = Field(c.target);
    EXPECT_EQ(f.Known, c.known);
    // The count is judged by its last term, as its Value is not used. The term is converted to
    // long double for the comparison.
    EXPECT_EQ(c.target == FIELD_COUNT ? f.ToTerm : f.Value, c.value);
    // When the value is taken, the stored text becomes that of the box, so '1234.560' replaces
    // '1234.56' although the number is the same.
    EXPECT_EQ(f.ValueText, c.known ? c.boxText : accepted);
    EXPECT_EQ(rig.problems.shown, c.problems);
    EXPECT_TRUE(rig.form.log.empty());
}

// An empty or blank box leaves the field unknown with its old value and shows no problem. Other
// text is read like typed input, with the same limits and messages: ' 5' gives 5, while 'abc'
// leaves 0, which is below 1 and draws the amount message. For the count, an unfinished range
// leaves -1 and asks for the last term.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RememberTargetTest,
    testing::Values(RememberCase{"TextOfTheStoredValue", 4, "1234.56", true, 1234.56L, {}},
                    RememberCase{"Empty", 4, "", false, 1234.56L, {}},
                    RememberCase{"SingleBlank", 4, " ", false, 1234.56L, {}},
                    RememberCase{"AnotherNumber", 4, "5", true, 5, {}},
                    RememberCase{"BlankThenDigit", 4, " 5", true, 5, {}},
                    RememberCase{"SameNumberOtherText", 4, "1234.560", true, 1234.56L, {}},
                    RememberCase{"OutsideTheLimits", 4, "0.5", false, 0.5L, {kAmountMessage}},
                    RememberCase{"Unreadable", 4, "abc", false, 0, {kAmountMessage}},
                    RememberCase{"TextOfTheStoredCount", 2, "48", true, 48, {}},
                    RememberCase{"UnfinishedRange", 2, "3..", false, -1, {kMissingLastTerm}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
