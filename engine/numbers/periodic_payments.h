// Payments due at whole periods with their amounts held exactly, for deciding
// on which side of a given rate the root of the ÅOP equation lies
// (engine/numbers/annual_cost.h) when the solver's rate is too near it to
// tell: a rate 4.115 % when the payments are worth the amount paid out at
// exactly 4.115 %.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/numbers/annual_cost.h"
#include "engine/numbers/big_natural.h"

class PeriodicPayments {
public:
    // Nothing when a time is not a whole number of 1/periodsPerYear years or
    // periodsPerYear does not divide 12. Each amount is taken as the shortest decimal that reads
    // back as it, so 1010.35 typed, or whole øre over 100, count as exactly that.
    static std::optional<PeriodicPayments> Of(std::span<const TimedPayment> payments,
                                              long double amountPaidOut,
                                              std::int32_t periodsPerYear);

    // The sign of sum of amount (1 + X)^(-t) less the amount paid out at the
    // half-way point X = h / 20000 (h odd, above -20000): above 0 when the
    // root lies above X, 0 when it is X.
    int SignAtHalfway(std::int64_t h) const;

private:
    int SignWithin(const BigNatural& lowDiscount, const BigNatural& highDiscount,
                   std::int64_t limbs) const;
    int ExactSign(std::int64_t numerator, std::int64_t denominator) const;

    std::vector<BigNatural> amounts_;  // amounts_[n - 1] is due at the end of period n
    BigNatural paidOut_;               // in the amounts' unit
    std::int64_t periodsPerYear_ = 1;  // after dividing out a factor every period shares
};
