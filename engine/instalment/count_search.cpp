#include "engine/instalment/count_search.h"

#include <cmath>
#include <limits>

#include "engine/instalment/formulas.h"

// How the candidates before the stop are skipped, and why that is exact.
//
// Write x = ln(1 + r) as the extended value the search takes, M = P / r, and
// for a real k w(k) = 1 - e^(-x k) and dw(k) = w(k) - w(k - 1) = e^(-x k) (e^x - 1).
// w grows with k and dw shrinks. The computed V_k is M (1 - 1/G) times four
// rounding factors, with G = Exp(L) and L = x k rounded. With Exp within
// 2^-58 of e^L relatively (it is correctly rounded, within 2^-64),
//   M (w(k) (1 - kRelative) - kAbsolute (1 + kRelative)) <= V_k
//                                      <= M (w(k) + kAbsolute) (1 + kRelative),
// kRelative covering the five roundings (of L, G - 1, the product and the two
// quotients) and kAbsolute the error of Exp. So for every k <= b:
//   V_k <= M (w(b) + kAbsolute) (1 + kRelative),
//   V_k - V_(k-1) >= M (dw(b) - 2 kRelative w(b) - 2 kAbsolute (1 + kRelative)),
// and the stop ratio |V_k - V_(k-1)| / V_k, with its two roundings, is at least
//   (dw(b) - 2 kRelative w(b) - 2 kAbsolute (1 + kRelative))
//     / ((w(b) + kAbsolute) (1 + kRelative)) (1 - 2^-63).
// When A exceeds the first bound and the ratio's bound exceeds 1e-8, no
// candidate up to b stops the search: none reaches the principal, none has
// settled, and none trips the guard when b is below the first that does.
// SafeUpTo(b) tests exactly this, on values formed with the C library's expl
// and expm1l and widened by kSafety, which is far more than their errors: they
// may differ between platforms only in how many candidates are skipped, never
// in the stop found. The largest b it accepts is found by halving; from b + 1
// on every candidate is evaluated as the plain search evaluates it, so the
// stop found is the same.
//
// The smaller the rate, the more the error of Exp weighs against the step
// between neighbouring present values: about 1.4e-9 / r candidates before the
// settling point are evaluated (some four thousand at 3.7e-13 per term), and
// below about 10^-17 per term every candidate. Outside the range where no
// intermediate value can overflow or underflow (a payment beyond 10^1000 or
// below 10^-1000, a rate above 10^30 per term) nothing is skipped either.

namespace {

constexpr long double kSettledBelow = 1e-8L;
constexpr std::int32_t kLastCount = std::numeric_limits<std::int32_t>::max();

const long double kUnitRoundoff = std::ldexp(1.0L, -64);
const long double kRelative = 8 * kUnitRoundoff;
const long double kAbsolute = std::ldexp(1.0L, -57);
const long double kSafety = std::ldexp(1.0L, -40);

bool Guarded(std::int64_t k, long double x) {
    return formula::GrowthGuardTrips(x * static_cast<long double>(k));
}

// The present value of k payments by the formula, from x = ln(1 + r) formed
// once; false when the growth guard trips.
bool PresentValueAt(std::int32_t k, long double x, long double r, long double P, long double& V) {
    const formula::Result pv =
        formula::PresentValueFromExponent(x * static_cast<long double>(k), r, P);
    if (pv.guardTripped) return false;
    V = pv.value;
    return true;
}

// The last candidate the search can reach: the first whose growth trips the
// guard, or the largest count. x k as rounded never falls as k grows.
std::int32_t LastReachable(long double x) {
    if (!Guarded(kLastCount, x)) return kLastCount;
    std::int64_t low = 0;
    std::int64_t high = kLastCount;
    while (high - low > 1) {
        const std::int64_t middle = (low + high) / 2;
        (Guarded(middle, x) ? high : low) = middle;
    }
    return static_cast<std::int32_t>(high);
}

class Skipper {
public:
    Skipper(long double x, long double r, long double P, long double A)
        : x_(x), M_(P / r), growthLessOne_(expm1l(x)), A_(A) {}

    // No candidate 1..b stops the search (see the top of this file).
    bool SafeUpTo(std::int32_t b) const {
        const long double t = x_ * static_cast<long double>(b);
        const long double w = -expm1l(-t);
        const long double dw = expl(-t) * growthLessOne_;
        const long double highestValue = M_ * (w + kAbsolute) * (1 + kSafety);
        if (!(A_ > highestValue)) return false;
        const long double step =
            dw * (1 - kSafety) - (2 * kRelative * w + 2 * kAbsolute) * (1 + kSafety);
        const long double smallestRatio = step / (w + kAbsolute) * (1 - kSafety);
        return smallestRatio > kSettledBelow * (1 + kSafety);
    }

private:
    long double x_;
    long double M_;
    long double growthLessOne_;
    long double A_;
};

bool WithinBounds(long double x, long double r, long double P) {
    return x > 0 && r <= 1e30L && P >= 1e-1000L && P <= 1e1000L;
}

// The largest b below `last` that SafeUpTo accepts; 0 when none.
std::int32_t SkippableCandidates(long double x, long double r, long double P, long double A,
                                 std::int32_t last) {
    if (!WithinBounds(x, r, P)) return 0;
    const Skipper skipper(x, r, P, A);
    std::int32_t low = 0;
    std::int32_t high = last;
    while (high - low > 1) {
        const std::int32_t middle = low + (high - low) / 2;
        (skipper.SafeUpTo(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace

CountSearchResult SearchCount(long double r, long double P, long double A) {
    const long double x = formula::GrowthExponent(1, r);  // ln(1 + r)
    const std::int32_t last = LastReachable(x);
    std::int32_t k = SkippableCandidates(x, r, P, A, last);
    long double previous = 0;
    if (k > 0) PresentValueAt(k, x, r, P, previous);
    for (;;) {
        ++k;
        long double V = 0;
        if (!PresentValueAt(k, x, r, P, V)) return {k, false};
        const bool settled = fabsl(V - previous) / V < kSettledBelow && A > V;
        if (!(A > V) || settled || k == kLastCount) return {k, settled};
        // With ln(1 + r) = 0 every further candidate repeats this one.
        if (x == 0 && k >= 2) return {kLastCount, false};
        previous = V;
    }
}
