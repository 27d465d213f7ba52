// SearchCount against the plain search that tries every candidate count with
// the calculator's own present value: the same last candidate and the same
// settling on every boundary, where the principal is exactly at, or one unit
// in the last place either side of, the present value of some count.
#include "engine/instalment/count_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/instalment/calculator.h"

namespace {

constexpr std::int32_t kLastCount = std::numeric_limits<std::int32_t>::max();
constexpr long double kInf = std::numeric_limits<long double>::infinity();

// The present values of k = 1, 2, ... payments as the calculator forms them,
// each formed once and kept, so that many principals can be searched at one
// rate and payment.
class PresentValues {
public:
    PresentValues(long double r, long double P) : r_(r), P_(P) {}

    // Forms V_1 .. V_k, fewer when the growth guard trips at a count up to k;
    // returns how many there are.
    std::int32_t FormUpTo(std::int64_t k) {
        while (static_cast<std::int64_t>(values_.size()) < k && !guarded_) {
            const long double next =
                calc_.PresentValue(static_cast<std::int32_t>(values_.size()) + 1, r_, P_);
            guarded_ = calc_.SolveError;
            if (!guarded_) values_.push_back(next);
        }
        return static_cast<std::int32_t>(values_.size());
    }
    const long double* Values() const { return values_.data(); }

