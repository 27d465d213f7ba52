// STAND-IN, to be replaced at merge by the shared solver of engine/annual_cost.*:
// the yearly rate X at which what is paid out equals, in present value, a list
// of payments at their times,
//     paidOut = sum of amount (1 + X)^(-years).
// The loan offer calls only AnnualRateOfPayments, so swapping the solver
// changes this file and its .cpp alone.
#pragma once

#include <vector>

namespace offer {

struct TimedPayment {
    long double amount = 0;  // kroner, 0 or more
    long double years = 0;   // its time after the payout, more than 0
};

// X as a fraction (0.0531 for 5.31 %), by bisection that always ends. Needs
// paidOut > 0, payments in order of time and at least one amount above 0.
long double AnnualRateOfPayments(long double paidOut, const std::vector<TimedPayment>& payments);

}  // namespace offer
