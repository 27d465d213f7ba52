#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/instalment/calculator.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"
#include "tests/support/fake_form.h"
#include "tests/support/loan_setup.h"

namespace {

const std::string kRateCaption = "ÅOP: Årlig Omkostning i Procent: ";
const std::string kTotalCaption = "Ydelser i alt:        ";
const std::string kInterestCaption = "Rentetillæg i alt:    ";
const std::string kTooHigh = "Renten bliver større end 10000 %";
const std::string kMaximumCaption = "Afbetalingsbeløbet må højst være ";

// Twelve payments a year; payment, count (first and last term) and principal
// accepted, the rate the target. The rate's record and box and the summary
// strings hold something from before.
void PrepareRateSearch(Rig& rig, std::int32_t fromTerm, std::int32_t toTerm, long double payment,
                       long double principal) {
    Calculator& calc = rig.calc;
    SetLoan(calc, {5, toTerm, payment, principal}, fromTerm);
    calc.Fields[FIELD_RATE].ValueText = "earlier";
    rig.form.edits[FIELD_RATE] = "earlier";
    for (int k = 1; k <= 4; ++k) calc.Fields[k].Known = k != FIELD_RATE;
    calc.TargetField = FIELD_RATE;
    calc.ReadyToSolve = true;
    MarkSummaries(calc, "earlier");
    calc.HideSummary();
    rig.form.tableView = {"shown before"};
    rig.form.log.clear();
    rig.problems.shown.clear();
}

struct FoundCase {
    const char* name;
    std::int32_t count;
    long double payment;
    long double principal;
    const char* shown;       // the rate's edit box
    const char* annualCost;  // nullptr: not checked
    const char* total;
    const char* interest;
};

void PrintTo(const FoundCase& c, std::ostream* os) { *os << c.name; }

class RateFound : public testing::TestWithParam<FoundCase> {
protected:
    Rig rig;
};

TEST_P(RateFound, ShowsRateAndSummaries) {
    const FoundCase& c = GetParam();
    PrepareRateSearch(rig, c.count, c.count, c.payment, c.principal);
    rig.calc.Solve();

    EXPECT_EQ(rig.form.edits[FIELD_RATE], c.shown);
    EXPECT_EQ(rig.calc.Fields[FIELD_RATE].ValueText, c.shown);
    EXPECT_GT(rig.calc.Fields[FIELD_RATE].Value, 0);
    EXPECT_FALSE(rig.calc.Fields[FIELD_RATE].Known);
    if (c.annualCost) {
        EXPECT_EQ(rig.calc.RateSummary, kRateCaption + c.annualCost + " %");
    }
    EXPECT_EQ(rig.calc.TotalSummary, kTotalCaption + c.total);
    EXPECT_EQ(rig.calc.InterestSummary, kInterestCaption + c.interest);
    EXPECT_EQ(rig.calc.LastPaymentSummary, "");
    EXPECT_EQ(rig.form.labels[7], rig.calc.RateSummary);
    EXPECT_EQ(rig.form.labels[8], rig.calc.TotalSummary);
    EXPECT_EQ(rig.form.labels[9], rig.calc.InterestSummary);
    EXPECT_EQ(rig.form.labels[10], "");
    EXPECT_TRUE(rig.form.labelVisible[10]);
    EXPECT_TRUE(rig.problems.shown.empty());
    // Every case pays each payment in full, so the largest principal is the total.
    EXPECT_EQ(rig.calc.ErrorText, kMaximumCaption + c.total);
    EXPECT_FALSE(rig.calc.TableLines.empty());
    EXPECT_TRUE(rig.form.lookupEnabled);
    EXPECT_FALSE(rig.calc.CalcBlocked);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, RateFound,
    testing::Values(
        // The balance after twelve payments at the rate found is -0.002: no
        // last-payment line.
        FoundCase{"OnePercent", 12, 888.49L, 10000, "1.000", "12.68", "10661.88", "661.88"},
        // No interest at all: the bracket shrinks toward zero.
        FoundCase{"Zero", 12, 1000, 12000, "0.000", "0.00", "12000.00", "0.00"},
        // Found after 999 scan steps; at this height the stop leaves the
        // bracket some hundredths wide.
        FoundCase{"NearTheTop", 1, 1000, 9.92L, "9980.673", nullptr, "1000.00", "990.08"}),
    [](const testing::TestParamInfo<FoundCase>& info) { return std::string(info.param.name); });

// The search shows the interest as a magnitude, also where the payments fall
// short of the principal (a term range checked only by its first term).
TEST(RateSearch, InterestIsAMagnitude) {
    Rig rig;
    PrepareRateSearch(rig, 12, 10, 1000, 10500);
    rig.calc.SolveRate();
    EXPECT_EQ(rig.calc.InterestSummary, kInterestCaption + "500.00");
    EXPECT_EQ(rig.form.edits[FIELD_RATE], "0.000");
}

struct RefusalCase {
    const char* name;
    std::int32_t fromTerm;
    std::int32_t toTerm;
    long double payment;
    long double principal;
    std::string message;
    std::string errorText;  // ErrorText afterwards
    bool summariesKept;     // the pre-check keeps the previous summary strings
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RateRefused : public testing::TestWithParam<RefusalCase> {
protected:
    Rig rig;
};

TEST_P(RateRefused, ShowsMessageAndBlocks) {
    const RefusalCase& c = GetParam();
    PrepareRateSearch(rig, c.fromTerm, c.toTerm, c.payment, c.principal);
    rig.calc.TableLines = {"stale"};
    rig.calc.Solve();

    EXPECT_EQ(rig.problems.shown, std::vector<std::string>{c.message});
    EXPECT_EQ(rig.calc.ErrorText, c.errorText);
    EXPECT_EQ(rig.form.edits[FIELD_RATE], "earlier");
    EXPECT_EQ(rig.calc.Fields[FIELD_RATE].ValueText, "earlier");
    const std::vector<std::string> summaries = {rig.calc.RateSummary, rig.calc.TotalSummary,
                                                rig.calc.InterestSummary,
                                                rig.calc.LastPaymentSummary};
    if (c.summariesKept) {
        EXPECT_EQ(summaries,
                  (std::vector<std::string>{"earlier 7", "earlier 8", "earlier 9", "earlier 10"}));
        EXPECT_TRUE(rig.form.tableView.empty());
    } else {
        EXPECT_EQ(summaries, std::vector<std::string>(4));
    }
    EXPECT_TRUE(rig.calc.TableLines.empty());
    EXPECT_TRUE(rig.calc.CalcBlocked);
    EXPECT_FALSE(rig.calc.SolveError);
    EXPECT_FALSE(rig.form.lookupEnabled);
    for (int label = 7; label <= 10; ++label) EXPECT_FALSE(rig.form.labelVisible[label]) << label;
}

const std::string kMaximum12000 = kMaximumCaption + "12000.00";
const std::string kGuard = "Renteberegningen giver alt for store tal";

INSTANTIATE_TEST_SUITE_P(
    Cases, RateRefused,
    testing::Values(RefusalCase{"PrincipalAboveAllPayments", 12, 12, 1000, 12000.01L, kMaximum12000,
                                kMaximum12000, true},
                    // Only the first term of a range counts in the check.
                    RefusalCase{"RangeCheckedByFirstTerm", 3, 12, 888.49L, 10000,
                                kMaximumCaption + "2665.47", kMaximumCaption + "2665.47", true},
                    RefusalCase{"NoTerms", 0, 0, 1000, 10000, kMaximumCaption + "0.00",
                                kMaximumCaption + "0.00", true},
                    // The rate sought, about 9995.9 %, lies above the highest trial rate.
                    RefusalCase{"ScanRunsOut", 1, 1, 1000, 9.905L, kTooHigh,
                                kMaximumCaption + "1000.00", false},
                    // At 3220.01 % the growth factor's guard trips: 2000 x ln(33.2001) > 7000.
                    RefusalCase{"GuardTripsDuringScan", 2000, 2000, 50, 1, kTooHigh, kGuard, false},
                    // A range whose last term is below 1 passes the check but has no loan.
                    RefusalCase{"RangeEndingBelowOne", 5, 0, 1000, 100, "Fejl i inddata",
                                kMaximumCaption + "5000.00", false}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(RateSearch, ScanThatRunsOutKeepsTheLastTrialRate) {
    Rig rig;
    PrepareRateSearch(rig, 1, 1, 1000, 9.905L);
    rig.calc.Solve();
    EXPECT_NEAR(static_cast<double>(rig.calc.Fields[FIELD_RATE].Value), 10000.01, 1e-6);
}

TEST(RateSearch, PreCheckClearsTheViewBeforeTheMessage) {
    Rig rig;
    struct Logged : ProblemSink {
        std::vector<std::string>* log;
        void ShowProblem(const std::string& text) override {
            log->push_back("ShowProblem " + text);
        }
    } problems;
    problems.log = &rig.form.log;
    rig.calc.AttachProblemSink(problems);
    PrepareRateSearch(rig, 12, 12, 1000, 12000.01L);
    rig.calc.Solve();
    const std::vector<std::string> expected = {
        "ClearTableView", "ShowProblem " + kMaximum12000, "SetLookupEnabled 0",
        "Announce 'Beregningen mislykkedes: " + kMaximum12000 + ".'"};
    EXPECT_EQ(rig.form.log, expected);
}

// What the rate field holds after a search, to the bit: the unrounded midpoint
// after success, the last trial rate after a scan that failed. A later
// calculation may carry it over while the box still shows its text.
struct HeldCase {
    const char* name;
    std::int32_t count;
    long double payment;
    long double principal;
    long double held;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class RateHeld : public testing::TestWithParam<HeldCase> {};

TEST_P(RateHeld, FieldValueAfterTheSearch) {
    const HeldCase& c = GetParam();
    Rig rig;
    PrepareRateSearch(rig, c.count, c.count, c.payment, c.principal);
    rig.calc.Solve();
    const long double held = rig.calc.Fields[FIELD_RATE].Value;
    EXPECT_EQ(held, c.held) << std::hexfloat << held;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RateHeld,
    testing::Values(HeldCase{"OnePercent", 12, 888.49L, 10000, 0x8.00124851eb851ecp-3L},
                    HeldCase{"NearTheTop", 1, 1000, 9.92L, 0x9.bf2b17cfd70a3d7p+10L},
                    // 0.01 and a thousand steps of 10, as the scan added them.
                    HeldCase{"ScanRunsOut", 1, 1000, 9.905L, 0x9.c400a3d70a3d70ap+10L},
                    // The trial rate 3220.01 %, at which the guard tripped.
                    HeldCase{"GuardTripsDuringScan", 2000, 50, 1, 0xc.94028f5c28f5c29p+8L}),
    [](const testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

}  // namespace
