#include "engine/numbers/extended_math.h"

#include <cmath>
#include <limits>

namespace xmath {
namespace {

// A value hi + lo with |lo| at most half a unit in the last place of hi.
struct Pair {
    long double hi;
    long double lo;
};

// The exact sum and product of two extended reals as a pair (Knuth's and
// Dekker's error-free transformations; the split halves the 64-bit mantissa).
Pair TwoSum(long double a, long double b) {
    const long double s = a + b;
    const long double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

Pair FastTwoSum(long double a, long double b) {  // |a| >= |b|
    const long double s = a + b;
    return {s, b - (s - a)};
}

Pair Split(long double a) {
    constexpr long double kSplitter = 4294967297.0L;  // 2^32 + 1
    const long double t = kSplitter * a;
    const long double hi = t - (t - a);
    return {hi, a - hi};
}

Pair TwoProduct(long double a, long double b) {
    const long double p = a * b;
    const Pair x = Split(a);
    const Pair y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Pair Add(Pair a, Pair b) {
    const Pair s = TwoSum(a.hi, b.hi);
    const Pair t = TwoSum(a.lo, b.lo);
    Pair u = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(u.hi, u.lo + t.lo);
}

Pair Multiply(Pair a, Pair b) {
    const Pair p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

Pair Scale(Pair a, int exponent) {
    return {std::ldexp(a.hi, exponent), std::ldexp(a.lo, exponent)};
}

// ln 2 / 64 in three parts: the first two have 43 significant bits, so that
// their products with any whole number below 2^21 are exact.
constexpr long double kStepPart1 = 0x1.62e42fefa3800000p-7L;
constexpr long double kStepPart2 = 0x1.ef35793c76400000p-51L;
constexpr long double kStepPart3 = 0x1.9803f2f6af40f344p-94L;
constexpr long double kInverseStep = 0x1.71547652b82fe178p+6L;  // 64 / ln 2
constexpr Pair kLn2 = {0x1.62e42fefa39ef358p-1L, -0x1.b0e2633fe0684a86p-67L};

// 1/n! for n = 1..5 as pairs; 1/n! for n = 6..12, whose terms are small enough
// for one extended real each.
constexpr Pair kInverseFactorial[] = {
    {0x1.0000000000000000p+0L, 0.0L},
    {0x1.0000000000000000p-1L, 0.0L},
    {0x1.5555555555555556p-3L, -0x1.5555555555555556p-68L},
    {0x1.5555555555555556p-5L, -0x1.5555555555555556p-70L},
    {0x1.1111111111111112p-7L, -0x1.dddddddddddddddep-72L},
};
constexpr long double kSmallInverseFactorial[] = {
    0x1.6c16c16c16c16c16p-10L, 0x1.a01a01a01a01a01ap-13L, 0x1.a01a01a01a01a01ap-16L,
    0x1.71de3a556c7338fap-19L, 0x1.27e4fb7789f5c72ep-22L, 0x1.ae64567f544e38fep-26L,
    0x1.1eed8eff8d897b54p-29L};

// 2^(j/64) for j = 0..63, as pairs.
constexpr Pair kPowersOfTwo[] = {
    {0x1.0000000000000000p+0L, 0.0L},
    {0x1.02c9a3e778060ee6p+0L, 0x1.ef95949ef4537bd2p-65L},
    {0x1.059b0d31585743aep+0L, 0x1.f1523ada32905ffap-66L},
    {0x1.0874518759bc808cp+0L, 0x1.af92eca13fd15820p-67L},
    {0x1.0b5586cf9890f62ap+0L, -0x1.d1b5239ef559f270p-66L},
    {0x1.0e3ec32d3d1a2020p+0L, 0x1.d0b93e2bda954ab2p-66L},
    {0x1.11301d0125b50a4ep+0L, 0x1.77e35db26319d58cp-65L},
    {0x1.1429aaea92ddfb34p+0L, 0x1.01943b2586d01844p-68L},
    {0x1.172b83c7d517adcep+0L, -0x1.06e75e29d6b0dbfap-69L},
    {0x1.1a35beb6fcb753ccp+0L, -0x1.2ce12da5c6f94b28p-65L},
    {0x1.1d4873168b9aa780p+0L, 0x1.6e00a2643c1ea62ep-66L},
    {0x1.2063b88628cd63b8p+0L, 0x1.dd6052a1253a1f8ap-65L},
    {0x1.2387a6e75623866cp+0L, 0x1.fadb1c15cb593b04p-68L},
    {0x1.26b4565e27cdd258p+0L, -0x1.66335f8b136d88c6p-66L},
    {0x1.29e9df51fdee12c2p+0L, 0x1.7457d6892a8ef2a2p-66L},
    {0x1.2d285a6e4030b400p+0L, 0x1.23aa6da0ea708b14p-65L},
    {0x1.306fe0a31b7152dep+0L, 0x1.1ab48c60b90bdbdap-65L},
    {0x1.33c08b26416ff4cap+0L, -0x1.bcf7934cb4a03518p-67L},
    {0x1.371a7373aa9caa72p+0L, -0x1.755fa17570cf0384p-65L},
    {0x1.3a7db34e59ff6ea2p+0L, -0x1.0db5987d78b327a8p-66L},
    {0x1.3dea64c12342235cp+0L, -0x1.7dbb83d8511808bap-65L},
    {0x1.4160a21f72e29f84p+0L, 0x1.92dc79edb0fd9a98p-67L},
    {0x1.44e086061892d032p+0L, -0x1.9217ec41fcc08562p-65L},
    {0x1.486a2b5c13cd013cp+0L, 0x1.a3b69062f03c3dd8p-68L},
    {0x1.4bfdad5362a271d4p+0L, 0x1.cbd7f621710701b2p-67L},
    {0x1.4f9b2769d2ca6ad4p+0L, -0x1.84e92cabf1823544p-65L},
    {0x1.5342b569d4f81df0p+0L, 0x1.507893b0d4c7e9ccp-65L},
    {0x1.56f4736b527da66ep+0L, 0x1.96008ec9d67801e6p-65L},
    {0x1.5ab07dd48542958cp+0L, 0x1.2602a323d668bb12p-65L},
    {0x1.5e76f15ad21486eap+0L, -0x1.06cf7f19a2657e6ap-66L},
    {0x1.6247eb03a5584b20p+0L, -0x1.e0bf205a4b7a89c6p-65L},
    {0x1.6623882552224912p+0L, 0x1.f678a6e3cc528ce0p-66L},
    {0x1.6a09e667f3bcc908p+0L, 0x1.65f626cdd52afa7cp-65L},
    {0x1.6dfb23c651a2ef22p+0L, 0x1.c597c3775506967ep-69L},
    {0x1.71f75e8ec5f73dd2p+0L, 0x1.b879778566b65a1ap-67L},
    {0x1.75feb564267c8bf6p+0L, 0x1.d3546749164e0e30p-65L},
    {0x1.7a11473eb0186d7ep+0L, -0x1.5dfb81264bc14218p-65L},
    {0x1.7e2f336cf4e62106p+0L, -0x1.7ea2f54340f47af6p-67L},
    {0x1.82589994cce128acp+0L, 0x1.f115f56694021ed6p-65L},
    {0x1.868d99b4492ec80ep+0L, 0x1.07642b0945c1d214p-66L},
    {0x1.8ace5422aa0db5bap+0L, 0x1.f156864b26ecf9bcp-66L},
    {0x1.8f1ae991577362bap+0L, -0x1.f62e8e3449fec40ep-66L},
    {0x1.93737b0cdc5e4f46p+0L, -0x1.fc781b57ebba5a08p-65L},
    {0x1.97d829fde4e4f8bap+0L, -0x1.6df06e1742812462p-68L},
    {0x1.9c49182a3f0901c8p+0L, -0x1.dca7c706a0d3912ap-67L},
    {0x1.a0c667b5de564b2ap+0L, -0x1.495d1cd532d957f0p-66L},
    {0x1.a5503b23e255c8b4p+0L, 0x1.2248e57c3de40286p-67L},
    {0x1.a9e6b5579fdbf43ep+0L, 0x1.64877bfe9898b16ap-65L},
    {0x1.ae89f995ad3ad5e8p+0L, 0x1.cd345dcc8169fef0p-66L},
    {0x1.b33a2b84f15faf6cp+0L, -0x1.78c2135c1ed45440p-71L},
    {0x1.b7f76f2fb5e46eaap+0L, 0x1.ec206ad4f14d5322p-66L},
    {0x1.bcc1e904bc1d2248p+0L, -0x1.17c2e930bdccbd38p-66L},
    {0x1.c199bdd85529c222p+0L, 0x1.9625412374ccf288p-69L},
    {0x1.c67f12e57d14b4a2p+0L, 0x1.37fd20f2b301dd9ep-68L},
    {0x1.cb720dcef9069150p+0L, 0x1.e5e8f4a4edbb0ecap-67L},
    {0x1.d072d4a07897b8d0p+0L, 0x1.e45e4342b1c31f78p-65L},
    {0x1.d5818dcfba48725ep+0L, -0x1.7e9452647c8d582ap-66L},
    {0x1.da9e603db3285708p+0L, 0x1.8034b6da992fec48p-65L},
    {0x1.dfc97337b9b5eb96p+0L, 0x1.195873da5236e44cp-65L},
    {0x1.e502ee78b3ff6274p+0L, -0x1.767f563370b85b4ep-67L},
    {0x1.ea4afa2a490d9858p+0L, 0x1.ee7431ebb6603f0ep-65L},
    {0x1.efa1bee615a27772p+0L, -0x1.6f2b6929f0491516p-71L},
    {0x1.f50765b6e4540674p+0L, 0x1.f096ec50c575ff32p-65L},
    {0x1.fa7c1819e90d82eap+0L, -0x1.eb03169b387c47f4p-65L},
};

// e^x = 2^exponent 2^(j/64) (1 + q), with 2^(j/64), the power, as a pair.
struct ExpParts {
    Pair power;
    Pair q;
    int exponent;
};

// For |x| below about 11357: x = (64 m + j) ln 2 / 64 + t with
// |t| <= ln 2 / 128, q = e^t - 1 from its Taylor series to t^12 (within
// 2^-115 of q, relative).
ExpParts SplitExp(long double x) {
    const long double n = std::floor(x * kInverseStep + 0.5L);
    // x - n part1 is exact: the two are within a factor of two of each other.
    Pair t = TwoSum(x - n * kStepPart1, -(n * kStepPart2));
    t = FastTwoSum(t.hi, t.lo - n * kStepPart3);

    long double tail = kSmallInverseFactorial[6];
    for (int k = 5; k >= 0; --k) tail = tail * t.hi + kSmallInverseFactorial[k];
    Pair series = Add(Multiply({tail, 0}, t), kInverseFactorial[4]);
    for (int k = 3; k >= 0; --k) series = Add(Multiply(series, t), kInverseFactorial[k]);

    const auto whole = static_cast<long long>(n);
    const auto j = static_cast<int>(whole & 63);
    return {kPowersOfTwo[j], Multiply(series, t), static_cast<int>((whole - j) / 64)};
}

// 2^(j/64) (1 + q), e^x without its power of two.
Pair Unscaled(const ExpParts& e) { return Add(e.power, Multiply(e.power, e.q)); }

// ln m for m in [sqrt(1/2), sqrt(2)) to about 64 bits, from the series of
// 2 atanh((m - 1) / (m + 1)); one Newton step on e^x then doubles that.
long double LnStart(long double m) {
    constexpr long double kInverseOdd[] = {1.0L / 3,  1.0L / 5,  1.0L / 7,  1.0L / 9,  1.0L / 11,
                                           1.0L / 13, 1.0L / 15, 1.0L / 17, 1.0L / 19, 1.0L / 21,
                                           1.0L / 23, 1.0L / 25, 1.0L / 27, 1.0L / 29};
    const long double s = (m - 1) / (m + 1);
    const long double s2 = s * s;
    long double sum = 0;
    for (int k = 13; k >= 0; --k) sum = (sum + kInverseOdd[k]) * s2;
    return 2 * s * (1 + sum);
}

// m e^-l0 - 1 for l0 near ln m. Where l0 is small, e^-l0 = 1 + q and this is
// taken as (m - 1) + m q: m - 1 is exact and m q keeps its relative
// precision, where the pair 1 + q would carry it only to 2^-128 however small
// ln m is.
Pair Residual(long double m, long double l0) {
    const ExpParts e = SplitExp(-l0);
    if (std::fabs(l0) < 0x1p-8L) return Add({m - 1, 0}, Multiply({m, 0}, e.q));
    return Add(Multiply({m, 0}, Scale(Unscaled(e), e.exponent)), {-1.0L, 0});
}

// ln x for a finite x above 0, as a pair.
Pair LnPair(long double x) {
    int exponent = 0;
    long double m = std::frexp(x, &exponent);  // exact: x = m 2^exponent, m in [1/2, 1)
    if (m < 0.70710678118654752440L) {
        m *= 2;
        --exponent;
    }
    // ln m = l0 + ln(1 + c), c = m e^-l0 - 1, tiny; ln(1 + c) = c - c^2/2 to 2^-190.
    const long double l0 = LnStart(m);
    const Pair c = Residual(m, l0);
    const Pair lnM = Add({l0, 0}, {c.hi, c.lo - c.hi * c.hi / 2});

    const long double e = static_cast<long double>(exponent);
    return Add(Multiply(kLn2, {e, 0}), lnM);
}

constexpr long double kOverflow = 11356.5234062941439488L;  // ln of the largest

// 1/3 as a pair, and 1/k for k = 4..9: the terms they scale in ln(1 + x) for
// |x| below 2^-16 are small enough for one extended real each.
constexpr Pair kThird = {0x1.5555555555555556p-2L, -0x1.5555555555555556p-67L};
constexpr long double kInverseFrom4[] = {1.0L / 4, 1.0L / 5, 1.0L / 6,
                                         1.0L / 7, 1.0L / 8, 1.0L / 9};

// ln(1 + x) for |x| below 2^-16 from its series x - x^2/2 + x^3/3 - ... to
// x^9, within 2^-120 of it (relative).
Pair Ln1pSeries(long double x) {
    long double tail = 0;
    for (int k = 5; k >= 0; --k) tail = kInverseFrom4[k] - x * tail;  // 1/4 - x/5 + ...
    Pair series = Add(kThird, {-x * tail, 0});                        // 1/3 - x/4 + ...
    series = Add({0.5L, 0}, Multiply(series, {-x, 0}));
    series = Add({1, 0}, Multiply(series, {-x, 0}));
    return Multiply(series, {x, 0});
}

}  // namespace

long double Exp(long double x) {
    constexpr long double kUnderflow = -11400.0L;  // e^x below the smallest
    if (std::isnan(x)) return x;
    if (x > kOverflow) return std::numeric_limits<long double>::infinity();
    if (x < kUnderflow) return 0;
    // Rounded before it is scaled: near the bottom of the normal range a
    // scaled low part would be subnormal and lose bits.
    const ExpParts e = SplitExp(x);
    const Pair unscaled = Unscaled(e);
    return std::ldexp(unscaled.hi + unscaled.lo, e.exponent);
}

long double Ln(long double x) {
    if (std::isnan(x) || x == std::numeric_limits<long double>::infinity()) return x;
    if (x == 0) return -std::numeric_limits<long double>::infinity();
    if (x < 0) return std::numeric_limits<long double>::quiet_NaN();
    const Pair whole = LnPair(x);
    return whole.hi + whole.lo;
}

long double Expm1(long double x) {
    if (std::isnan(x)) return x;
    if (x > kOverflow) return std::numeric_limits<long double>::infinity();
    // e^x lies below 2^-90: e^x - 1 rounds to -1.
    if (x < -64) return -1;
    const ExpParts e = SplitExp(x);
    // Within ln 2 / 128 of 0 (no power of two split off) e^x = 1 + q, and q
    // keeps its full relative precision however small x is.
    if (e.exponent == 0 && e.power.hi == 1) return e.q.hi + e.q.lo;
    const Pair whole = Add(Scale(Unscaled(e), e.exponent), {-1.0L, 0});
    return whole.hi + whole.lo;
}

long double Ln1p(long double x) {
    if (std::isnan(x) || x == std::numeric_limits<long double>::infinity()) return x;
    if (x == -1) return -std::numeric_limits<long double>::infinity();
    if (x < -1) return std::numeric_limits<long double>::quiet_NaN();
    if (std::fabs(x) < 0x1p-16L) {
        const Pair series = Ln1pSeries(x);
        return series.hi + series.lo;
    }
    // 1 + x = s + t exactly; ln(s + t) = ln s + ln(1 + t/s), and |t/s| is at
    // most 2^-64, so ln(1 + t/s) = t/s to within 2^-128 of ln s, which is at
    // least 2^-17 here.
    const Pair sum = TwoSum(1, x);
    const Pair whole = Add(LnPair(sum.hi), {sum.lo / sum.hi, 0});
    return whole.hi + whole.lo;
}

}  // namespace xmath
