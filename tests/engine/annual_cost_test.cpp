// The annual rate with costs against an evaluation of its equation that shares
// nothing with the solver: every payment discounted term by term in 113-bit
// binary128 arithmetic, on random loans solved by the calculator as the form
// solves them.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/instalment/calculator.h"
#include "engine/instalment/cost_figures.h"
#include "engine/instalment/formulas.h"
#include "engine/numbers/annual_cost.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"
#include "tests/support/fake_form.h"

namespace {

using Quad = __float128;

// ---------------------------------------------------------------------------
// The reference: sum over k of a_k w^k less the amount of credit, where a_k is
// payment k with its fee and w = (1 + X)^(-1/m) the discount of one term. It
// rises with w, so it falls with X.

struct Evaluation {
    Quad value;
    Quad slope;  // by w
};

Evaluation ReferenceExcess(const ComputedLoan& loan, Quad credit, Quad fee, Quad w) {
    // Horner from the last payment back: acc = (acc + a_k) w.
    Quad acc = 0;
    Quad slope = 0;
    for (std::int32_t k = loan.count; k >= 1; --k) {
        const Quad a = (k == loan.count ? Quad(loan.lastPayment) : Quad(loan.payment)) + fee;
        slope = slope * w + (acc + a);
        acc = (acc + a) * w;
    }
    return {acc - credit, slope};
}

Quad PowerOf(Quad u, int m) {
    Quad p = 1;
    for (int i = 0; i < m; ++i) p *= u;
    return p;
}

// The discount of one term at the yearly rate X: (1 + X)^(-1/m), the m-th root
// taken by Newton's method from a long double start.
Quad TermDiscount(Quad X, int m) {
    const Quad growth = 1 + X;
    Quad u = powl(static_cast<long double>(growth), 1.0L / m);
    for (int i = 0; i < 4; ++i) u -= (PowerOf(u, m) - growth) / (m * PowerOf(u, m - 1));
    return 1 / u;
}

// The yearly rate at which the reference excess vanishes, by Newton's method
// on w from `startRate`, then taken back to X = w^-m - 1.
Quad ReferenceRate(const ComputedLoan& loan, Quad credit, Quad fee, Quad startRate) {
    Quad w = TermDiscount(startRate, loan.paymentsPerYear);
    for (int i = 0; i < 4; ++i) {
        const Evaluation e = ReferenceExcess(loan, credit, fee, w);
        w -= e.value / e.slope;
    }
    return PowerOf(1 / w, loan.paymentsPerYear) - 1;
}

// ---------------------------------------------------------------------------
// Random loans within the fields' limits, solved by the calculator.

class RandomLoans {
public:
    explicit RandomLoans(std::uint64_t seed) : random_(seed) {}

    // A loan that the calculator solved, with all four frequencies, rates from
    // 0.001 % a term to 10000 %, 1 to 10000 payments and amounts from 1 to
    // 10000000, computing the payment, the principal, the count or the rate.
    ComputedLoan Next(Rig& rig) {
        for (;;) {
            if (Solved(rig)) return *rig.calc.LastLoan;
        }
    }

