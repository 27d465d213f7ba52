#include "engine/annual_cost.h"

#include <algorithm>
#include <cmath>

#include "engine/formulas.h"

namespace {

// The sum of e^(-k t) over k = 1..j: (1 - e^(-j t)) / (e^t - 1), with expm1 so
// that a small t loses nothing to cancellation.
long double DiscountSum(std::int32_t j, long double t) {
    if (j <= 0) return 0;
    if (t == 0) return j;
    return -expm1l(-static_cast<long double>(j) * t) / expm1l(t);
}

// The present value of everything paid, less the amount of credit, at the
// growth per term e^t. Every term falls with t, so the whole does.
long double Excess(const ComputedLoan& loan, long double amountOfCredit, long double fee,
                   long double t) {
    const std::int32_t n = loan.count;
    return (loan.payment + fee) * DiscountSum(n - 1, t) +
           (loan.lastPayment + fee) * expl(-static_cast<long double>(n) * t) - amountOfCredit;
}

long double TotalToRepay(const ComputedLoan& loan, long double fee) {
    return (loan.payment + fee) * (loan.count - 1) + (loan.lastPayment + fee);
}

}  // namespace

// At t = 0 the excess is the total less the amount of credit. For t > 0 every
// discount e^(-k t) is at most e^(-t), so at t = ln(total / credit) the present
// value is at most the credit; for t < 0 every one is at least e^(-t), so
// there it is at least the credit. The root lies between 0 and that bound.
long double GrowthPerTermWithCosts(const ComputedLoan& loan, long double amountOfCredit,
                                   long double fee) {
    const long double bound = logl(TotalToRepay(loan, fee) / amountOfCredit);
    long double low = std::min(0.0L, bound);   // the excess is 0 or more here
    long double high = std::max(0.0L, bound);  // and 0 or less here
    // Each halving gains one bit: 512 reach neighbouring numbers for any root
    // above 10^-130, far below a rate anyone can type.
    for (int i = 0; i < 512; ++i) {
        const long double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        if (Excess(loan, amountOfCredit, fee, middle) > 0) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low + (high - low) / 2;
}

CostFigures ComputeCostFigures(const ComputedLoan& loan, long double setupCosts, long double fee) {
    CostFigures figures;
    figures.amountOfCredit = loan.principal - setupCosts;
    figures.totalToRepay = TotalToRepay(loan, fee);
    figures.totalCost = figures.totalToRepay - figures.amountOfCredit;
    const std::int32_t m = loan.paymentsPerYear;
    figures.borrowingRate = loan.ratePerTerm * m * 100;
    const long double t = GrowthPerTermWithCosts(loan, figures.amountOfCredit, fee);
    figures.rateWithCosts = expm1l(m * t) * 100;
    figures.rateTooLarge = !(figures.rateWithCosts <= kLargestShownRate);
    // As the instalment form computes its own line.
    figures.rateWithoutCosts = (formula::GrowthFactor(m, loan.ratePerTerm).value - 1) * 100;
    return figures;
}
