#include "engine/numbers/annual_cost.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/numbers/exact_percent.h"
#include "engine/numbers/extended_math.h"
#include "engine/numbers/periodic_payments.h"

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

// The runs with what their discounts share. Runs that start a common gap
// apart, as the single terms or months of a loan with bidrag do, share the
// gap's exponential: each start's discount is the one before times the gap's.
// The gaps of a loan are few (paid monthly, 4 terms a year alternate between
// one and two months), so each gap's exponential, and each run shape's sum of
// discounts, is formed once per rate, not once per run.
class RunSchedule {
public:
    explicit RunSchedule(std::vector<EqualPayments> runs) : runs_(std::move(runs)) {
        long double before = 0;
        for (const EqualPayments& run : runs_) {
            gapOf_.push_back(Class(gaps_, {1, run.start - before}, run.start));
            shapeOf_.push_back(
                run.count == 1 ? kSingle : Class(shapes_, {run.count, run.spacing}, run.spacing));
            before = run.start;
        }
        gapDiscounts_.resize(gaps_.size());
        shapeSums_.resize(shapes_.size());
    }

    const std::vector<EqualPayments>& Runs() const { return runs_; }

    // The sum of a e^(-u t) over every payment. For u > 0 every factor is 1
    // or less, for u < 0 1 or more, so nothing meets 0 times infinity: a sum
    // too large for the format is +inf, which still has the right sign.
    long double PresentValue(long double u) {
        for (std::size_t g = 0; g < gaps_.size(); ++g)
            gapDiscounts_[g] = expl(-u * gaps_[g].length);
        for (std::size_t s = 0; s < shapes_.size(); ++s)
            shapeSums_[s] = DiscountSum(shapes_[s].count, u * shapes_[s].length);
        long double sum = 0;
        long double discount = 1;
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            discount *= gapDiscounts_[gapOf_[r]];
            const long double runSum = shapeOf_[r] == kSingle ? 1 : shapeSums_[shapeOf_[r]];
            sum += runs_[r].amount * discount * runSum;
        }
        return sum;
    }

private:
    // A gap before a run (count 1), or a run's count and spacing.
    struct Shape {
        std::int64_t count = 1;
        long double length = 0;
    };
    static constexpr std::size_t kSingle = static_cast<std::size_t>(-1);
    // How many of the latest classes a new one is compared with: enough for
    // the alternating gaps of a loan, few enough for irregular schedules.
    static constexpr std::size_t kRecentClasses = 8;

    // The class of `shape` among the recent ones, its length within the
    // tolerance of runs relative to `scale`, or a new one.
    static std::size_t Class(std::vector<Shape>& classes, Shape shape, long double scale) {
        const std::size_t recent = std::min(classes.size(), kRecentClasses);
        for (std::size_t k = classes.size(); k-- > classes.size() - recent;) {
            if (classes[k].count == shape.count &&
                fabsl(classes[k].length - shape.length) <= kRunTolerance * scale)
                return k;
        }
        classes.push_back(shape);
        return classes.size() - 1;
    }

    std::vector<EqualPayments> runs_;
    std::vector<Shape> gaps_;
    std::vector<Shape> shapes_;
    std::vector<std::size_t> gapOf_;
    std::vector<std::size_t> shapeOf_;
    std::vector<long double> gapDiscounts_;
    std::vector<long double> shapeSums_;
};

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
    RunSchedule schedule(Runs(payments));
    long double total = 0;
    for (const EqualPayments& run : schedule.Runs())
        total += run.amount * static_cast<long double>(run.count);
    if (!std::isfinite(total)) return std::nullopt;

    const long double bound = xmath::Ln(total / amountPaidOut) / schedule.Runs().front().start;
    long double low = std::min(0.0L, bound);   // the sum is the amount paid out or more here
    long double high = std::max(0.0L, bound);  // and the amount paid out or less here
    // Each halving gains one bit: 512 reach neighbouring numbers for any root
    // above 10^-130, far below a rate anyone can type.
    for (int i = 0; i < 512; ++i) {
        const long double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        if (schedule.PresentValue(middle) > amountPaidOut) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return expm1l(low + (high - low) / 2);
}

std::optional<long double> YearlyPercentOfPayments(std::span<const TimedPayment> payments,
                                                   long double amountPaidOut,
                                                   std::int32_t periodsPerYear) {
    const std::optional<long double> rate = YearlyRateOfPayments(payments, amountPaidOut);
    if (!rate) return std::nullopt;
    const std::optional<PeriodicPayments> exact =
        PeriodicPayments::Of(payments, amountPaidOut, periodsPerYear);
    if (!exact) return *rate * 100;
    return ExactlyRoundedPercent(*rate * 100,
                                 [&](std::int64_t h) { return exact->SignAtHalfway(h); });
}