    long double Uniform(long double low, long double high) {
        return std::uniform_real_distribution<long double>(low, high)(random_);
    }
    long double LogUniform(long double low, long double high) {
        return expl(Uniform(logl(low), logl(high)));
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    // Half the loans at the rates people borrow at (1 % to 30 % a year), half
    // anywhere in the rate field's range.
    long double RatePerTerm(int perYear) {
        return Chance(0.5) ? Uniform(1, 30) / perYear : LogUniform(0.001L, 10000);
    }

    bool Solved(Rig& rig) {
        Calculator& calc = rig.calc;
        calc.FrequencyChoice = Pick(1, 4);
        calc.SelectFrequency();
        const int perYear = calc.PaymentsPerYear;
        const long double rate = RatePerTerm(perYear);
        const auto count = static_cast<std::int32_t>(lroundl(LogUniform(1, 10000)));
        const long double principal = Rounded(LogUniform(1, 10000000));
        // The payment that repays it, before rounding.
        const long double r = rate / 100;
        const long double payment = principal * r / -expm1l(-count * log1pl(r));

        const int target = Pick(1, 4);
        calc.Fields[FIELD_RATE].Value = rate;
        calc.Fields[FIELD_COUNT].FromTerm = count;
        calc.Fields[FIELD_COUNT].ToTerm = count;
        calc.Fields[FIELD_PRINCIPAL].Value = principal;
        // Typed payments are whole øre, a little above the one that repays in
        // `count` payments when the count is to be found.
        calc.Fields[FIELD_PAYMENT].Value =
            Rounded(target == FIELD_COUNT ? payment * Uniform(1, 1.5L) : payment);
        if (target != FIELD_PAYMENT && !WithinLimits(calc.Fields[FIELD_PAYMENT])) return false;
        for (int k = 1; k <= 4; ++k) calc.Fields[k].Known = k != target;
        calc.TargetField = target;
        calc.HideSummary();
        rig.problems.shown.clear();
        calc.Solve();
        return rig.problems.shown.empty() && calc.LastLoan.has_value();
    }

    static long double Rounded(long double amount) { return roundl(amount * 100) / 100; }

    std::mt19937_64 random_;
};

// Set-up costs from 0 to most of the principal, a tenth of the loans without;
// fees from 0 up to twice the payment, a tenth without.
struct Costs {
    long double setup;
    long double fee;
};

Costs RandomCosts(RandomLoans& random, const ComputedLoan& loan) {
    Costs costs{0, 0};
    if (!random.Chance(0.1)) costs.setup = random.Uniform(0, 0.95L) * loan.principal;
    if (!random.Chance(0.1))
        costs.fee = std::min(random.LogUniform(0.01L, 2 * loan.payment + 1), 10000000.0L);
    return costs;
}

std::string TwoDecimals(long double percent) {
    return WithoutLeadingSpaces(RealToText(percent, 12, 2));
}

// ---------------------------------------------------------------------------
// The solver on payments at any times.

struct TimedCase {
    const char* name;
    std::vector<TimedPayment> payments;
    long double paidOut;
    long double rate;  // the exact X, as a fraction
};

void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.name; }

class PaymentsAtTheirTimes : public testing::TestWithParam<TimedCase> {};

TEST_P(PaymentsAtTheirTimes, GiveTheYearlyRate) {
    const TimedCase& c = GetParam();
    const std::optional<long double> rate = YearlyRateOfPayments(c.payments, c.paidOut);
    ASSERT_TRUE(rate);
    EXPECT_NEAR(*rate, c.rate, 1e-15L * (1 + fabsl(c.rate)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentsAtTheirTimes,
    testing::Values(TimedCase{"OneYear", {{110, 1}}, 100, 0.1L},
                    TimedCase{"TwoYears", {{121, 2}}, 100, 0.1L},
                    // Half a year at 5 % is 10.25 % a year.
                    TimedCase{"HalfAYear", {{105, 0.5L}}, 100, 0.1025L},
                    // Two payments worth 100 at 10 %: 55 / 1.1 + 60.5 / 1.21 = 50 + 50.
                    TimedCase{"TwoPayments", {{55, 1}, {60.5L, 2}}, 100, 0.1L},
                    TimedCase{"InAnyOrder", {{60.5L, 2}, {55, 1}}, 100, 0.1L},
                    // Payments of 0 count for nothing.
                    TimedCase{"ZeroAmountsLeftOut", {{0, 0.25L}, {110, 1}, {0, 3}}, 100, 0.1L},
                    // Back exactly what was paid out: 0; less: below 0, a valid rate.
                    TimedCase{"TotalAsPaidOut", {{40, 1}, {60, 2}}, 100, 0},
                    TimedCase{"TotalBelowPaidOut", {{90, 1}}, 100, -0.1L},
                    TimedCase{"MostLost", {{1, 1}}, 1000000, -0.999999L},
                    // Far beyond any shown rate, still finite.
                    TimedCase{"Huge", {{1e10L, 1.0L / 12}}, 0.01L, 1e144L - 1}),
    [](const testing::TestParamInfo<TimedCase>& info) { return std::string(info.param.name); });

// No rate where the equation has no root or its terms are no numbers.
TEST(PaymentsAtTheirTimes, NoRateWithoutARoot) {
    const std::vector<TimedPayment> good = {{110, 1}};
    EXPECT_TRUE(YearlyRateOfPayments(good, 100));
    const long double inf = INFINITY;
    const long double nan = NAN;
    const struct {
        const char* name;
        std::vector<TimedPayment> payments;
        long double paidOut;
    } cases[] = {
        {"nothing paid out", good, 0},
        {"less than nothing paid out", good, -1},
        {"paid out not a number", good, nan},
        {"paid out infinite", good, inf},
        {"no payments", {}, 100},
        {"only payments of 0", {{0, 1}, {0, 2}}, 100},
        {"a negative payment", {{110, 1}, {-1, 2}}, 100},
        {"a payment at the start", {{110, 0}}, 100},
        {"a payment before the start", {{110, -1}}, 100},
        {"an infinite payment", {{inf, 1}}, 100},
        {"a payment not a number", {{nan, 1}}, 100},
        {"a time not a number", {{110, nan}}, 100},
        {"a total beyond the format", {{1e4932L, 1}, {1e4932L, 2}}, 100},
    };
    for (const auto& c : cases) EXPECT_FALSE(YearlyRateOfPayments(c.payments, c.paidOut)) << c.name;
}

// The present value at the rate found, less what was paid out, in 113 bits.
__float128 ExcessAt(const std::vector<TimedPayment>& payments, long double paidOut,
                    __float128 rate) {
    const __float128 growth = log1pq(rate);
    __float128 sum = 0;
    for (const TimedPayment& p : payments) sum += p.amount * expq(-growth * p.years);
    return sum - paidOut;
}

// Random schedules as a lender's offer may have them: runs of equal payments
// at each term, amounts that change, irregular times and gaps. The root lies
// within the tolerance of the solver's rate when the reference changes sign
// across that interval.
TEST(PaymentsAtTheirTimes, AgreeWithAnIndependentEvaluationOnRandomSchedules) {
    std::mt19937_64 random(2026);
    const auto uniform = [&](long double low, long double high) {
        return std::uniform_real_distribution<long double>(low, high)(random);
    };
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int i = 0; i < 300; ++i) {
        std::vector<TimedPayment> payments;
        long double years = 0;
        const int perYear = std::vector<int>{1, 2, 4, 12}[pick(0, 3)];
        for (int part = pick(1, 4); part > 0; --part) {
            if (pick(0, 1)) years += uniform(0.01L, 2);  // an irregular gap
            const long double amount = uniform(1, 10000);
            for (int k = pick(1, 200); k > 0; --k) {
                years += 1.0L / perYear;
                // Now and then a payment that differs, such as a corrected last one.
                payments.push_back({pick(0, 9) ? amount : uniform(0, 10000), years});
            }
        }
        long double total = 0;
        for (const TimedPayment& p : payments) total += p.amount;
        const long double paidOut = total * expl(uniform(-3, 0.5L));
        const std::optional<long double> rate = YearlyRateOfPayments(payments, paidOut);
        ASSERT_TRUE(rate) << i;
        const __float128 tolerance = 1e-15L * (1 + fabsl(*rate));
        EXPECT_GT(ExcessAt(payments, paidOut, *rate - tolerance), 0) << i;
        EXPECT_LT(ExcessAt(payments, paidOut, *rate + tolerance), 0) << i;
    }
}

// The loan of the issue as a list of payments: the same 21.71 %.
TEST(PaymentsAtTheirTimes, TheLoanAsAList) {
    std::vector<TimedPayment> payments;
    for (int k = 1; k <= 12; ++k) payments.push_back({k == 12 ? 879.15L : 879.16L, k / 12.0L});
    const std::optional<long double> rate = YearlyRateOfPayments(payments, 9500);
    ASSERT_TRUE(rate);
    EXPECT_EQ(TwoDecimals(*rate * 100), "21.71");
}

// ---------------------------------------------------------------------------

TEST(AnnualRateWithCosts, TheIssuesExample) {
    // 10000 over 12 monthly payments at 10 % a year, 500 of set-up costs.
    Rig rig;
    Calculator& calc = rig.calc;
    calc.FrequencyChoice = 4;
    calc.SelectFrequency();
    calc.Fields[FIELD_RATE].Value = 10.0L / 12;
    calc.Fields[FIELD_COUNT].ToTerm = 12;
    calc.Fields[FIELD_PRINCIPAL].Value = 10000;
    for (int k = 1; k <= 4; ++k) calc.Fields[k].Known = k != FIELD_PAYMENT;
    calc.TargetField = FIELD_PAYMENT;
    calc.Solve();
    ASSERT_TRUE(calc.LastLoan);
    EXPECT_EQ(calc.LastLoan->payment, 879.16L);
    EXPECT_EQ(RealToText(calc.LastLoan->lastPayment, 12, 2), "      879.15");

    const CostFigures figures = ComputeCostFigures(*calc.LastLoan, 500, 0);
    EXPECT_EQ(TwoDecimals(figures.amountOfCredit), "9500.00");
    EXPECT_EQ(TwoDecimals(figures.totalToRepay), "10549.91");
    EXPECT_EQ(TwoDecimals(figures.totalCost), "1049.91");
    EXPECT_EQ(TwoDecimals(figures.borrowingRate), "10.00");
    EXPECT_EQ(TwoDecimals(figures.rateWithoutCosts), "10.47");
    // 21.7100357571575399... by a 40-digit evaluation of the equation.
    EXPECT_NEAR(figures.rateWithCosts, 21.7100357571575400L, 1e-12L);
    EXPECT_FALSE(figures.rateTooLarge);
}

// The root lies within the tolerance of the solver's figure when the reference
// sum changes its sign across that interval: no reference solve is trusted for
// the verdict. The reference's own root gives the measured error.
TEST(AnnualRateWithCosts, AgreesWithAnIndependentEvaluationOnRandomLoans) {
    constexpr int kLoans = 10000;
    // In percentage points: far within the shown two decimals, and relative
    // for the rates too large to show.
    constexpr long double kAbsolute = 1e-7L;
    constexpr long double kRelative = 1e-12L;

    RandomLoans random(20240615);
    Rig rig;
    int perFrequency[13] = {};
    int tooLarge = 0;
    long double worstAbsolute = 0;  // where the figure is shown as a number
    long double worstRelative = 0;
    for (int i = 0; i < kLoans; ++i) {
        const ComputedLoan loan = random.Next(rig);
        const Costs costs = RandomCosts(random, loan);
        // Without costs the window takes the form's figure (the next test).
        if (costs.setup == 0 && costs.fee == 0 && LastPaymentCorrected(loan)) continue;
        const CostFigures figures = ComputeCostFigures(loan, costs.setup, costs.fee);
        ++perFrequency[loan.paymentsPerYear];
        tooLarge += figures.rateTooLarge;

        const Quad credit = Quad(loan.principal) - Quad(costs.setup);
        const Quad X = Quad(figures.rateWithCosts) / 100;
        const Quad tolerance = Quad(kAbsolute + kRelative * figures.rateWithCosts) / 100;
        const auto excessAt = [&](Quad rate) {
            return ReferenceExcess(loan, credit, costs.fee,
                                   TermDiscount(rate, loan.paymentsPerYear))
                .value;
        };
        const std::string what = "loan " + std::to_string(i) + ": rate " +
                                 std::to_string(static_cast<double>(loan.ratePerTerm * 100)) +
                                 " % x " + std::to_string(loan.count) + " at " +
                                 std::to_string(loan.paymentsPerYear) + " a year, principal " +
                                 std::to_string(static_cast<double>(loan.principal)) + ", costs " +
                                 std::to_string(static_cast<double>(costs.setup)) + ", fee " +
                                 std::to_string(static_cast<double>(costs.fee));
        ASSERT_GT(excessAt(X - tolerance), 0) << what;
        ASSERT_LT(excessAt(X + tolerance), 0) << what;

        const Quad reference = ReferenceRate(loan, credit, costs.fee, X);
        const auto error =
            static_cast<long double>(fabsl(static_cast<long double>(X - reference) * 100));
        if (!figures.rateTooLarge) worstAbsolute = std::max(worstAbsolute, error);
        worstRelative = std::max(worstRelative, error / static_cast<long double>(reference * 100));
    }
    for (const int m : {1, 2, 4, 12}) EXPECT_GT(perFrequency[m], kLoans / 8) << m;
    std::cout << "[ measured ] " << kLoans << " loans (" << perFrequency[1] << ", "
              << perFrequency[2] << ", " << perFrequency[4] << ", " << perFrequency[12]
              << " at 1, 2, 4, 12 a year; " << tooLarge
              << " above the shown range): largest error where shown "
              << static_cast<double>(worstAbsolute) << " percentage points, largest relative "
              << static_cast<double>(worstRelative) << "\n";
}

// Without costs the equation is the form's: the payments, the last one
// corrected, are worth exactly the principal at the rate per term, so the
// window takes the form's figure for them; the solver agrees. What the
// table leaves uncorrected, a last balance below half an øre, separates the
// two; so do payments rounded to whole øre, as a lender collects them. Counted
// where the figure is shown as a number.
// The solver's rate for a loan without costs, in percent, where the window
// would take the form's figure.
long double SolverRate(const ComputedLoan& loan) {
    std::vector<TimedPayment> payments;
    for (std::int32_t k = 1; k <= loan.count; ++k)
        payments.push_back({k == loan.count ? loan.lastPayment : loan.payment,
                            static_cast<long double>(k) / loan.paymentsPerYear});
    return *YearlyRateOfPayments(payments, loan.principal) * 100;
}

TEST(AnnualRateWithCosts, WithoutCostsAgreesWithTheFormsFigure) {
    constexpr int kLoans = 10000;
    RandomLoans random(7);
    Rig rig;
    struct Tally {
        int loans = 0;
        int differing = 0;        // loans whose two decimals differ from the form's
        long double largest = 0;  // percentage points
        void Add(long double rate, long double formRate) {
            ++loans;
            differing += TwoDecimals(rate) != TwoDecimals(formRate);
            largest = std::max(largest, fabsl(rate - formRate));
        }
    };
    Tally lastCorrected;    // payments as the table has them, the last one corrected
    Tally lastUncorrected;  // the same, the last one like the others
    Tally inWholeOere;      // every payment rounded to whole øre
    int shown = 0;
    for (int i = 0; i < kLoans; ++i) {
        ComputedLoan loan = random.Next(rig);
        const CostFigures figures = ComputeCostFigures(loan, 0, 0);
        const long double form = figures.rateWithoutCosts;

        // With the whole remainder taken into the last payment the two agree
        // to rounding, at any size. Near a rate of zero, which only the rate
        // search reaches, the balance formula's (1 + r)^n - 1 loses digits.
        ComputedLoan corrected = loan;
        corrected.lastPayment =
            loan.payment +
            formula::RemainingBalance(loan.count, loan.principal, loan.ratePerTerm, loan.payment)
                .value;
        const long double exact = SolverRate(corrected);
        ASSERT_LE(fabsl(exact - form), 1e-5L + 1e-9L * form)
            << "loan " << i << ": " << static_cast<double>(exact) << " % against "
            << static_cast<double>(form) << " %";

        if (figures.rateTooLarge) continue;
        ++shown;
        // The table corrects a remainder of half an øre or more.
        (fabsl(loan.lastPayment - loan.payment) < 0.005L ? lastUncorrected : lastCorrected)
            .Add(figures.rateWithCosts, form);
        loan.payment = roundl(loan.payment * 100) / 100;
        loan.lastPayment = roundl(loan.lastPayment * 100) / 100;
        inWholeOere.Add(SolverRate(loan), form);
    }
    const auto report = [](const char* what, const Tally& tally) {
        std::cout << "  " << what << ": " << tally.differing << " of " << tally.loans
                  << " differ in the two decimals, by at most "
                  << static_cast<double>(tally.largest) << " percentage points\n";
    };
    std::cout << "[ measured ] " << shown << " of " << kLoans
              << " loans without costs shown as a number, against the form's figure:\n";
    report("last payment corrected", lastCorrected);
    report("last payment like the others", lastUncorrected);
    report("every payment in whole øre", inWholeOere);
    EXPECT_EQ(lastCorrected.differing, 0);
}

// The fee alone and the set-up costs alone raise the rate above the form's
// figure, and both together more than either.
TEST(AnnualRateWithCosts, CostsAndFeesRaiseTheRate) {
    ComputedLoan loan;
    loan.principal = 10000;
    loan.ratePerTerm = 0.01L;
    loan.count = 12;
    loan.payment = 888.49L;
    loan.lastPayment = 888.46L;
    loan.paymentsPerYear = 12;
    const long double plain = ComputeCostFigures(loan, 0, 0).rateWithCosts;
    const long double fee = ComputeCostFigures(loan, 0, 25).rateWithCosts;
    const long double setup = ComputeCostFigures(loan, 500, 0).rateWithCosts;
    const long double both = ComputeCostFigures(loan, 500, 25).rateWithCosts;
    EXPECT_LT(plain, fee);
    EXPECT_LT(plain, setup);
    EXPECT_LT(std::max(fee, setup), both);
    EXPECT_EQ(TwoDecimals(plain), "12.68");
}

// Costs that leave a few øre to pay out give a rate beyond any number worth
// showing; it is computed all the same, finite, and marked.
TEST(AnnualRateWithCosts, RatesAboveTheShownRangeAreMarked) {
    ComputedLoan loan;
    loan.principal = 10000000;
    loan.ratePerTerm = 100;
    loan.count = 10000;
    loan.payment = 1000000000;
    loan.lastPayment = 1000000000;
    loan.paymentsPerYear = 12;
    const CostFigures figures = ComputeCostFigures(loan, 9999999.99L, 10000000);
    EXPECT_TRUE(figures.rateTooLarge);
    EXPECT_TRUE(std::isfinite(figures.rateWithCosts));
    EXPECT_GT(figures.rateWithCosts, kLargestShownRate);
}

}  // namespace
