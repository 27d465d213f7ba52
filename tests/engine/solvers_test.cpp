/*
 * Checks Solve for each of the four loan fields as target: the result written to the field, the
 * summaries, the table that follows, and the order of the effects on the form. PrepareSolve puts
 * in three inputs and leaves recognisable old values in the target, then a test calls Solve once
 * and inspects the calculator, the fake form and the problem list. Failures must leave the target
 * as it was, clear the summaries and block the calculator. A last test runs a grid of inputs
 * through every target and looks for error values in the texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/instalment/calculator.h"
#include "engine/numbers/text_util.h"
#include "tests/support/fake_form.h"
#include "tests/support/loan_setup.h"

namespace {

// The blanks at the end of the captions are part of the expected text: they line up the figures of
// the three amount lines.
const std::string kRateCaption = "ÅOP: Årlig Omkostning i Procent: ";
const std::string kTotalCaption = "Ydelser i alt:        ";
const std::string kInterestCaption = "Rentetillæg i alt:    ";
const std::string kLastCaption = "Sidste ydelse:        ";

// Twelve payments a year, the three inputs accepted, the target as the form
// leaves it before a solve: summary labels hidden, the table emptied. The
// target's record and box hold something from before, and so do the summary
// strings, so that what a solve leaves alone can be seen.
void PrepareSolve(Rig& rig, const Loan& loan, int target) {
    Calculator& calc = rig.calc;
    SetLoan(calc, loan);
    // Exactly one field is unknown, the one to be solved for. Its entry in the loan is only a
    // filler, 0 in the case tables.
    for (int k = 1; k <= 4; ++k) calc.Fields[k].Known = k != target;
    calc.Fields[target].ValueText = "earlier";
    rig.form.edits[target] = "earlier";
    calc.TargetField = target;
    // Solve takes this flag down again, on success and on failure, so it has to be set for each
    // call.
    calc.ReadyToSolve = true;
    MarkSummaries(calc, "earlier");
    // Has to come before the log is cleared, or its own effects on the form would show up among
    // those of Solve.
    calc.HideSummary();
    rig.form.log.clear();
    rig.problems.shown.clear();
}

// A problem sink that writes into the fake form's log, so that the order of
// messages and form effects can be checked together.
class LoggedProblems : public ProblemSink {
public:
    // Keeps a reference to the log, so the rig that owns the form must outlive this sink.
    explicit LoggedProblems(std::vector<std::string>& log) : log_(log) {}
    void ShowProblem(const std::string& text) override {
        log_.push_back("ShowProblem '" + text + "'");
    }

private:
    std::vector<std::string>& log_;
};

// ---------------------------------------------------------------------------
// The closed-form solvers and the count search, through Solve.

struct SolveCase {
    const char* name;
    int target;
    Loan loan;
    const char* shown;       // the target's edit box afterwards
    // These four hold the bare figures; the test adds the captions and, for the annual cost, the
    // percent sign.
    const char* annualCost;  // the numbers of the four summary lines
    const char* total;
    const char* interest;
    const char* last;  // empty: no last-payment line
    std::vector<std::string> problems;
};

// Lets GoogleTest name a case in its output instead of dumping the bytes of the struct.
void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

class SolveResult : public testing::TestWithParam<SolveCase> {
protected:
    Rig rig;
};

TEST_P(SolveResult, FillsFieldSummariesAndTable) {
    const SolveCase& c = GetParam();
    PrepareSolve(rig, c.loan, c.target);
    // Solve does the whole chain in one call: field, summaries, table, corrected totals, lookup.
    // The checks below see only the end of it; the order is tested further down.
    rig.calc.Solve();

    EXPECT_EQ(rig.form.edits[c.target], c.shown);
    EXPECT_EQ(rig.calc.Fields[c.target].ValueText, c.shown);
    // A computed field stays unknown, so that it counts as a result and not as a fourth input.
    EXPECT_FALSE(rig.calc.Fields[c.target].Known);
    EXPECT_EQ(rig.calc.RateSummary, kRateCaption + c.annualCost + " %");
    EXPECT_EQ(rig.calc.TotalSummary, kTotalCaption + c.total);
    // Interest is the total less the unrounded principal. In the large case the box shows
    // 95162129548, but the interest ends in .77, which the shown figure alone could not give.
    EXPECT_EQ(rig.calc.InterestSummary, kInterestCaption + c.interest);
    EXPECT_EQ(rig.calc.LastPaymentSummary,
              std::string(c.last).empty() ? std::string() : kLastCaption + c.last);
    EXPECT_EQ(rig.problems.shown, c.problems);

    // The strings in the calculator and the labels on the form are separate copies, and the table
    // step rewrites both. A missed update of either one shows here.
    EXPECT_EQ(rig.form.labels[7], rig.calc.RateSummary);
    EXPECT_EQ(rig.form.labels[8], rig.calc.TotalSummary);
    EXPECT_EQ(rig.form.labels[9], rig.calc.InterestSummary);
    EXPECT_EQ(rig.form.labels[10], rig.calc.LastPaymentSummary);
    for (int label = 7; label <= 10; ++label) EXPECT_TRUE(rig.form.labelVisible[label]) << label;
    // The lookup is offered after every successful solve, even in the case whose course is too
    // long for a table.
    EXPECT_TRUE(rig.form.lookupVisible);
    EXPECT_TRUE(rig.form.lookupEnabled);
    EXPECT_TRUE(rig.form.tableView.empty());
    EXPECT_FALSE(rig.calc.ReadyToSolve);
    EXPECT_FALSE(rig.calc.SolveError);
    EXPECT_FALSE(rig.calc.CalcBlocked);
}

const std::string kTooLong = "Forløbet er for langt til at der kan dannes en tabel";

// The annual cost compounds twelve terms: 1.01^12 - 1 is 12.68 %, and 2^12 - 1 = 4095 is 409500 %.
// The count search takes the first count whose present value reaches the principal: at 1 % and
// 1000 per term ten payments are worth 9471.30 and eleven 10367.63, so 10000 needs 11. The last
// one only has to cover 589.85, which makes the total 10 x 1000 + 589.85 = 10589.85.
INSTANTIATE_TEST_SUITE_P(
    Examples, SolveResult,
    testing::Values(
        // The rounded payment overpays by 0.0268; the table takes it off the last one.
        SolveCase{"PaymentWithSmallerLast",
                  FIELD_PAYMENT,
                  {1, 12, 0, 10000},
                  "888.49",
                  "12.68",
                  "10661.85",
                  "661.85",
                  "888.46",
                  {}},
        SolveCase{"PrincipalKeepsFullPrecision",
                  FIELD_PRINCIPAL,
                  {1, 12, 888.49L, 0},
                  "10000.02",
                  "12.68",
                  "10661.88",
                  "661.86",
                  "",
                  {}},
        SolveCase{"CountWithSmallerLast",
                  FIELD_COUNT,
                  {1, 0, 1000, 10000},
                  "11",
                  "12.68",
                  "10589.85",
                  "589.85",
                  "589.85",
                  {}},
        // The search stops at two payments (present value 75 < 1.1 x 100): one
        // payment fewer, which then carries the interest.
        SolveCase{"CountOneFewer",
                  FIELD_COUNT,
                  {100, 0, 100, 60},
                  "1",
                  "409500.00",
                  "120.00",
                  "60.00",
                  "120.00",
                  {}},
        // The first candidate already passes the principal: one payment, the
        // principal with one term's interest.
        SolveCase{"CountOfOneBelowOnePayment",
                  FIELD_COUNT,
                  {100, 0, 100, 40},
                  "1",
                  "409500.00",
                  "80.00",
                  "40.00",
                  "80.00",
                  {}},
        // A principal of 10^10 or more is shown without decimals; 10000 payments
        // are too many for a table.
        SolveCase{"LargePrincipalWithoutDecimals",
                  FIELD_PRINCIPAL,
                  {0.001L, 10000, 10000000, 0},
                  "95162129548",
                  "0.01",
                  "100000000000.00",
                  "4837870451.77",
                  "",
                  {kTooLong}}),
    [](const testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

TEST(SolveCount, PresentValueReachingThePrincipalExactlyLeavesNoLastPayment) {
    Rig rig;
    // Computed by the calculator itself, so that the search meets exactly the same long double at
    // three payments. A principal typed as a decimal could miss it by a rounding error and leave a
    // last payment or a count of 4.
    const long double principal = rig.calc.PresentValue(3, 0.01L, 1000);
    PrepareSolve(rig, {1, 0, 1000, principal}, FIELD_COUNT);
    rig.calc.Solve();

    EXPECT_EQ(rig.form.edits[FIELD_COUNT], "3");
    // A count is stored as a range of terms; a solved one has both ends equal.
    EXPECT_EQ(rig.calc.Fields[FIELD_COUNT].FromTerm, 3);
    EXPECT_EQ(rig.calc.Fields[FIELD_COUNT].ToTerm, 3);
    EXPECT_EQ(rig.calc.LastPaymentSummary, "");
    EXPECT_EQ(rig.calc.TotalSummary, kTotalCaption + "3000.00");
    EXPECT_EQ(rig.form.labels[10], "");
    EXPECT_TRUE(rig.problems.shown.empty());
}

// The box shows 10000.02, but the record keeps 10000.0237844. The tolerance of 1e-7 is far below
// the 0.0038 that rounding would take off.
TEST(SolvePrincipal, StoresTheValueUnrounded) {
    Rig rig;
    PrepareSolve(rig, {1, 12, 888.49L, 0}, FIELD_PRINCIPAL);
    rig.calc.Solve();
    EXPECT_NEAR(static_cast<double>(rig.calc.Fields[FIELD_PRINCIPAL].Value), 10000.0237844, 1e-7);
}

// A payment has to be an amount that can be paid, so unlike the principal it is rounded before it
// is stored, and the totals build on 888.49 and not on 888.48788678.
TEST(SolvePayment, StoresTheValueRoundedToHundredths) {
    Rig rig;
    PrepareSolve(rig, {1, 12, 0, 10000}, FIELD_PAYMENT);
    rig.calc.Solve();
    // Repeats the steps of the rounding, cut and then divided by 100, so that the two values can
    // be compared for equality without a tolerance.
    EXPECT_EQ(rig.calc.Fields[FIELD_PAYMENT].Value, truncl(888.48788678L * 100 + 0.5L) / 100);
}

// ---------------------------------------------------------------------------
// Failures: a message, nothing of the target changed, no table.

const char* const kInputError = "Fejl i inddata";
// The second kind of refusal: an input outside its field's limits, as against inputs that are
// allowed one by one but lead to no result.
const char* const kTooLarge = "Tallene blev for store";

struct FailureCase {
    const char* name;
    int target;
    Loan loan;
    const char* problem;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class SolveFailure : public testing::TestWithParam<FailureCase> {
protected:
    Rig rig;
};

// A refused solve reports once and leaves no trace of a result. The checks fall into what must
// survive, the target's text and value, and what must be gone, the old summaries and the table.
TEST_P(SolveFailure, RefusesAndBlocks) {
    const FailureCase& c = GetParam();
    PrepareSolve(rig, c.loan, c.target);
    // A value none of the cases could produce, so that any write to the field is noticed.
    rig.calc.Fields[c.target].Value = 777;
    // Planted after the setup to show that a failing solve empties the table itself and does not
    // rely on the form having done so.
    rig.calc.TableLines = {"stale"};
    rig.calc.Solve();

    EXPECT_EQ(rig.problems.shown, std::vector<std::string>{c.problem});
    EXPECT_EQ(rig.form.edits[c.target], "earlier");
    EXPECT_EQ(rig.calc.Fields[c.target].ValueText, "earlier");
    // For a count the result goes into FromTerm and ToTerm, so Value says nothing about it.
    if (c.target != FIELD_COUNT) {
        EXPECT_EQ(rig.calc.Fields[c.target].Value, 777);
    }
    EXPECT_EQ(rig.calc.RateSummary, "");
    EXPECT_EQ(rig.calc.TotalSummary, "");
    EXPECT_EQ(rig.calc.InterestSummary, "");
    EXPECT_EQ(rig.calc.LastPaymentSummary, "");
    EXPECT_TRUE(rig.calc.TableLines.empty());
    // A failure leaves the calculator blocked and the lookup disabled, while SolveError, the mark
    // of the failure within the solve, is already down again.
    EXPECT_TRUE(rig.calc.CalcBlocked);
    EXPECT_FALSE(rig.form.lookupEnabled);
    EXPECT_FALSE(rig.calc.SolveError);
    EXPECT_FALSE(rig.calc.ReadyToSolve);
    for (int label = 7; label <= 10; ++label) EXPECT_FALSE(rig.form.labelVisible[label]) << label;
}

// At 1 % the interest on 10000 is 100 per term. A payment of 100 only covers it, so the present
// value creeps towards 10000 without reaching it; with 50 it cannot pass 5000. The search has to
// notice that it no longer moves, or it would not end. A count of zero or less is an input error,
// but 10001 is over the limit; 10000 is still solved above. The principal of 1e400 is beyond the
// range of double and needs a wider long double.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveFailure,
    testing::Values(
        // The present value settles just below 10000 after 1389 candidates.
        FailureCase{"CountPaymentCannotRepay", FIELD_COUNT, {1, 0, 100, 10000}, kInputError},
        FailureCase{"CountPaymentBelowInterest", FIELD_COUNT, {1, 0, 50, 10000}, kInputError},
        // 10000 x ln(2.02) is beyond the guard of the growth factor.
        FailureCase{"PaymentGuardTripped", FIELD_PAYMENT, {102, 10000, 0, 10000}, kInputError},
        FailureCase{"PrincipalGuardTripped", FIELD_PRINCIPAL, {102, 10000, 1000, 0}, kInputError},
        FailureCase{"PaymentNoTerms", FIELD_PAYMENT, {1, 0, 0, 10000}, kInputError},
        FailureCase{"PaymentNegativeCount", FIELD_PAYMENT, {1, -3, 0, 10000}, kInputError},
        FailureCase{"PrincipalNoTerms", FIELD_PRINCIPAL, {1, 0, 1000, 0}, kInputError},
        FailureCase{"PrincipalNegativeCount", FIELD_PRINCIPAL, {1, -3, 1000, 0}, kInputError},
        // Inputs outside their field's limits, as computed results taken over
        // as input can be: a payment of 0.00 and a rate of zero repay nothing,
        // a rate far below 0.001 % would keep the count search going for
        // minutes, and larger amounts than the limits grow round after round.
        FailureCase{"CountZeroPayment", FIELD_COUNT, {1, 0, 0, 10000}, kTooLarge},
        FailureCase{"CountZeroRate", FIELD_COUNT, {0, 0, 1000, 10000}, kTooLarge},
        FailureCase{"CountRateFarBelowTheLeast", FIELD_COUNT, {1e-26L, 0, 100, 1000}, kTooLarge},
        FailureCase{"PrincipalZeroRate", FIELD_PRINCIPAL, {0, 12, 1000, 0}, kTooLarge},
        FailureCase{"PaymentZeroRate", FIELD_PAYMENT, {0, 12, 0, 10000}, kTooLarge},
        FailureCase{"PaymentPrincipalAboveTheMost", FIELD_PAYMENT, {1, 12, 0, 1e400L}, kTooLarge},
        FailureCase{"RatePaymentAboveTheMost", FIELD_RATE, {0, 12, 1e8L, 10000}, kTooLarge},
        FailureCase{"PrincipalCountAboveTheMost", FIELD_PRINCIPAL, {1, 10001, 1000, 0}, kTooLarge}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The order of the effects on the form.

TEST(SolveOrder, SuccessWritesFieldThenSummariesThenRevealsLookup) {
    Rig rig;
    // Messages and form effects go into one list, which alone can show which of them came first.
    LoggedProblems problems(rig.form.log);
    rig.calc.AttachProblemSink(problems);
    PrepareSolve(rig, {1, 12, 0, 10000}, FIELD_PAYMENT);
    rig.calc.Solve();

    // The totals appear twice because the solver writes 12 x 888.49 = 10661.88 before the table
    // exists, and the table then takes 0.03 off the last payment. The announcement has to wait for
    // the second figures. It also closes up the padding of the captions to a single blank.
    const std::vector<std::string> expected = {
        "SetEditText 3 '888.49'",
        "SetSummary Rate '" + kRateCaption + "12.68 %'",
        "SetSummary Total '" + kTotalCaption + "10661.88'",
        "SetSummary Interest '" + kInterestCaption + "661.88'",
        // After the table: the corrected totals and the last payment.
        "SetSummary Total '" + kTotalCaption + "10661.85'",
        "SetSummary Interest '" + kInterestCaption + "661.85'",
        "SetSummary LastPayment '" + kLastCaption + "888.46'",
        "ClearTableView",
        "SetLookupVisible 1",
        "SetLookupEnabled 1",
        // Last, what a screen reader is told, with the corrected figures.
        "Announce 'Ydelsens størrelse: 888.49. ÅOP: Årlig Omkostning i Procent: 12.68 %. "
        "Ydelser i alt: 10661.85. Rentetillæg i alt: 661.85. Sidste ydelse: 888.46.'",
    };
    EXPECT_EQ(rig.form.log, expected);
}

// The count search already knows the last payment, so its first totals are final, and the table
// writes the same figures again. For a payment target the last payment comes from the table alone.
TEST(SolveOrder, CountShowsLastPaymentTwice) {
    Rig rig;
    PrepareSolve(rig, {1, 0, 1000, 10000}, FIELD_COUNT);
    rig.calc.Solve();

    const std::vector<std::string> expected = {
        "SetEditText 2 '11'",
        "SetSummary Rate '" + kRateCaption + "12.68 %'",
        "SetSummary Total '" + kTotalCaption + "10589.85'",
        "SetSummary Interest '" + kInterestCaption + "589.85'",
        "SetSummary LastPayment '" + kLastCaption + "589.85'",
        "SetSummary Total '" + kTotalCaption + "10589.85'",
        "SetSummary Interest '" + kInterestCaption + "589.85'",
        "SetSummary LastPayment '" + kLastCaption + "589.85'",
        "ClearTableView",
        "SetLookupVisible 1",
        "SetLookupEnabled 1",
        "Announce 'Antal ydelser: 11. ÅOP: Årlig Omkostning i Procent: 12.68 %. "
        "Ydelser i alt: 10589.85. Rentetillæg i alt: 589.85. Sidste ydelse: 589.85.'",
    };
    EXPECT_EQ(rig.form.log, expected);
}

TEST(SolveOrder, CountWithoutLastPaymentHidesItsLabelThenShowsItEmpty) {
    Rig rig;
    const long double principal = rig.calc.PresentValue(3, 0.01L, 1000);
    // Three payments of 1000 repay this principal exactly, so there is no last payment to show.
    PrepareSolve(rig, {1, 0, 1000, principal}, FIELD_COUNT);
    rig.calc.Solve();

    // As many entries as with a last payment: the hiding takes the place of its first write. This
    // size check must stop the test, since the indexes below rely on it.
    ASSERT_EQ(rig.form.log.size(), 12u);
    EXPECT_EQ(rig.form.log[4], "HideSummary LastPayment");
    // The later write shows the label again with an empty text, which is why the final form has
    // four visible labels here too.
    EXPECT_EQ(rig.form.log[7], "SetSummary LastPayment ''");
}

TEST(SolveOrder, FailureShowsMessageThenDisablesLookup) {
    Rig rig;
    LoggedProblems problems(rig.form.log);
    rig.calc.AttachProblemSink(problems);
    // A payment of 100 just covers the interest on 10000, so the count search fails.
    PrepareSolve(rig, {1, 0, 100, 10000}, FIELD_COUNT);
    rig.calc.Solve();

    // The summaries are not in the list, since they were hidden before the solve and a failure
    // writes nothing to them. The announcement repeats the message, so it comes last.
    const std::vector<std::string> expected = {
        "ShowProblem 'Fejl i inddata'", "SetLookupEnabled 0",
        "Announce 'Beregningen mislykkedes: Fejl i inddata.'"};
    EXPECT_EQ(rig.form.log, expected);
}

// ---------------------------------------------------------------------------
// Across the whole range of the inputs no error value reaches a text.

bool HoldsErrorValue(const std::string& text) {
    // Looks for parts of words, so a future message that contains "inf" or "nan" in an ordinary
    // word would be reported as well.
    for (const char* bad : {"Nan", "nan", "Inf", "inf"}) {
        if (text.find(bad) != std::string::npos) return true;
    }
    return false;
}

// The test does not ask whether a combination can be solved: a refusal is as good as a result, as
// long as its texts hold no error value.
TEST(SolveRange, NoErrorValueReachesAnyText) {
    const long double rates[] = {0.001L, 1, 100, 9990, 10000};
    const std::int32_t counts[] = {1, 12, 1000, 10000};
    const long double amounts[] = {1, 1000, 10000000};
    // Each target meets 5 x 4 x 3 x 3 = 180 combinations. The values include extremes such as
    // 10000 terms at 10000 %, where an unguarded power would overflow to infinity.
    for (int target = FIELD_RATE; target <= FIELD_PRINCIPAL; ++target) {
        for (long double rate : rates) {
            for (std::int32_t count : counts) {
                for (long double payment : amounts) {
                    for (long double principal : amounts) {
                        // A fresh rig for each combination, because a failed solve leaves the
                        // calculator blocked.
                        Rig rig;
                        PrepareSolve(rig, {rate, count, payment, principal}, target);
                        SCOPED_TRACE(testing::Message()
                                     << "target " << target << " rate " << static_cast<double>(rate)
                                     << " count " << count << " payment "
                                     << static_cast<double>(payment) << " principal "
                                     << static_cast<double>(principal));
                        rig.calc.Solve();
                        // A copy of the table, to which the messages, the edit boxes and the
                        // summaries are added, so that one loop can search them together.
                        std::vector<std::string> texts = rig.calc.TableLines;
                        texts.insert(texts.end(), rig.problems.shown.begin(),
                                     rig.problems.shown.end());
                        texts.insert(texts.end(), rig.form.edits.begin(), rig.form.edits.end());
                        for (const std::string& s :
                             {rig.calc.RateSummary, rig.calc.TotalSummary, rig.calc.InterestSummary,
                              rig.calc.LastPaymentSummary}) {
                            texts.push_back(s);
                        }
                        for (const std::string& text : texts) {
                            // Stops at the first hit; the trace above names the inputs that led to
                            // it.
                            ASSERT_FALSE(HoldsErrorValue(text)) << text;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
