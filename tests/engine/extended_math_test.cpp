#include "engine/numbers/extended_math.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();

// The extended real nearest to a quadruple-precision value (113-bit mantissa,
// from libquadmath's independent expq and logq), or nothing when that value
// lies too near a halfway point for quadruple precision to decide.
bool NearestExtended(__float128 exact, long double& nearest) {
    nearest = static_cast<long double>(exact);
    const long double other = exact > static_cast<__float128>(nearest)
                                  ? std::nextafter(nearest, kInf)
                                  : std::nextafter(nearest, -kInf);
    const __float128 halfway =
        (static_cast<__float128>(nearest) + static_cast<__float128>(other)) / 2;
    return fabsq(exact - halfway) > fabsq(exact) * static_cast<__float128>(0x1p-100L);
}

TEST(ExtendedMath, ExactAndLimitValues) {
    EXPECT_EQ(xmath::Exp(0), 1.0L);
    EXPECT_EQ(xmath::Ln(1), 0.0L);
    EXPECT_EQ(xmath::Exp(1), 0x1.5bf0a8b1457695355p+1L);  // e, rounded
    EXPECT_EQ(xmath::Ln(2), 0x1.62e42fefa39ef358p-1L);    // ln 2, rounded
    EXPECT_EQ(xmath::Ln(0), -kInf);
    EXPECT_EQ(xmath::Ln(kInf), kInf);
    EXPECT_TRUE(std::isnan(xmath::Ln(-1)));
    EXPECT_TRUE(std::isnan(xmath::Ln(std::nanl(""))));
    EXPECT_TRUE(std::isnan(xmath::Exp(std::nanl(""))));
    EXPECT_EQ(xmath::Exp(11357), kInf);
    EXPECT_EQ(xmath::Exp(-20000), 0.0L);
    EXPECT_EQ(xmath::Exp(11356.5L), std::exp(11356.5L));
    EXPECT_EQ(xmath::Ln(std::numeric_limits<long double>::max()),
              0x1.62e42fefa39ef357p+13L);  // 11356.52340629414394...
}

// Every argument the loans reach, and then some: e^L for |L| up to the guard
// at 7000, ln(1 + r) for rates up to 10000 % per term, and ln over the whole
// range. Each must be the correctly rounded value.
TEST(ExtendedMath, CorrectlyRoundedAgainstQuadruplePrecision) {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<long double> unit(0, 1);
    int undecided = 0;
    for (int i = 0; i < 300000; ++i) {
        const long double L = (unit(random) * 2 - 1) * (i % 3 == 0   ? 7000
                                                        : i % 3 == 1 ? 30
                                                                     : 0.01L);
        long double expected = 0;
        if (NearestExtended(expq(static_cast<__float128>(L)), expected))
            ASSERT_EQ(xmath::Exp(L), expected) << "e^" << static_cast<double>(L);
        else
            ++undecided;

        const long double y = i % 2 == 0 ? 1 + unit(random) * std::pow(10.0L, unit(random) * 10 - 8)
                                         : std::ldexp(0.5L + unit(random) / 2,
                                                      static_cast<int>(random() % 32000) - 16000);
        if (NearestExtended(logq(static_cast<__float128>(y)), expected))
            ASSERT_EQ(xmath::Ln(y), expected) << "ln " << static_cast<double>(y);
        else
            ++undecided;
    }
    EXPECT_LE(undecided, 2);
}

