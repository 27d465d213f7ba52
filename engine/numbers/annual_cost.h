// The annual percentage rate with costs, as Danish credit law defines it: the
// yearly rate X at which what the borrower is paid out equals, in present
// value, everything the borrower pays,
//     amount paid out = sum of every payment a (1 + X)^(-t),
// t the payment's time in years from the payout. The instalment loan
// (engine/instalment/cost_figures.h) and the loan offer both give it their
// payments.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

// A payment of `amount` made `years` after the credit is paid out (a month
// counts as 1/12 year).
struct TimedPayment {
    long double amount = 0;
    long double years = 0;
};

// The yearly rate X, as a fraction (0.2171 for 21.71 %), with
//     amountPaidOut = sum of amount (1 + X)^(-years) over the payments.
// The sum falls strictly as X rises, so there is exactly one X whenever it can
// be met: an amountPaidOut above 0, and payments each finite with an amount of
// 0 or more at a time above 0, some amount above 0 and a finite total. X is
// above 0 when the payments total more than was paid out, exactly 0 when they
// total the same, and below 0 (above -1, to which it may round) when they
// total less: a lender who gets back less than was paid out. Costs paid at the
// start belong in amountPaidOut (less them), not in the list. X is +inf where
// it lies beyond the largest long double. No value when the conditions fail.
//
// Found by bisection on ln(1 + X) between 0 and a bound where the sign is
// known to change, so it always ends, with ln(1 + X) to within a few units in
// the last place. The payments need not be in the order of their times; a
// run of equal, equally spaced ones costs no more than one payment.
std::optional<long double> YearlyRateOfPayments(std::span<const TimedPayment> payments,
                                                long double amountPaidOut);

// 100 X for payments due at whole periods, periodsPerYear of them a year (1,
// 2, 3, 4, 6 or 12), with its two decimals exact: the true rate rounded with
// halves away from zero, decided where need be by exact arithmetic on the
// amounts as the shortest decimals that read back as them (a typed 1010.35
// is exactly that, as are whole øre over 100). 1 000 repaid as 1 010.35 after
// a year is 1.035 %, shown 1.04 %. Times that are no whole number of periods
// leave the solver's rate as it is.
std::optional<long double> YearlyPercentOfPayments(std::span<const TimedPayment> payments,
                                                   long double amountPaidOut,
                                                   std::int32_t periodsPerYear);

// Above this percentage the rate with costs is not shown as a number.
inline constexpr long double kLargestShownRate = 1e10L;
