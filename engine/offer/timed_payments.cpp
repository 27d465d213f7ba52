// STAND-IN for the shared solver of engine/annual_cost.*; see the header.
#include "engine/offer/timed_payments.h"

#include <algorithm>
#include <cmath>

#include "engine/extended_math.h"

namespace offer {

namespace {

// The present value of the payments at the growth e^g a year, less what was
// paid out. Payments a common step apart, as a loan's terms or months are,
// share one exponential: each discount is the one before times that step's.
// Every discount falls with g, so the whole does.
long double Excess(long double paidOut, const std::vector<TimedPayment>& payments, long double g) {
    long double sum = 0;
    long double discount = 1;
    long double before = 0;
    long double step = -1;
    long double stepDiscount = 1;
    for (const TimedPayment& payment : payments) {
        const long double gap = payment.years - before;
        // Times such as j/12 differ from their neighbours' gaps in the last bits only.
        if (fabsl(gap - step) > 1e-15L) {
            step = gap;
            stepDiscount = xmath::Exp(-g * gap);
        }
        discount *= stepDiscount;
        before = payment.years;
        sum += payment.amount * discount;
    }
    return sum - paidOut;
}

}  // namespace

// With T the total paid, the excess is T - paidOut at g = 0. For g > 0 every
// discount is at most e^(-g t_first), so at g = ln(T / paidOut) / t_first the
// present value is at most paidOut; for g < 0 every one is at least
// e^(-g t_first), so at that g, now below 0, it is at least paidOut.
long double AnnualRateOfPayments(long double paidOut, const std::vector<TimedPayment>& payments) {
    long double total = 0;
    for (const TimedPayment& payment : payments) total += payment.amount;
    const long double ratio = xmath::Ln(total / paidOut);
    const long double bound = ratio / payments.front().years;
    long double low = std::min(0.0L, bound);   // the excess is 0 or more here
    long double high = std::max(0.0L, bound);  // and 0 or less here
    for (int i = 0; i < 512; ++i) {
        const long double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        if (Excess(paidOut, payments, middle) > 0) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return xmath::Exp(low + (high - low) / 2) - 1;
}

}  // namespace offer
