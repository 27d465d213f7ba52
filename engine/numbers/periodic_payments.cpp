#include "engine/numbers/periodic_payments.h"

#include <charconv>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/numbers/extended_math.h"

namespace {

// An amount as digits times 10^exponent.
struct Decimal {
    BigNatural digits;
    std::int32_t exponent = 0;
};

// The shortest decimal that reads back as `x` (0 or more and finite). Whole
// øre first: a k / 100 that reads back as x has that decimal's value, as no
// two decimals of 18 digits or fewer read back as one extended real.
Decimal ShortestDecimal(long double x) {
    if (x < 1e16L) {
        const long double hundredths = roundl(x * 100);
        if (hundredths / 100 == x) return {BigNatural(static_cast<std::uint64_t>(hundredths)), -2};
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    Decimal d;  // buffer holds d[.ddd]e±XX
    std::int32_t fractionDigits = 0;
    const char* p = buffer;
    for (bool afterPoint = false; *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        d.digits *= 10;
        d.digits.AddSmall(static_cast<std::uint64_t>(*p - '0'));
        fractionDigits += afterPoint;
    }
    ++p;
    if (*p == '+') ++p;
    std::int32_t exponent = 0;
    std::from_chars(p, result.ptr, exponent);
    d.exponent = exponent - fractionDigits;
    return d;
}

BigNatural PowerOfTen(std::int64_t exponent) { return BigNatural::Power(BigNatural(10), exponent); }

int Sign(std::strong_ordering order) { return order < 0 ? -1 : order > 0 ? 1 : 0; }

// value 2^shift, the whole part of it where shift is below 0.
BigNatural Shifted(BigNatural value, std::int64_t shift) {
    if (shift >= 0) return value.ShiftLeft(shift);
    value.ShiftRight(-shift);
    return value;
}

// floor(w 2^bits) and floor + 1 for w = (numerator / denominator)^(1/root),
// or that whole number twice where w 2^bits is one.
std::pair<BigNatural, BigNatural> RootBracket(std::int64_t numerator, std::int64_t denominator,
                                              std::int64_t root, std::int64_t bits) {
    const BigNatural target =
        BigNatural(static_cast<std::uint64_t>(numerator)).ShiftLeft(bits * root);
    const BigNatural scale(static_cast<std::uint64_t>(denominator));
    // x against w 2^bits: x^root denominator against numerator 2^(bits root).
    const auto against = [&](const BigNatural& x) {
        return Sign(BigNatural::Power(x, root) * scale <=> target);
    };

    // An extended real start, good to about 60 bits.
    const long double growth =
        static_cast<long double>(denominator - numerator) / static_cast<long double>(numerator);
    const long double start = xmath::Exp(-xmath::Ln1p(growth) / static_cast<long double>(root));
    int exponent = 0;
    const long double mantissa = std::frexp(start, &exponent);
    const BigNatural estimate = Shifted(
        BigNatural(static_cast<std::uint64_t>(std::ldexp(mantissa, 64))), exponent - 64 + bits);

    BigNatural step = Shifted(BigNatural(1), std::max<std::int64_t>(estimate.BitLength() - 56, 0));
    BigNatural low = estimate;
    BigNatural high = estimate;
    for (;;) {
        if (low > step) {
            low -= step;
        } else {
            low = BigNatural();
        }
        if (against(low) <= 0) break;
        step *= 2;
    }
    step = Shifted(BigNatural(1), std::max<std::int64_t>(estimate.BitLength() - 56, 0));
    for (;;) {
        high += step;
        if (against(high) >= 0) break;
        step *= 2;
    }
    if (against(low) == 0) return {low, low};
    if (against(high) == 0) return {high, high};
    // low below w 2^bits, high above: halve until they are neighbours.
    for (;;) {
        BigNatural width = high;
        width -= low;
        if (width <= BigNatural(1)) break;
        BigNatural middle = low;
        middle += high;
        middle.ShiftRight(1);
        const int side = against(middle);
        if (side == 0) return {middle, middle};
        (side < 0 ? low : high) = std::move(middle);
    }
    return {low, high};
}

}  // namespace

std::optional<PeriodicPayments> PeriodicPayments::Of(std::span<const TimedPayment> payments,
                                                     long double amountPaidOut,
                                                     std::int32_t periodsPerYear) {
    struct Due {
        Decimal amount;
        std::int64_t period;
    };
    if (periodsPerYear < 1 || 12 % periodsPerYear != 0) return std::nullopt;
    std::vector<Due> dues;
    dues.reserve(payments.size());
    std::int64_t common = periodsPerYear;
    std::int64_t last = 0;
    const Decimal paidOut = ShortestDecimal(amountPaidOut);
    std::int32_t unit = paidOut.exponent;
    long double repeated = 0;
    for (const TimedPayment& p : payments) {
        if (!(p.amount > 0)) continue;
        const long double periods = p.years * periodsPerYear;
        const long long period = llroundl(periods);
        if (period < 1 || fabsl(periods - static_cast<long double>(period)) > 0x1p-40L * periods)
            return std::nullopt;
        // A loan's payments are mostly one amount, read once.
        const bool again = !dues.empty() && p.amount == repeated;
        dues.push_back({again ? dues.back().amount : ShortestDecimal(p.amount), period});
        repeated = p.amount;
        unit = std::min(unit, dues.back().amount.exponent);
        common = std::gcd(common, period);
        last = std::max<std::int64_t>(last, period);
    }

    PeriodicPayments exact;
    exact.periodsPerYear_ = periodsPerYear / common;
    exact.amounts_.resize(static_cast<std::size_t>(last / common));
    for (Due& due : dues) {
        if (due.amount.exponent != unit)
            due.amount.digits *= PowerOfTen(due.amount.exponent - unit);
        exact.amounts_[static_cast<std::size_t>(due.period / common - 1)] += due.amount.digits;
    }
    exact.paidOut_ = paidOut.digits * PowerOfTen(paidOut.exponent - unit);
    return exact;
}

// Bounds first, from w = (1 + X)^(-1/periods a year) to 64 bits, which settle
// every rate not within about 2^-60 of the root; then w to more bits and,
// where w is a fraction, the sums in whole numbers. An irrational w is
// never the root: 1 + X has 2^5 in its denominator, so for m = 2, 3, 4, 6 or
// 12 periods a year its m-th root is no fraction and its powers below m are
// independent over the fractions (x^m - (1 + X) is irreducible); the sum then
// vanishes only if every payment falls in a whole year, which dividing out
// the common factor has made a period of one year.
int PeriodicPayments::SignAtHalfway(std::int64_t h) const {
    constexpr std::int64_t kHalfwayDenominator = 20000;
    // The discount of a year, 1 / (1 + X), in lowest terms.
    const std::int64_t common = std::gcd(kHalfwayDenominator + h, kHalfwayDenominator);
    const std::int64_t numerator = kHalfwayDenominator / common;
    const std::int64_t denominator = (kHalfwayDenominator + h) / common;
    for (std::int64_t limbs = 1; limbs <= 64; limbs *= 2) {
        const auto [low, high] = RootBracket(numerator, denominator, periodsPerYear_, 64 * limbs);
        const int sign = SignWithin(low, high, limbs);
        if (sign != 0) return sign;
        // The whole numbers of the exact sums grow with the square of the
        // periods: on many, more bits come first.
        if (periodsPerYear_ == 1 && (limbs >= 4 || amounts_.size() <= 64))
            return ExactSign(numerator, denominator);
    }
    return 0;  // beyond 4096 bits: not met by payments of these periods
}

// With the discount of one period between low and high 2^-(64 limbs): the
// sum by Horner's rule in fixed point, rounded down from the low discount and
// up from the high one. 0 where the two bounds lie on either side.
int PeriodicPayments::SignWithin(const BigNatural& lowDiscount, const BigNatural& highDiscount,
                                 std::int64_t limbs) const {
    const BigNatural paidOut = Shifted(paidOut_, 64 * limbs);
    BigNatural sum;
    BigNatural next;
    const auto bound = [&](const BigNatural& discount, bool up) {
        sum = BigNatural();
        for (std::size_t n = amounts_.size(); n-- > 0;) {
            sum.AddShifted(amounts_[n], limbs);
            BigNatural::MultiplyShifted(sum, discount, limbs, up, next);
            std::swap(sum, next);
        }
        return sum <=> paidOut;
    };
    if (bound(lowDiscount, false) > 0) return 1;
    if (bound(highDiscount, true) < 0) return -1;
    return 0;
}

// The discount numerator / denominator, a fraction in lowest terms: the sum
// times denominator^N, sum of a_n numerator^n denominator^(N - n), against the
// amount paid out times denominator^N.
int PeriodicPayments::ExactSign(std::int64_t numerator, std::int64_t denominator) const {
    BigNatural sum;
    BigNatural power(1);
    for (const BigNatural& amount : amounts_) {
        power *= static_cast<std::uint64_t>(numerator);
        sum *= static_cast<std::uint64_t>(denominator);
        sum += amount * power;
    }
    const BigNatural paidOut =
        paidOut_ * BigNatural::Power(BigNatural(static_cast<std::uint64_t>(denominator)),
                                     static_cast<std::int64_t>(amounts_.size()));
    return Sign(sum <=> paidOut);
}
