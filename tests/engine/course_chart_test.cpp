/*
 * Checks the series of points that CourseOf draws from a calculator's schedule table, and the
 * texts and chart data made from that series. A Rig holds the calculator and a form; a loan is
 * either set straight into the calculator with SetLoan or typed through the form with EnterLoan.
 * The table has to exist before CourseOf is called, since without one the series has no points.
 * CourseDescription, CourseChart and PaymentFigures then work from the series or its points alone.
 * Expected amounts are worked out by hand or cut from the table's own text lines, so that chart
 * and table cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/instalment/calculator.h"
#include "engine/instalment/course_chart.h"
#include "engine/instalment/schedule_layout.h"
#include "engine/numbers/number_text.h"
#include "tests/support/fake_form.h"
#include "tests/support/loan_setup.h"

namespace {

// Twelve payments a year at 1 % per term, twelve payments, 10000 lent: the
// computed payment 888.49 overpays, so the last one is 888.46 (888.4632).
void BuildTwelvePaymentExample(Rig& rig) {
    // The payment starts at 0 and is filled in by SolvePayment, so solving has to come before the
    // table is built from it.
    SetLoan(rig.calc, {1, 12, 0, 10000});
    rig.calc.SolvePayment();
    rig.calc.BuildScheduleTable();
}

// The amount at `column` (0: total, 1: interest, 2: balance) of payment k's line.
std::string TableAmount(const Calculator& calc, std::int32_t k, int column) {
    // The amounts are 18 characters wide with one character between them, after 7 leading ones:
    // the total starts at 7, the interest at 26 and the balance at 45. The padding is kept, so a
    // comparison with FormatAmount also checks the width.
    return calc.TableLines[ScheduleLineIndex(k)].substr(7 + 19 * column, 18);
}

// The loan is complete, payment included, but BuildScheduleTable has not run: the series depends
// on the table, not on the loan's fields.
TEST(CourseOf, WithoutATableIsEmpty) {
    Rig rig;
    SetLoan(rig.calc, {1, 12, 888.49L, 10000});
    const CourseSeries course = CourseOf(rig.calc);
    EXPECT_TRUE(course.points.empty());
    EXPECT_EQ(CourseDescription(course), "Der er ingen tabel over forløbet at vise.");
}

TEST(CourseOf, TwelvePaymentsSplitIntoInterestAndRepayment) {
    Rig rig;
    BuildTwelvePaymentExample(rig);
    const CourseSeries course = CourseOf(rig.calc);

    EXPECT_EQ(course.principal, 10000);
    ASSERT_EQ(course.points.size(), 12u);
    const CoursePoint& first = course.points.front();
    EXPECT_EQ(first.payment, 1);
    // 1 % of 10000 is 100, which leaves 888.49 - 100 = 788.49 as repayment and 10000 - 788.49 =
    // 9211.51 as balance.
    EXPECT_NEAR(first.interest, 100, 1e-12);
    EXPECT_NEAR(first.repayment, 788.49, 1e-12);
    EXPECT_NEAR(first.balance, 9211.51, 1e-12);

    long double repaid = 0;
    for (std::size_t i = 0; i < course.points.size(); ++i) {
        const CoursePoint& point = course.points[i];
        const std::int32_t k = static_cast<std::int32_t>(i) + 1;
        EXPECT_EQ(point.payment, k);
        const long double payment = i + 1 < course.points.size() ? 888.49L : 888.4632L;
        // The tolerance covers 888.4632 being given to four decimals only.
        EXPECT_NEAR(point.interest + point.repayment, payment, 1e-4) << k;
        // Interest is 1 % of the balance before the payment.
        const long double before = i == 0 ? course.principal : course.points[i - 1].balance;
        // A little over half of 0.01, so an interest rounded to two decimals would pass too.
        EXPECT_NEAR(point.interest, before / 100, 0.006) << k;
        // The chart's figures are the table's.
        EXPECT_EQ(FormatAmount(point.paymentsTotal), TableAmount(rig.calc, k, 0)) << k;
        EXPECT_EQ(FormatAmount(point.interestTotal), TableAmount(rig.calc, k, 1)) << k;
        EXPECT_EQ(FormatAmount(point.balance), TableAmount(rig.calc, k, 2)) << k;
        repaid += point.repayment;
    }
    // The corrected last payment brings the balance to zero and repays all.
    EXPECT_EQ(course.points.back().balance, 0);
    // The repayments have to add up to the principal. The interest is what was paid beyond it: 11
    // * 888.49 + 888.4632 = 10661.8532, less 10000, gives 661.85.
    EXPECT_NEAR(repaid, 10000, 1e-9);
    EXPECT_EQ(FormatAmount(course.points.back().interestTotal), FormatAmount(661.85L));
}

// A count that overshoots: eleven payments of 1000 on 10000 at 1 %, the last smaller.
TEST(CourseOf, LastPaymentIsTheCorrectedOne) {
    Rig rig;
    // After ten payments 584.01 is still owed; with 1 % interest the last payment is about 589.85
    // instead of 1000.
    SetLoan(rig.calc, {1, 11, 1000, 10000});
    rig.calc.BuildScheduleTable();
    const CourseSeries course = CourseOf(rig.calc);

    ASSERT_EQ(course.points.size(), 11u);
    const CoursePoint& last = course.points.back();
    const long double lastPayment = last.interest + last.repayment;
    EXPECT_LT(lastPayment, 1000 - 0.005L);
    // The calculator's summary line has to show the same last payment as the sum of the point's
    // two parts.
    EXPECT_EQ(rig.calc.LastPaymentSummary,
              "Sidste ydelse:        " + std::string(RealToText(lastPayment, 0, 2)));
    EXPECT_EQ(last.balance, 0);
    // The last repayment clears exactly what was owed after payment 10, which is at index 9.
    EXPECT_NEAR(last.repayment, course.points[9].balance, 1e-12);
}

// A table cut short at payment 31 by the growth limit: the series ends there too.
TEST(CourseOf, TableCutShortEndsTheSeries) {
    Rig rig;
    // Forty payments are asked for at 100 % per term, where the growth factor doubles with each
    // payment; only 31 points are expected, and their figures must still be finite.
    SetLoan(rig.calc, {100, 40, 100, 50});
    rig.calc.BuildScheduleTable();
    const CourseSeries course = CourseOf(rig.calc);
    ASSERT_EQ(course.points.size(), 31u);
    for (const CoursePoint& point : course.points) {
        EXPECT_TRUE(std::isfinite(point.interest) && std::isfinite(point.repayment) &&
                    std::isfinite(point.balance))
            << point.payment;
    }
}

// Whatever empties the table empties the series: the chart never shows a loan
// whose table is gone.
struct Emptying {
    const char* name;
    // A plain function pointer, so the lambdas given below cannot capture anything and get the rig
    // as their argument.
    void (*action)(Rig&);
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Emptying& c, std::ostream* os) { *os << c.name; }

// The twelve-payment example as the user enters it on the form.
void EnterTwelvePaymentExample(Rig& rig) { EnterLoan(rig, "1", "12", "10000"); }

class SeriesEmptiedWithTheTable : public testing::TestWithParam<Emptying> {};

TEST_P(SeriesEmptiedWithTheTable, LeavesNoPoints) {
    Rig rig;
    EnterTwelvePaymentExample(rig);
    // Makes sure there is something to empty; otherwise the checks after the action would pass
    // without proving anything.
    ASSERT_EQ(CourseOf(rig.calc).points.size(), 12u);

    GetParam().action(rig);
    EXPECT_TRUE(rig.calc.TableLines.empty());
    EXPECT_TRUE(CourseOf(rig.calc).points.empty());
}

INSTANTIATE_TEST_SUITE_P(Actions, SeriesEmptiedWithTheTable,
                         testing::Values(Emptying{"Rens", [](Rig& rig) { rig.calc.ClearForm(); }},
                                         Emptying{"NewFrequency",
                                                  [](Rig& rig) {
                                                      // The choice is set first because SelectFrequency
                                                      // takes no argument and has to find it in the
                                                      // calculator.
                                                      rig.calc.FrequencyChoice = 2;
                                                      rig.calc.SelectFrequency();
                                                  }},
                                         Emptying{"RefusedRate",
                                                  [](Rig& rig) {
                                                      rig.form.Type(1, "0");
                                                      rig.calc.EnterInField(1);
                                                  }},
                                         Emptying{"FailedSolve",
                                                  [](Rig& rig) {
                                                      // At 10000 % per term the growth over 2000 payments
                                                      // is 101 to the power 2000, about 10^4008, so the
                                                      // solve fails and the earlier table must not stay
                                                      // behind.
                                                      rig.form.Type(1, "10000");
                                                      rig.form.Type(2, "2000");
                                                      rig.form.ClickOk();
                                                  }}),
                         [](const testing::TestParamInfo<Emptying>& info) {
                             // Becomes part of the test's name, so the names may hold only letters
                             // and digits and must differ from one another.
                             return std::string(info.param.name);
                         });

TEST(CourseOf, FollowsTheTableBuiltLast) {
    Rig rig;
    EnterTwelvePaymentExample(rig);
    rig.form.Type(1, "2");
    // Entering the new rate is enough to replace the table, with no explicit rebuild here: the
    // first interest goes from 100 to 2 % of 10000 = 200.
    rig.calc.EnterInField(1);
    const CourseSeries course = CourseOf(rig.calc);
    ASSERT_EQ(course.points.size(), 12u);
    EXPECT_NEAR(course.points.front().interest, 200, 1e-12);
    EXPECT_EQ(FormatAmount(course.points.front().balance), TableAmount(rig.calc, 1, 2));
}

TEST(CourseDescription, SaysFromWhatToWhatOverHowManyAndTheInterest) {
    Rig rig;
    BuildTwelvePaymentExample(rig);
    EXPECT_EQ(CourseDescription(CourseOf(rig.calc)),
              "Saldoen går fra 10000.00 kr til 0.00 kr over 12 ydelser. Rentetillæg i alt: "
              "661.85 kr. Hver ydelse er vist delt i renter og afdrag.");

    // One payment of 100 on 60 at 100 %: 60 in interest makes 120 owed, so the corrected payment
    // is 120 and the interest 60. It also covers the singular "ydelse".
    SetLoan(rig.calc, {100, 1, 100, 60});
    rig.calc.BuildScheduleTable();
    EXPECT_EQ(CourseDescription(CourseOf(rig.calc)),
              "Saldoen går fra 60.00 kr til 0.00 kr over 1 ydelse. Rentetillæg i alt: 60.00 kr. "
              "Hver ydelse er vist delt i renter og afdrag.");
}

// Above 1000 payments the loan is computed but gets no table: the chart says why.
TEST(CourseOf, AboveAThousandPaymentsSaysWhyThereIsNoTable) {
    Rig rig;
    EnterLoan(rig, "0.5", "1001", "100000");
    // Shows that the loan itself was solved, so the empty series comes from its length and not
    // from a failed computation.
    ASSERT_TRUE(rig.calc.LastLoan.has_value());
    const CourseSeries course = CourseOf(rig.calc);
    EXPECT_TRUE(course.points.empty());
    EXPECT_TRUE(course.tooLongForTable);
    EXPECT_EQ(CourseDescription(course),
              "Der er ingen tabel over forløbet at vise: et forløb på over 1000 ydelser får "
              "ingen tabel.");

    // Exactly 1000 still gets a table. The same rig is used again, so this also checks that
    // tooLongForTable does not linger from the loan before.
    EnterLoan(rig, "0.5", "1000", "100000");
    EXPECT_EQ(CourseOf(rig.calc).points.size(), 1000u);
    EXPECT_FALSE(CourseOf(rig.calc).tooLongForTable);
}

// The chart's series: interest under repayment, the balance, the description.
TEST(CourseChart, TwoPartsAndTheBalance) {
    Rig rig;
    BuildTwelvePaymentExample(rig);
    const CourseSeries course = CourseOf(rig.calc);
    const ChartSeries chart = CourseChart(course);
    EXPECT_EQ(chart.opening, 10000);
    ASSERT_EQ(chart.Count(), 12);
    ASSERT_EQ(chart.parts.size(), 2u);
    EXPECT_EQ(chart.parts[0].name, "Renter");
    EXPECT_EQ(chart.parts[1].name, "Afdrag");
    for (std::size_t i = 0; i < 12; ++i) {
        // Compared exactly, without a tolerance: the chart has to carry the series' figures
        // unchanged.
        EXPECT_EQ(chart.parts[0].amounts[i], course.points[i].interest);
        EXPECT_EQ(chart.parts[1].amounts[i], course.points[i].repayment);
        EXPECT_EQ(chart.balances[i], course.points[i].balance);
    }
    EXPECT_EQ(chart.description, CourseDescription(course));
    EXPECT_EQ(chart.balanceAxis, "Saldo, kr");
    EXPECT_EQ(chart.partsAxis, "Ydelse, kr");

    // An empty series still gives a chart with a description, so there is a text to show in place
    // of the bars.
    const ChartSeries none = CourseChart(CourseSeries{});
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.description, "Der er ingen tabel over forløbet at vise.");
}

TEST(PaymentFigures, ThePaymentItsPartsAndItsRow) {
    Rig rig;
    BuildTwelvePaymentExample(rig);
    const CourseSeries course = CourseOf(rig.calc);
    EXPECT_EQ(PaymentFigures(course.points.front()),
              "Ydelse nr. 1: 888.49 kr, heraf renter 100.00 kr og afdrag 788.49 kr. Saldo "
              "9211.51 kr. Ydelser i alt 888.49 kr, rentetillæg i alt 100.00 kr.");
    // The figures are rounded one by one, so the parts need not add up to the payment shown:
    // 8.7967 and 879.6665 become 8.80 and 879.67, together 888.47, while their sum 888.4632 is
    // shown as 888.46.
    EXPECT_EQ(PaymentFigures(course.points.back()),
              "Ydelse nr. 12: 888.46 kr, heraf renter 8.80 kr og afdrag 879.67 kr. Saldo 0.00 "
              "kr. Ydelser i alt 10661.85 kr, rentetillæg i alt 661.85 kr.");
}

}  // namespace
