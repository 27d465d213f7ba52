// Figures shown to the last digit, halves away from zero, exactly: the
// annuity of the loan offer to the øre, against oracles that share nothing
// with the engine's rounding.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/offer/terms.h"

namespace {

using Quad = __float128;

// ---------------------------------------------------------------------------
// The annuity of the offer, to the øre: debt i / (1 - (1 + i)^-n).

TEST(OfferAnnuity, TinyCouponsAndHalfOere) {
    // 133 885 725.42 kr at 0.000802 % over 9 yearly terms: 14 876 788.2549999963 kr.
    EXPECT_EQ(offer::AnnuityPayment(13'388'572'542, 802, 1, 9), 1'487'678'825);
    // 1 kr at 0.5 % for one term: 100.5 øre exactly, a half.
    EXPECT_EQ(offer::AnnuityPayment(100, 500'000, 1, 1), 101);
    // 3 kr at 0.5 % for one term a year: 301.5 øre.
    EXPECT_EQ(offer::AnnuityPayment(300, 500'000, 1, 1), 302);
}

// Random loans, most with coupons below 0.001 %, against the annuity in
// binary128 from libquadmath's log1pq and expm1q; undecided within 2^-100 of a
// half øre.
TEST(OfferAnnuity, AgainstQuadruplePrecision) {
    std::mt19937_64 random(20261221);
    const auto pick = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    int undecided = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t debt = pick(100, 100'000'000'000);
        const std::int64_t rate = i % 4 == 0 ? pick(1, 50'000'000) : pick(1, 1000);
        const auto m = static_cast<std::int32_t>(std::vector<int>{1, 2, 4, 12}[pick(0, 3)]);
        const auto terms = static_cast<std::int32_t>(pick(1, 40) * m);
        const Quad term = Quad(rate) / (Quad(100'000'000) * m);
        const Quad payment = Quad(debt) * term / -expm1q(-terms * log1pq(term));
        const Quad below = floorq(payment);
        if (fabsq(payment - below - Quad(0.5)) < payment * Quad(0x1p-100L)) {
            ++undecided;
            continue;
        }
        const auto expected = static_cast<std::int64_t>(below) + (payment - below > 0.5);
        ASSERT_EQ(offer::AnnuityPayment(debt, rate, m, terms), expected)
            << debt << " øre at " << rate << " millionths of a percent, " << terms << " terms of "
            << m << " a year";
    }
    EXPECT_LE(undecided, 1);
}

}  // namespace