    // V_k; false when the growth guard trips at k.
    bool At(std::int32_t k, long double& V) {
        if (FormUpTo(k) < k) return false;
        V = values_[static_cast<std::size_t>(k) - 1];
        return true;
    }

private:
    Calculator calc_;
    long double r_;
    long double P_;
    std::vector<long double> values_;
    bool guarded_ = false;
};

// The search as the count solver made it before: every candidate in turn, the
// stop tests exactly as stated. Nothing when it has not stopped by `limit`.
std::optional<CountSearchResult> TryEveryCandidate(PresentValues& values, long double A,
                                                   std::int32_t limit = kLastCount) {
    std::int32_t k = 0;
    std::int32_t formed = 0;
    const long double* formedValues = nullptr;
    long double V = 0;
    long double previous = 0;
    bool guarded = false;
    bool settled = false;
    do {
        if (k == limit) return std::nullopt;
        ++k;
        if (k > formed) {
            formed = values.FormUpTo(std::min<std::int64_t>(k + k / 4 + 1024, limit));
            formedValues = values.Values();
        }
        previous = V;
        guarded = k > formed;
        V = guarded ? 0 : formedValues[k - 1];
        settled = fabsl(V - previous) / V < 1e-8L && A > V;
    } while (A > V && !guarded && !settled && k < kLastCount);
    return CountSearchResult{k, settled};
}

std::string Describe(const CountSearchResult& result) {
    return std::to_string(result.lastCandidate) + (result.settled ? " settled" : "");
}

// Compares both searches for one principal; a mismatch names the inputs.
void ExpectSameStop(PresentValues& values, long double r, long double P, long double A,
                    std::int32_t limit = kLastCount) {
    const CountSearchResult fast = SearchCount(r, P, A);
    const std::optional<CountSearchResult> plain = TryEveryCandidate(values, A, limit);
    std::ostringstream inputs;
    inputs.precision(21);
    inputs << "r " << r << ", P " << P << ", A " << A;
    if (!plain) {
        EXPECT_GT(fast.lastCandidate, limit) << inputs.str();
        return;
    }
    EXPECT_EQ(Describe(fast), Describe(*plain)) << inputs.str();
}

// The counts whose present values are taken as principals: every count up to
// 64, then about 8 % apart, and the last three before `last`.
std::vector<std::int32_t> BoundaryCounts(std::int32_t last) {
    std::vector<std::int32_t> counts;
    for (std::int32_t k = 1; k <= last; k = k < 64 ? k + 1 : k + k / 12) counts.push_back(k);
    for (std::int32_t k = std::max(1, last - 2); k <= last; ++k) {
        if (counts.back() < k) counts.push_back(k);
    }
    return counts;
}

struct BoundaryCase {
    const char* name;
    long double r;  // per term, as a fraction
    long double P;
    // Only principals that the plain search reaches within so many candidates.
    std::int32_t limit;
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

// The principal exactly at, and one unit either side of, V_k for many k, up to
// the candidate where the present value settles (the search with an infinite
// principal stops there), or up to the limit.
void ExpectSameStopOnBoundaries(const BoundaryCase& c) {
    PresentValues values(c.r, c.P);
    const std::optional<CountSearchResult> end = TryEveryCandidate(values, kInf, c.limit);
    const std::int32_t last = end ? end->lastCandidate : c.limit;
    if (end) ExpectSameStop(values, c.r, c.P, kInf);
    for (const std::int32_t k : BoundaryCounts(last)) {
        long double V = 0;
        if (!values.At(k, V)) break;
        for (const long double A : {V, nextafterl(V, -kInf), nextafterl(V, kInf)}) {
            ExpectSameStop(values, c.r, c.P, A, c.limit);
        }
    }
}

class CountSearchBoundaries : public testing::TestWithParam<BoundaryCase> {};

TEST_P(CountSearchBoundaries, SameStopAsTryingEveryCandidate) {
    ExpectSameStopOnBoundaries(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    RatesAndPayments, CountSearchBoundaries,
    testing::Values(
        // The least rate that can be typed, 0.001 % per term: settles after
        // 690 879 candidates.
        BoundaryCase{"LeastRate", 1e-5L, 1, kLastCount},
        BoundaryCase{"LeastRateLargestPayment", 1e-5L, 10000000, kLastCount},
        BoundaryCase{"OddLowRate", 1.7e-5L, 888.49L, kLastCount},
        BoundaryCase{"HundredthPercent", 1e-4L, 0.01L, kLastCount},
        BoundaryCase{"TenthPercent", 1e-3L, 1234.56L, kLastCount},
        BoundaryCase{"OnePercent", 0.01L, 1000, kLastCount},
        BoundaryCase{"OnePercentOddPayment", 0.01L, 3.33L, kLastCount},
        BoundaryCase{"SevenAndAQuarterPercent", 0.0725L, 9999999.99L, kLastCount},
        BoundaryCase{"HundredPercent", 1, 100, kLastCount},
        BoundaryCase{"ThousandPercent", 10, 5, kLastCount},
        BoundaryCase{"HighestRate", 100, 10000000, kLastCount},
        // Rates far below what the solver lets through: the search itself asks
        // only for r > 0 and P > 0.
        BoundaryCase{"CarriedTenThousandthPercent", 1e-6L, 1, 100000},
        BoundaryCase{"CarriedMillionthPercent", 1e-8L, 100, 50000},
        BoundaryCase{"CarriedRateNearZero", 2.5e-13L, 10000000, 50000},
        BoundaryCase{"CarriedRateFarNearerZero", 1e-16L, 1, 20000},
        // ln(1 + r) of a few units in the last place of 1: the growth factors
        // of neighbouring counts differ by a few units only.
        BoundaryCase{"RateOfFewUnitsInTheLastPlace", 3e-19L, 50, 20000},
        BoundaryCase{"RateOfOneUnitInTheLastPlace", 5.5e-20L, 50, 20000},
        // Amounts beyond what the fields take, likewise.
        BoundaryCase{"HugePayment", 0.05L, 1e1200L, kLastCount},
        BoundaryCase{"TinyPayment", 0.05L, 1e-1200L, kLastCount},
        BoundaryCase{"LargeCarriedPayment", 0.001L, 7.3e15L, kLastCount}),
    [](const testing::TestParamInfo<BoundaryCase>& info) { return std::string(info.param.name); });

// Rates from 0.1 % to 10000 % per term, eight to a power of ten, each with
// another payment.
TEST(CountSearch, BoundariesOnAGridOfRates) {
    const long double payments[] = {1, 47.11L, 888.49L, 10000000, 0.01L};
    for (int e = -24; e <= 16; ++e) {
        const long double r = powl(10, e / 8.0L);
        ExpectSameStopOnBoundaries({"", r, payments[(e + 24) % 5], kLastCount});
    }
}

// A rate so small that 1 + r is 1: every present value is 0, so any positive
// principal keeps the plain search going to the largest count.
TEST(CountSearch, RateThatLeavesNoGrowthRunsToTheLargestCount) {
    PresentValues values(1e-25L, 100);
    for (const long double A : {1e-30L, 1.0L, 1e7L, kInf}) {
        EXPECT_FALSE(TryEveryCandidate(values, A, 100000)) << A;
        const CountSearchResult fast = SearchCount(1e-25L, 100, A);
        EXPECT_EQ(fast.lastCandidate, kLastCount) << A;
        EXPECT_FALSE(fast.settled) << A;
    }
    for (const long double A : {0.0L, -1.0L}) ExpectSameStop(values, 1e-25L, 100, A);
}

// ln(1 + r) above 7000 trips the guard at the first count; above 3500 at the
// second. (With ln(1 + r) above about 18 the present value has settled by the
// second count, so the guard cannot stop a later one.)
TEST(CountSearch, GrowthGuardEndsTheSearch) {
    struct Case {
        long double r;
        std::int32_t last;
    };
    for (const Case c : {Case{1e3100L, 1}, Case{1e2000L, 2}}) {
        PresentValues values(c.r, 1);
        ExpectSameStop(values, c.r, 1, 1);
        EXPECT_EQ(Describe(SearchCount(c.r, 1, 1)), std::to_string(c.last));
    }
}

// Principals that stop the search at the first candidate or never by
// themselves.
TEST(CountSearch, PrincipalsOutsideTheAmounts) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    for (const long double r : {1e-3L, 0.01L, 2.0L}) {
        PresentValues values(r, 100);
        for (const long double A : {0.0L, -5.0L, -kInf, nan, kInf, 1e4000L}) {
            ExpectSameStop(values, r, 100, A);
        }
    }
}

// Rates, payments and principals drawn at random (fixed seed): the principal
// near the present value of a random count, or anywhere. Rates reach from
// 10^-13 to 100 per term and payments from 0.01 to 10^12.
TEST(CountSearch, RandomLoansStopWhereTryingEveryCandidateStops) {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto logUniform = [&](double low, double high) {
        return expl(logl(low) + unit(random) * (logl(high) - logl(low)));
    };
    constexpr std::int32_t kLimit = 4000;
    for (int i = 0; i < 2000; ++i) {
        const long double r = logUniform(1e-13, 100);
        const long double P = roundl(logUniform(1, 1e14)) / 100;
        PresentValues values(r, P);
        long double A = 0;
        if (i % 4 == 0) {
            A = roundl(logUniform(1, 1e13)) / 100;
        } else {
            const auto k = static_cast<std::int32_t>(logUniform(1, kLimit));
            long double V = 0;
            if (!values.At(k, V)) continue;
            const long double nudge = (unit(random) - 0.5) * (i % 2 == 0 ? 1e-15 : 1e-6);
            A = V * (1 + nudge);
        }
        ExpectSameStop(values, r, P, A, kLimit);
    }
}

}  // namespace
