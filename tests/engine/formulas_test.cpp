/*
 * Checks the growth factor (1 + r)^n and the annuity formulas built on it, first through
 * Calculator and then through the free functions in formula. Both sides are tested against two
 * guards on the exponent L = n x ln(1 + r): past 21 the result is marked too large, and past 7000
 * in magnitude the growth is taken as 1 and an error is flagged. Calculator keeps the outcome in
 * its own flags, which the next call overwrites, so the tests read them straight after a call. The
 * free functions return value and flags together in a Result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/instalment/calculator.h"
#include "engine/instalment/formulas.h"
#include "engine/numbers/extended_math.h"
#include "engine/numbers/number_text.h"

namespace {

// A rate x, near e - 1, whose ln(1 + x) is exactly 1 in the extended type, so
// that n x ln(1 + x) hits a guard threshold exactly.
long double RateWithUnitLogarithm() {
    long double x = expl(1.0L) - 1;
    // The logarithm rounds, so expl(1) - 1 may miss by a few units in the last place. The loop
    // steps x to its neighbour on the side where the logarithm gets closer to 1. Where no x gives
    // exactly 1 it would swing between two neighbours, and the bound of 64 ends it.
    for (int i = 0; i < 64 && logl(1 + x) != 1.0L; ++i) {
        x = nextafterl(x, logl(1 + x) < 1.0L ? 10.0L : 0.0L);
    }
    return x;
}

TEST(GrowthFactor, ZeroTermsGiveExactlyOneAndClearBothFlags) {
    Calculator calc;
    // Both flags start set, so the test fails if the call merely leaves them alone.
    calc.TooLarge = calc.SolveError = true;
    EXPECT_EQ(calc.GrowthFactor(0, 0.5L), 1.0L);
    EXPECT_FALSE(calc.TooLarge);
    EXPECT_FALSE(calc.SolveError);
}

TEST(GrowthFactor, OrdinaryPower) {
    Calculator calc;
    EXPECT_NEAR(static_cast<double>(calc.GrowthFactor(12, 0.01L)), 1.12682503013197, 1e-13);
    EXPECT_FALSE(calc.TooLarge);
    EXPECT_FALSE(calc.SolveError);
}

TEST(GrowthFactor, PastTheTableThresholdOnlyTooLarge) {
    Calculator calc;
    // ln(6.75) is about 1.91, so L is about 22.9: past 21 but far below 7000. The real power,
    // about 8.95e9, is still returned.
    const long double g = calc.GrowthFactor(12, 5.75L);
    EXPECT_NEAR(static_cast<double>(g / 8.95e9L), 1.0, 0.01);
    EXPECT_TRUE(calc.TooLarge);
    EXPECT_FALSE(calc.SolveError);
}

TEST(GrowthFactor, GuardTripsGivesOneAndMessageUntilReassigned) {
    Calculator calc;
    // ln(2.1) is about 0.742, so L is about 7419 and trips the guard.
    EXPECT_EQ(calc.GrowthFactor(10000, 1.1L), 1.0L);
    EXPECT_TRUE(calc.TooLarge);
    EXPECT_TRUE(calc.SolveError);
    EXPECT_EQ(calc.ErrorText, "Renteberegningen giver alt for store tal");

    // A later good call clears the flags but not ErrorText. The text therefore means something
    // only while SolveError is set.
    calc.GrowthFactor(12, 0.01L);
    EXPECT_FALSE(calc.TooLarge);
    EXPECT_FALSE(calc.SolveError);
    EXPECT_EQ(calc.ErrorText, "Renteberegningen giver alt for store tal");
}

TEST(GrowthFactor, ThresholdsAreStrict) {
    const long double x = RateWithUnitLogarithm();
    ASSERT_EQ(logl(1 + x), 1.0L);
    // The neighbouring values of x move L off the threshold by the least possible amount, which
    // tells a strict comparison from one that includes the limit.
    const long double below = nextafterl(x, 0.0L);
    const long double above = nextafterl(x, 10.0L);
    Calculator calc;

    struct Case {
        const char* name;
        std::int32_t n;
        long double x;
        bool tooLarge;
        bool solveError;
    };
    // With a logarithm of exactly 1, L equals n, so 21 and 7000 are hit without rounding.
    const Case cases[] = {
        {"L exactly 21", 21, x, false, false},
        {"L just above 21", 21, above, true, false},
        {"L exactly 7000", 7000, x, true, false},
        {"L just above 7000", 7000, above, true, true},
        {"L just below 7000", 7000, below, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calc.GrowthFactor(c.n, c.x);
        EXPECT_EQ(calc.TooLarge, c.tooLarge);
        EXPECT_EQ(calc.SolveError, c.solveError);
    }
    // The guard looks at the magnitude: a falling factor trips it too.
    calc.GrowthFactor(7001, expl(-1.0L) - 1);
    // Here ln(1 + x) is about -1 and L about -7001. TooLarge stays false because it looks at the
    // signed exponent.
    EXPECT_TRUE(calc.SolveError);
    EXPECT_FALSE(calc.TooLarge);
}

std::string Decimals(long double x, int decimals) { return RealToText(x, 0, decimals); }

TEST(AnnuityFormulas, WorkedValues) {
    Calculator calc;
    // A payment of 888.49 is about 0.0021 above the exact one. Over 12 terms that is worth 0.0238
    // today, and 0.0238 x 1.1268 leaves the balance at -0.0268.
    EXPECT_EQ(Decimals(calc.AnnuityPayment(12, 10000, 0.01L), 8), "888.48788678");
    EXPECT_EQ(Decimals(calc.PresentValue(12, 0.01L, 888.49L), 4), "10000.0238");
    EXPECT_EQ(Decimals(calc.RemainingBalance(12, 10000, 0.01L, 888.49L), 4), "-0.0268");
    EXPECT_EQ(Decimals(calc.RemainingBalance(11, 10000, 0.01L, 1000), 2), "-410.15");
}

TEST(AnnuityFormulas, PaymentAndPresentValueAreInverse) {
    Calculator calc;
    const long double payment = calc.AnnuityPayment(360, 250000, 0.004L);
    EXPECT_NEAR(static_cast<double>(calc.PresentValue(360, 0.004L, payment)), 250000.0, 1e-8);
    EXPECT_NEAR(static_cast<double>(calc.RemainingBalance(360, 250000, 0.004L, payment)), 0.0,
                1e-8);
}

TEST(AnnuityFormulas, TrippedGuardGivesFiniteValuesAndTheFlag) {
    Calculator calc;
    // With the growth taken as 1, the discounted sum is P x (1 - 1) / r = 0 and the balance stays
    // at the principal. The payment formula divides by growth - 1, which would be zero here, so it
    // must handle that case itself.
    EXPECT_EQ(calc.PresentValue(10000, 1.1L, 100), 0.0L);
    EXPECT_TRUE(calc.SolveError);
    EXPECT_EQ(calc.RemainingBalance(10000, 500, 1.1L, 100), 500.0L);
    EXPECT_TRUE(calc.SolveError);
    EXPECT_TRUE(std::isfinite(calc.AnnuityPayment(10000, 500, 1.1L)));
    EXPECT_TRUE(calc.SolveError);
}

// With n = 0 the growth is truly 1, so the same zero divisor appears without any guard having
// tripped.
TEST(AnnuityFormulas, NoTermsGiveNoPresentValueAndNoDivisionByZero) {
    Calculator calc;
    EXPECT_EQ(calc.PresentValue(0, 0.01L, 100), 0.0L);
    EXPECT_EQ(calc.RemainingBalance(0, 500, 0.01L, 100), 500.0L);
    EXPECT_TRUE(std::isfinite(calc.AnnuityPayment(0, 500, 0.01L)));
}

TEST(AnnuityFormulas, PresentValueOfFieldsReadsRatePercentCountAndPayment) {
    Calculator calc;
    // The field holds percent, so 1 means r = 0.01. The number of terms comes from ToTerm;
    // FromTerm is 3 to show that it plays no part.
    calc.Fields[FIELD_RATE].Value = 1;
    calc.Fields[FIELD_COUNT].FromTerm = 3;
    calc.Fields[FIELD_COUNT].ToTerm = 12;
    calc.Fields[FIELD_PAYMENT].Value = 888.49L;
    EXPECT_EQ(calc.PresentValueOfFields(), calc.PresentValue(12, 0.01L, 888.49L));
}

// The guards on the exponent itself, without a calculator: both strict, the
// larger one on the magnitude, and beyond it the growth is exactly 1.
TEST(FreeFormulas, GrowthGuardsAtTheirThresholds) {
    struct Case {
        const char* name;
        long double L;
        bool tooLarge;
        bool guardTripped;
    };
    const Case cases[] = {
        {"0", 0, false, false},
        {"exactly 21", 21, false, false},
        {"just above 21", nextafterl(21.0L, 22.0L), true, false},
        {"exactly 7000", 7000, true, false},
        {"just above 7000", nextafterl(7000.0L, 8000.0L), true, true},
        {"exactly -7000", -7000, false, false},
        {"just below -7000", nextafterl(-7000.0L, -8000.0L), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const formula::Result growth = formula::GrowthFactorFromExponent(c.L);
        EXPECT_EQ(growth.tooLarge, c.tooLarge);
        EXPECT_EQ(growth.guardTripped, c.guardTripped);
        // Short of the guard the value must equal xmath::Exp bit for bit, so no tolerance is used.
        EXPECT_EQ(growth.value, c.guardTripped ? 1.0L : xmath::Exp(c.L));
    }
}

// Each formula carries the guards of its own growth factor (1 + r)^n, and
// beyond the guard still returns a finite value: the growth taken as 1.
TEST(FreeFormulas, CarryTheGuardsOfTheirGrowthFactor) {
    const long double x = RateWithUnitLogarithm();
    const long double above = nextafterl(x, 10.0L);
    struct Case {
        const char* name;
        std::int32_t n;
        long double r;
        bool tooLarge;
        bool guardTripped;
    };
    const Case cases[] = {
        {"L exactly 21", 21, x, false, false},
        {"L just above 21", 21, above, true, false},
        {"L exactly 7000", 7000, x, true, false},
        {"L just above 7000", 7000, above, true, true},
        {"L below -7000", 7001, expl(-1.0L) - 1, false, true},
    };
    const long double P = 100;
    const long double A = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the checks for a tripped guard below pick the results by index.
        const formula::Result results[] = {
            formula::GrowthFactor(c.n, c.r),
            formula::PresentValue(c.n, c.r, P),
            formula::AnnuityPayment(c.n, A, c.r),
            formula::RemainingBalance(c.n, A, c.r, P),
        };
        for (const formula::Result& result : results) {
            EXPECT_EQ(result.tooLarge, c.tooLarge);
            EXPECT_EQ(result.guardTripped, c.guardTripped);
            EXPECT_TRUE(std::isfinite(result.value));
        }
        if (c.guardTripped) {
            EXPECT_EQ(results[0].value, 1.0L);
            EXPECT_EQ(results[1].value, 0.0L);
            EXPECT_EQ(results[2].value, 0.0L);
            EXPECT_EQ(results[3].value, A);
        }
    }
}

}  // namespace
