/*
 * Checks the payment table of a loan and the lookup that copies single rows of it to the form. A
 * test fills a Rig with a loan that counts as solved, calls BuildScheduleTable, then reads the
 * lines from TableLines and the messages from the problem list. The lookup tests go on to
 * LookUpRow, which weighs the finished table against the count field to decide which numbers it
 * accepts. Both steps work on the state of one calculator, so the order is loan, table, lookup,
 * with messages cleared in between where only the last step is judged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/instalment/calculator.h"
#include "engine/instalment/schedule_layout.h"
#include "tests/support/fake_form.h"
#include "tests/support/loan_setup.h"

namespace {

// Goes with a table that is not built at all, while kTooLarge goes with one that is cut off but
// keeps the rows it has.
const std::string kTooLong = "Forløbet er for langt til at der kan dannes en tabel";
const std::string kTooLarge = "Tallene blev for store";
// The balance column is 18 characters wide, so 14 blanks and the four of "0.00" fill it. A balance
// printed as "-0.00" would not match.
const std::string kZeroBalance = std::string(14, ' ') + "0.00";

// The fields of a solved loan, the summary strings as a solver left them, the
// table empty as the form leaves it before a solve.
void PrepareTable(Rig& rig, long double rate, std::int32_t count, long double payment,
                  long double principal) {
    Calculator& calc = rig.calc;
    // The rate is in percent per term: 1 here belongs to the 0.01 that tests pass to
    // AnnuityPayment and PresentValue.
    SetLoan(calc, {rate, count, payment, principal});
    // Leaves "solver 7" to "solver 10" in the four strings, which no table figure can look like,
    // so a rewritten summary can be told from an untouched one.
    MarkSummaries(calc, "solver");
    calc.TableLines.clear();
    // Tests compare the table view and the problem list as wholes, so anything left over from the
    // setup would fail them.
    rig.form.tableView.clear();
    rig.form.log.clear();
    rig.problems.shown.clear();
}

// The order must stay that of kSolverSummaries: rate, total, interest, last payment.
std::vector<std::string> Summaries(const Calculator& calc) {
    return {calc.RateSummary, calc.TotalSummary, calc.InterestSummary, calc.LastPaymentSummary};
}

const std::vector<std::string> kSolverSummaries = {"solver 7", "solver 8", "solver 9", "solver 10"};

// Each full group of five before a payment moves its line down by one. Payment 1000 has 199 such
// groups before it, so its index is 1000 + 199 = 1199; payment 5 still belongs to the first group
// and stays at 5.
TEST(ScheduleLineIndex, SkipsABlankLineAfterEveryFifthPayment) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0},   {1, 1},   {5, 5},      {6, 7},
                                                           {10, 11}, {11, 13}, {1000, 1199}};
    for (const auto& [payment, index] : cases)
        EXPECT_EQ(ScheduleLineIndex(payment), index) << payment;
}

// ---------------------------------------------------------------------------
// The shape of complete tables.

struct ShapeCase {
    std::int32_t payments;
    // The opening row, one row per payment and a blank line between groups of five: 12 payments
    // give 1 + 12 + 2 = 15. No blank line follows the last group, so 5 payments give 6.
    std::size_t lines;
};

class TableShape : public testing::TestWithParam<ShapeCase> {
protected:
    Rig rig;
};

TEST_P(TableShape, RowsBlankLinesAndZeroBalanceAtTheEnd) {
    const std::int32_t n = GetParam().payments;
    // Rounds to hundredths as a solved payment is rounded. For 12 payments 888.4879 becomes
    // 88848.79 + 0.5, cut to 88849, then 888.49. The small error this leaves is what the last row
    // has to absorb to end at zero.
    const long double payment = truncl(rig.calc.AnnuityPayment(n, 10000, 0.01L) * 100 + 0.5L) / 100;
    PrepareTable(rig, 1, n, payment, 10000);
    rig.calc.BuildScheduleTable();

    const LineList& lines = rig.calc.TableLines;
    ASSERT_EQ(lines.size(), GetParam().lines);
    // Columns of 6, 18, 18 and 18 characters with a blank between them: the
    // amounts end at 25, 44 and 63.
    EXPECT_EQ(lines[0], "     0                                                 10000.00");

    // Marks the lines that belong to a payment, so that the second loop can demand a blank line
    // everywhere else. A row at a wrong index fails in one loop or the other.
    std::vector<bool> isRow(lines.size(), false);
    for (std::int32_t k = 0; k <= n; ++k) {
        const std::string& line = lines[ScheduleLineIndex(k)];
        isRow[ScheduleLineIndex(k)] = true;
        const std::string number = std::to_string(k);
        EXPECT_EQ(line.substr(0, 6), std::string(6 - number.size(), ' ') + number) << k;
        // The full width is 6 + 1 + 18 + 1 + 18 + 1 + 18 = 63, also for the opening row, whose two
        // middle columns are blank.
        EXPECT_EQ(line.size(), 63u) << k;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!isRow[i]) {
            EXPECT_EQ(lines[i], " ") << i;
        }
    }
    // The balance column starts at 45, and 45 + 18 reaches the end of the line.
    EXPECT_EQ(lines.back().substr(45), kZeroBalance);
    EXPECT_TRUE(rig.problems.shown.empty());
    EXPECT_FALSE(rig.calc.TooLarge);
}

INSTANTIATE_TEST_SUITE_P(Counts, TableShape,
                         testing::Values(ShapeCase{1, 2}, ShapeCase{5, 6}, ShapeCase{6, 8},
                                         ShapeCase{12, 15}, ShapeCase{1000, 1200}),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                             return "Payments" + std::to_string(info.param.payments);
                         });

class TableTooLong : public testing::TestWithParam<std::int32_t> {
protected:
    Rig rig;
};

// A refused table must not touch the summaries either: the loan itself is solved, only its table
// is missing.
TEST_P(TableTooLong, BuildsNothing) {
    PrepareTable(rig, 1, GetParam(), 100, 10000);
    rig.calc.BuildScheduleTable();
    EXPECT_TRUE(rig.calc.TableLines.empty());
    EXPECT_EQ(rig.problems.shown, std::vector<std::string>{kTooLong});
    EXPECT_EQ(Summaries(rig.calc), kSolverSummaries);
}

// 1001 is the first count past the longest table built above. With the greatest 32-bit count the
// line index, about a fifth larger than the count, would no longer fit its type, so the refusal
// has to come before any such sum.
INSTANTIATE_TEST_SUITE_P(Counts, TableTooLong,
                         testing::Values(1001, 10000, 690000,
                                         std::numeric_limits<std::int32_t>::max()),
                         [](const testing::TestParamInfo<std::int32_t>& info) {
                             return "Payments" + std::to_string(info.param);
                         });

// ---------------------------------------------------------------------------
// Row contents and the last payment.

TEST(Table, OverpayingPaymentGivesSmallerLastPaymentAndNewTotals) {
    Rig rig;
    // Twelve times 888.49 is 10661.88, which overpays by 0.0268 at the end. The last payment gives
    // that back and becomes 888.46, and both totals drop by 0.03.
    PrepareTable(rig, 1, 12, 888.49L, 10000);
    rig.calc.BuildScheduleTable();

    const LineList& lines = rig.calc.TableLines;
    ASSERT_EQ(lines.size(), 15u);
    // Payments and interest are running totals, not the amounts of one term. The balance is 10000
    // + 100 - 888.49 = 9211.51.
    EXPECT_EQ(lines[1], "     1             888.49             100.00            9211.51");
    EXPECT_EQ(lines[14], "    12           10661.85             661.85               0.00");
    EXPECT_EQ(
        Summaries(rig.calc),
        (std::vector<std::string>{"solver 7", "Ydelser i alt:        10661.85",
                                  "Rentetillæg i alt:    661.85", "Sidste ydelse:        888.46"}));
}

TEST(Table, ShortfallGivesLargerLastPayment) {
    Rig rig;
    // One term at 100 % turns 60 into 120, and the payment of 100 leaves 20 open. The last payment
    // takes the rest along and becomes 120, so the balance still ends at zero.
    PrepareTable(rig, 100, 1, 100, 60);
    rig.calc.BuildScheduleTable();

    ASSERT_EQ(rig.calc.TableLines.size(), 2u);
    EXPECT_EQ(rig.calc.TableLines[1],
              "     1             120.00              60.00               0.00");
    EXPECT_EQ(
        Summaries(rig.calc),
        (std::vector<std::string>{"solver 7", "Ydelser i alt:        120.00",
                                  "Rentetillæg i alt:    60.00", "Sidste ydelse:        120.00"}));
}

TEST(Table, BalanceBelowHalfACentLeavesTheSummaries) {
    Rig rig;
    // The principal that twelve payments of 888.49 repay exactly.
    const long double principal = rig.calc.PresentValue(12, 0.01L, 888.49L);
    PrepareTable(rig, 1, 12, 888.49L, principal);
    rig.calc.BuildScheduleTable();
    // The table is complete, yet the marks survive: with nothing left to correct, the figures the
    // solver wrote already hold and must not be written again.
    EXPECT_EQ(rig.calc.TableLines.size(), 15u);
    EXPECT_EQ(Summaries(rig.calc), kSolverSummaries);
}

TEST(Table, GrowthBeyondTheLimitEndsTheTable) {
    Rig rig;
    // At 100 % per term 31 x ln 2 passes 21, 30 x ln 2 does not.
    PrepareTable(rig, 100, 40, 100, 50);
    rig.calc.BuildScheduleTable();

    const LineList& lines = rig.calc.TableLines;
    // The row that passes the limit is still written, and the table ends with it: index 31 + 6 =
    // 37, hence 38 lines instead of the 48 that 40 payments would need.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(ScheduleLineIndex(31) + 1));
    EXPECT_EQ(lines.back().substr(0, 6), "    31");
    EXPECT_EQ(rig.problems.shown, std::vector<std::string>{kTooLarge});
    // The flag is down again after the build, so the overflow of one table cannot spill into the
    // next calculation.
    EXPECT_FALSE(rig.calc.TooLarge);
    EXPECT_EQ(Summaries(rig.calc), kSolverSummaries);
}

// ---------------------------------------------------------------------------
// The row lookup.

struct LookupCase {
    const char* name;
    std::string text;
    int payment;  // -1: refused
};

// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class RowLookup : public testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override {
        PrepareTable(rig, 1, 12, 888.49L, 10000);
        rig.calc.BuildScheduleTable();
        // Leaves only what the lookup itself reports for the tests to judge.
        rig.problems.shown.clear();
    }
    Rig rig;
};

TEST_P(RowLookup, ShowsTheRowOrRefuses) {
    const LookupCase& c = GetParam();
    // A copy, not a reference, since it is compared with the table after the lookup has run.
    const LineList before = rig.calc.TableLines;
    rig.calc.LookUpRow(c.text);
    if (c.payment >= 0) {
        EXPECT_EQ(rig.form.tableView,
                  std::vector<std::string>{rig.calc.TableLines[ScheduleLineIndex(c.payment)]});
        EXPECT_TRUE(rig.problems.shown.empty());
    } else {
        EXPECT_TRUE(rig.form.tableView.empty());
        EXPECT_EQ(rig.problems.shown,
                  std::vector<std::string>{"Vis ydelse nr: skriv et tal fra 0 til 12"});
    }
    EXPECT_EQ(rig.calc.TableLines, before);
}

// A leading blank is accepted, but a decimal point or comma is refused even with nothing behind
// it, as in "3.". 99999999999 does not fit a 32-bit number and must be refused like any other
// text, not wrapped to a valid row.
INSTANTIATE_TEST_SUITE_P(
    Texts, RowLookup,
    testing::Values(LookupCase{"Opening", "0", 0}, LookupCase{"Fifth", "5", 5},
                    LookupCase{"AfterBlankLine", "6", 6}, LookupCase{"Last", "12", 12},
                    LookupCase{"LeadingBlank", " 7", 7}, LookupCase{"PastLast", "13", -1},
                    LookupCase{"Negative", "-1", -1}, LookupCase{"Point", "1.5", -1},
                    LookupCase{"Comma", "1,5", -1}, LookupCase{"TrailingPoint", "3.", -1},
                    LookupCase{"Letters", "abc", -1},
                    LookupCase{"BeyondWholeNumbers", "99999999999", -1}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(RowLookupMore, EachLookupAddsOneLine) {
    Rig rig;
    PrepareTable(rig, 1, 12, 888.49L, 10000);
    rig.calc.BuildScheduleTable();
    rig.calc.LookUpRow("3");
    // A smaller number after a larger one: the view keeps the order of asking, not that of the
    // table.
    rig.calc.LookUpRow("0");
    EXPECT_EQ(rig.form.tableView,
              (std::vector<std::string>{rig.calc.TableLines[3], rig.calc.TableLines[0]}));
}

// Empty or blank text counts as no request, so it brings no message, unlike "abc".
TEST(RowLookupMore, UnfilledTextDoesNothing) {
    Rig rig;
    PrepareTable(rig, 1, 12, 888.49L, 10000);
    rig.calc.BuildScheduleTable();
    rig.calc.LookUpRow("");
    rig.calc.LookUpRow(" ");
    EXPECT_TRUE(rig.form.tableView.empty());
    EXPECT_TRUE(rig.problems.shown.empty());
}

// A table cut short has fewer rows than the count: only rows present are shown.
TEST(RowLookupMore, CutTableRefusesRowsItDoesNotHold) {
    Rig rig;
    PrepareTable(rig, 100, 40, 100, 50);
    rig.calc.BuildScheduleTable();
    rig.problems.shown.clear();

    rig.calc.LookUpRow("31");
    EXPECT_EQ(rig.form.tableView, std::vector<std::string>{rig.calc.TableLines.back()});
    // The count field still says 40, but the upper bound in the message is 31, the last row
    // present. 32 lies just past it, 40 and 41 on either side of the count.
    for (const char* text : {"32", "40", "41"}) {
        rig.problems.shown.clear();
        rig.calc.LookUpRow(text);
        EXPECT_EQ(rig.problems.shown,
                  std::vector<std::string>{"Vis ydelse nr: skriv et tal fra 0 til 31"})
            << text;
    }
    EXPECT_EQ(rig.form.tableView.size(), 1u);
}

// The count typed again, smaller, after the table was built.
TEST(RowLookupMore, CountSmallerThanTableBoundsTheLookup) {
    Rig rig;
    PrepareTable(rig, 1, 12, 888.49L, 10000);
    rig.calc.BuildScheduleTable();
    // The table still has rows up to 12. The bound is the smaller of its last payment and the
    // count, here 5, so row 6 is refused though it exists.
    rig.calc.Fields[FIELD_COUNT].ToTerm = 5;
    rig.calc.LookUpRow("6");
    EXPECT_EQ(rig.problems.shown,
              std::vector<std::string>{"Vis ydelse nr: skriv et tal fra 0 til 5"});
    EXPECT_TRUE(rig.form.tableView.empty());
}

// No table (none built yet, emptied by a new entry, or a course too long for
// one): there is no row to offer.
TEST(RowLookupMore, WithoutATableEveryNumberIsRefused) {
    const std::string kNoTable = "Vis ydelse nr: der er ingen tabel over forløbet";
    Rig rig;
    PrepareTable(rig, 1, 12, 888.49L, 10000);
    // Even "x" gets this message, so the missing table is found before the text is looked at.
    for (const char* text : {"0", "1", "x"}) {
        rig.problems.shown.clear();
        rig.calc.LookUpRow(text);
        EXPECT_EQ(rig.problems.shown, std::vector<std::string>{kNoTable}) << text;
    }
    EXPECT_TRUE(rig.form.tableView.empty());
}

// The table is still there while the count field holds no count of payments
// any more (a refused text, or a negative one pasted): the rows of the table
// are offered.
TEST(RowLookupMore, WithoutACountTheRowsOfTheTableAreOffered) {
    for (std::int32_t count : {-1, -5}) {
        SCOPED_TRACE("count " + std::to_string(count));
        Rig rig;
        PrepareTable(rig, 1, 12, 888.49L, 10000);
        rig.calc.BuildScheduleTable();
        // A negative count is no bound. Taken as one it would refuse every row, even the opening
        // one.
        rig.calc.Fields[FIELD_COUNT].ToTerm = count;

        rig.calc.LookUpRow("12");
        rig.calc.LookUpRow("0");
        EXPECT_EQ(rig.form.tableView,
                  (std::vector<std::string>{rig.calc.TableLines[ScheduleLineIndex(12)],
                                            rig.calc.TableLines[0]}));
        rig.calc.LookUpRow("13");
        EXPECT_EQ(rig.problems.shown,
                  std::vector<std::string>{"Vis ydelse nr: skriv et tal fra 0 til 12"});
    }
}

// As the user meets it: compute, empty "Ydelsens størrelse", type an
// unfinished range in "Antal ydelser" and press OK. The table is still there.
TEST(RowLookupMore, AfterAnUnfinishedRangeTheTableIsStillOffered) {
    Rig rig;
    Calculator& calc = rig.calc;
    calc.FrequencyChoice = 4;
    calc.SelectFrequency();
    const std::pair<int, const char*> typed[] = {{1, "1"}, {2, "12"}, {3, "888.49"}};
    for (const auto& [box, text] : typed) {
        rig.form.Type(box, text);
        calc.EnterInField(box);
    }
    // The third entry completes the inputs and starts the solve. Without this result there would
    // be no table, and the rest of the test would prove nothing.
    ASSERT_EQ(rig.form.edits[4], "10000.02");
    rig.form.Type(3, "");
    rig.form.Type(2, "3..");
    // With the payment emptied and "3.." not accepted as a count, too few inputs remain, so OK
    // ends in a message and not in a new solve that would replace the table.
    rig.form.ClickOk();
    ASSERT_FALSE(calc.TableLines.empty());
    ASSERT_EQ(rig.problems.shown.back(), "Der er for få inddata (udfyld 3 felter)");
    rig.problems.shown.clear();

    calc.LookUpRow("5");
    EXPECT_EQ(rig.form.tableView, std::vector<std::string>{calc.TableLines[5]});
    // The bound is 12 from the table, not the 3 at the start of the unfinished range.
    calc.LookUpRow("13");
    EXPECT_EQ(rig.problems.shown,
              std::vector<std::string>{"Vis ydelse nr: skriv et tal fra 0 til 12"});
}

}  // namespace
