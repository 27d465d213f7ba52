#include "engine/numbers/exact_percent.h"

#include <cmath>
#include <string>

#include "engine/numbers/big_natural.h"
#include "engine/numbers/extended_math.h"
#include "engine/numbers/number_text.h"

namespace {

constexpr long double kLargestDecided = 1e12L;
// The half-way points are odd multiples of 1/20000.
constexpr std::int64_t kHalfwayDenominator = 20000;

std::string TwoDecimals(long double percent) { return RealToText(percent, 0, 2); }

// Whether a rate of `hundredths` hundredths of a percent, rounded with halves
// away from zero, holds the true rate, given how that stands against the
// half-way points below and above.
bool Holds(std::int64_t hundredths, int againstLower, int againstUpper) {
    if (hundredths > 0) return againstLower >= 0 && againstUpper < 0;
    if (hundredths < 0) return againstLower > 0 && againstUpper <= 0;
    return againstLower > 0 && againstUpper < 0;
}

}  // namespace

long double ExactlyRoundedPercent(long double estimate, const HalfwayComparison& compare) {
    if (!std::isfinite(estimate) || fabsl(estimate) > kLargestDecided) return estimate;
    // Every rate lies above -100 %, the point h = -20000.
    const auto against = [&](std::int64_t h) { return h <= -kHalfwayDenominator ? 1 : compare(h); };

    std::int64_t hundredths = llroundl(estimate * 100);
    int lower = against(2 * hundredths - 1);
    int upper = against(2 * hundredths + 1);
    // An estimate is off by a hundredth at most; one off by more than a few
    // is no estimate and stays as it is.
    for (int step = 0; !Holds(hundredths, lower, upper); ++step) {
        if (step == 16) return estimate;
        // A rate on a half-way point belongs to the hundredth farther from zero.
        if (upper > 0 || (upper == 0 && hundredths >= 0)) {
            ++hundredths;
            lower = upper;
            upper = against(2 * hundredths + 1);
        } else {
            --hundredths;
            upper = lower;
            lower = against(2 * hundredths - 1);
        }
    }

    const long double rounded = static_cast<long double>(hundredths) / 100;
    const std::string text = TwoDecimals(rounded);
    if (TwoDecimals(estimate) == text) return estimate;
    // The estimate lies just across a half-way point, or so near it that the
    // text's 18 significant digits reach across: the value nearest that point
    // on the true rate's side, some units in the last place inside.
    const long double toward = estimate > rounded ? -INFINITY : INFINITY;
    long double inside =
        static_cast<long double>(2 * hundredths + (estimate > rounded ? 1 : -1)) / 200;
    for (int step = 0; step < 4096; ++step) {
        if (TwoDecimals(inside) == text) return inside;
        inside = nextafterl(inside, toward);
    }
    return rounded;
}

long double GrowthPercent(std::int64_t numerator, std::int64_t denominator, std::int32_t times) {
    const long double rate = static_cast<long double>(numerator) / denominator;
    const long double estimate = xmath::Expm1(times * xmath::Ln1p(rate)) * 100;
    // (1 + n/d)^t - 1 against h / 20000: (d + n)^t 20000 against (20000 + h) d^t.
    const BigNatural grown =
        BigNatural::Power(BigNatural(static_cast<std::uint64_t>(denominator + numerator)), times) *
        BigNatural(kHalfwayDenominator);
    const BigNatural base =
        BigNatural::Power(BigNatural(static_cast<std::uint64_t>(denominator)), times);
    return ExactlyRoundedPercent(estimate, [&](std::int64_t h) {
        const BigNatural halfway =
            base * BigNatural(static_cast<std::uint64_t>(kHalfwayDenominator + h));
        const auto order = grown <=> halfway;
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    });
}
