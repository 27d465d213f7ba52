#include "engine/numbers/annual_cost.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/numbers/extended_math.h"

namespace {

// Times of a run may stray this far (relative) from equal spacing, a few
// dozen units in the last place of rounded fractions such as k / 12: the
// discount then moves by less than u t 2^-58, far below the sum's rounding.
constexpr long double kRunTolerance = 0x1p-58L;

// `count` payments of `amount`, the first at `start`, one every `spacing` years.
struct EqualPayments {
    long double amount = 0;
    long double start = 0;
    long double spacing = 0;
    std::int64_t count = 0;

    // The payment belongs at the end of this run.
    bool Continues(const TimedPayment& p) const {
        if (p.amount != amount) return false;
        if (count == 1) return true;
        const long double due = start + static_cast<long double>(count) * spacing;
        return fabsl(p.years - due) <= kRunTolerance * p.years;
    }
};

// The payments with an amount above 0, in the order of their times, gathered
// into runs of equal, equally spaced payments: a loan's are two runs.
std::vector<EqualPayments> Runs(std::span<const TimedPayment> payments) {
    std::vector<TimedPayment> sorted;
    sorted.reserve(payments.size());
    for (const TimedPayment& p : payments) {
        if (p.amount > 0) sorted.push_back(p);
    }
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const TimedPayment& a, const TimedPayment& b) { return a.years < b.years; });
    std::vector<EqualPayments> runs;
    for (const TimedPayment& p : sorted) {
        if (runs.empty() || !runs.back().Continues(p)) {
            runs.push_back({p.amount, p.years, 0, 1});
            continue;
        }
        EqualPayments& run = runs.back();
        if (run.count == 1) run.spacing = p.years - run.start;
        ++run.count;
    }
    return runs;
}

// The sum of e^(-j h) over j = 0..count-1: (1 - e^(-count h)) / (1 - e^(-h)),
// with expm1 so that a small h loses nothing to cancellation.
long double DiscountSum(std::int64_t count, long double h) {
    if (count == 1) return 1;
    if (h == 0) return static_cast<long double>(count);
    return expm1l(-static_cast<long double>(count) * h) / expm1l(-h);
}

// The sum of a e^(-u t) over every payment. For u > 0 every factor is 1 or
// less, for u < 0 1 or more, so nothing meets 0 times infinity: a sum too
// large for the format is +inf, which still has the right sign below.
//
// Runs that start a common gap apart, as the single terms or months of a loan
// with bidrag do, share one exponential: each start's discount is the one
// before times the gap's, so a list of n such payments costs one expl, not n.
long double PresentValue(const std::vector<EqualPayments>& runs, long double u) {
    long double sum = 0;
    long double before = 0;
    long double gap = -1;
    long double gapDiscount = 1;
    long double discount = 1;
    for (const EqualPayments& run : runs) {
        const long double step = run.start - before;
        if (fabsl(step - gap) > kRunTolerance * run.start) {
            gap = step;
            gapDiscount = expl(-u * gap);
        }
        discount *= gapDiscount;
        before = run.start;
        sum += run.amount * discount * DiscountSum(run.count, u * run.spacing);
    }
    return sum;
}

bool Usable(std::span<const TimedPayment> payments, long double amountPaidOut) {
    if (!(amountPaidOut > 0) || !std::isfinite(amountPaidOut)) return false;
    bool anyAbove0 = false;
    for (const TimedPayment& p : payments) {
        if (!std::isfinite(p.amount) || !(p.amount >= 0)) return false;
        if (!std::isfinite(p.years) || !(p.years > 0)) return false;
        anyAbove0 = anyAbove0 || p.amount > 0;
    }
    return anyAbove0;
}

}  // namespace

// With u = ln(1 + X) the sum is S(u) = sum of a e^(-u t), and S(0) is the
// total. Let t0 be the earliest time. For u > 0 every e^(-u t) is at most
// e^(-u t0), so S(u) <= total e^(-u t0); for u < 0 every one is at least
// e^(-u t0), so S(u) >= total e^(-u t0). At u = ln(total / paid out) / t0 that
// bound is the amount paid out, so the root lies between 0 and that u.
std::optional<long double> YearlyRateOfPayments(std::span<const TimedPayment> payments,
                                                long double amountPaidOut) {
    if (!Usable(payments, amountPaidOut)) return std::nullopt;
    const std::vector<EqualPayments> runs = Runs(payments);
    long double total = 0;
    for (const EqualPayments& run : runs) total += run.amount * static_cast<long double>(run.count);
    if (!std::isfinite(total)) return std::nullopt;

    const long double bound = xmath::Ln(total / amountPaidOut) / runs.front().start;
    long double low = std::min(0.0L, bound);   // the sum is the amount paid out or more here
    long double high = std::max(0.0L, bound);  // and the amount paid out or less here
    // Each halving gains one bit: 512 reach neighbouring numbers for any root
    // above 10^-130, far below a rate anyone can type.
    for (int i = 0; i < 512; ++i) {
        const long double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        if (PresentValue(runs, middle) > amountPaidOut) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return expm1l(low + (high - low) / 2);
}