// Arguments no loan reaches, where a shortcut would show: x just below 1,
// where ln x = -(2^j + 1) 2^-64 - ... lies 2^-(j+2) of a unit in the last
// place from a halfway point; random x within 2^-7 of 1; and e^x at the
// bottom of the normal range, where a low part scaled by itself is subnormal.
TEST(ExtendedMath, CorrectlyRoundedNearOneAndAtTheBottomOfTheNormalRange) {
    for (int j = 0; j <= 62; ++j) {
        for (const long double x :
             {1 - (std::ldexp(1.0L, j) + 1) * 0x1p-64L, 1 + (std::ldexp(1.0L, j) + 1) * 0x1p-63L}) {
            long double expected = 0;
            if (NearestExtended(logq(static_cast<__float128>(x)), expected)) {
                EXPECT_EQ(xmath::Ln(x), expected) << "ln(1 " << (x < 1 ? '-' : '+') << " (2^" << j
                                                  << " + 1) 2^" << (x < 1 ? -64 : -63) << ")";
            }
        }
    }

    std::mt19937_64 random(20261218);
    int undecided = 0;
    for (int i = 0; i < 100000; ++i) {
        // 1 - k 2^-64 or 1 + k 2^-63 with k of 16 to 56 bits (with fewer, ln x
        // lies so near a halfway point that quadruple precision cannot tell).
        const auto k = static_cast<long double>((random() | 1ull << 55) >> (random() % 41));
        const long double y = i % 2 == 0 ? 1 - k * 0x1p-64L : 1 + k * 0x1p-63L;
        long double expected = 0;
        if (NearestExtended(logq(static_cast<__float128>(y)), expected))
            ASSERT_EQ(xmath::Ln(y), expected) << "ln(1 + " << static_cast<double>(y - 1) << ")";
        else
            ++undecided;

        // Normal results: ln of the smallest normal is about -11355.14.
        const long double x = -11355.1L + static_cast<long double>(random() % 1000000) * 15e-6L;
        if (NearestExtended(expq(static_cast<__float128>(x)), expected))
            ASSERT_EQ(xmath::Exp(x), expected) << "e^" << static_cast<double>(x);
        else
            ++undecided;
    }
    EXPECT_LE(undecided, 2);
}

// ln(1 + x) and e^x - 1 near 0, where 1 + x and e^x - 1 would lose digits:
// arguments of every size from 2^-80 up, of both signs, and the rate per term
// of a coupon below 0.001 %.
TEST(ExtendedMath, Ln1pAndExpm1CorrectlyRoundedAgainstQuadruplePrecision) {
    std::mt19937_64 random(20261220);
    std::uniform_real_distribution<long double> unit(0, 1);
    int undecided = 0;
    for (int i = 0; i < 100000; ++i) {
        const long double size =
            std::ldexp(0.5L + unit(random) / 2, -static_cast<int>(random() % 80));
        const long double x = (i % 2 == 0 ? 1 : -1) * size * (i % 5 == 0 ? 60 : 1);
        long double expected = 0;
        if (NearestExtended(expm1q(static_cast<__float128>(x)), expected))
            ASSERT_EQ(xmath::Expm1(x), expected) << "e^" << static_cast<double>(x) << " - 1";
        else
            ++undecided;

        const long double y = x > -1 ? x : x / 61;
        if (NearestExtended(log1pq(static_cast<__float128>(y)), expected))
            ASSERT_EQ(xmath::Ln1p(y), expected) << "ln(1 + " << static_cast<double>(y) << ")";
        else
            ++undecided;

        // c below 0.001 %, over m = 1, 2, 4 or 12 terms: c / m / 100.
        const long double coupon =
            static_cast<long double>(random() % 1000 + 1) / 100'000'000 / (1 << (random() % 4));
        if (NearestExtended(log1pq(static_cast<__float128>(coupon)), expected))
            ASSERT_EQ(xmath::Ln1p(coupon), expected)
                << "ln(1 + " << static_cast<double>(coupon) << ")";
        else
            ++undecided;
    }
    EXPECT_LE(undecided, 2);
}

TEST(ExtendedMath, Ln1pAndExpm1ExactAndLimitValues) {
    EXPECT_EQ(xmath::Ln1p(0), 0.0L);
    EXPECT_EQ(xmath::Expm1(0), 0.0L);
    EXPECT_EQ(xmath::Ln1p(1e-30L), 1e-30L);
    EXPECT_EQ(xmath::Expm1(1e-30L), 1e-30L);
    EXPECT_EQ(xmath::Ln1p(1), xmath::Ln(2));
    EXPECT_EQ(xmath::Expm1(1), 0x1.b7e151628aed2a6ap+0L);  // e - 1, rounded
    EXPECT_EQ(xmath::Ln1p(-1), -kInf);
    EXPECT_TRUE(std::isnan(xmath::Ln1p(-2)));
    EXPECT_TRUE(std::isnan(xmath::Ln1p(std::nanl(""))));
    EXPECT_TRUE(std::isnan(xmath::Expm1(std::nanl(""))));
    EXPECT_EQ(xmath::Ln1p(kInf), kInf);
    EXPECT_EQ(xmath::Expm1(kInf), kInf);
    EXPECT_EQ(xmath::Expm1(11357), kInf);
    EXPECT_EQ(xmath::Expm1(-kInf), -1.0L);
    EXPECT_EQ(xmath::Expm1(-50), -1.0L);  // -1 + 1.9e-22, below half a unit from -1
}

}  // namespace
