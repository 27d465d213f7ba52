/*
 * Turns a computed loan and its costs into the credit paid out, the sum to repay and the yearly
 * rates. The sum comes from a closed formula, the rate with costs from the dated payments of
 * LoanPayments; both add the fee to each payment and treat the last one apart.
 */
#include "engine/instalment/cost_figures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/instalment/formulas.h"
#include "engine/numbers/annual_cost.h"

bool LastPaymentCorrected(const ComputedLoan& loan) {
    return fabsl(loan.lastPayment - loan.payment) >= 0.005L;
}

namespace {

// The loan's payments with the fee, at the end of each term.
std::vector<TimedPayment> LoanPayments(const ComputedLoan& loan, long double fee) {
    std::vector<TimedPayment> payments;
    // A negative count would become a huge size without the max.
    payments.reserve(static_cast<std::size_t>(std::max(loan.count, 0)));
    const auto perYear = static_cast<long double>(loan.paymentsPerYear);
    for (std::int32_t k = 1; k <= loan.count; ++k) {
        const long double amount = k == loan.count ? loan.lastPayment : loan.payment;
        // Times are in years: payment 3 at 4 a year falls at 0.75.
        payments.push_back({amount + fee, static_cast<long double>(k) / perYear});
    }
    return payments;
}

long double TotalToRepay(const ComputedLoan& loan, long double fee) {
    // Needs a count of at least 1. Twelve payments of 100, the last 98, with fee 5: 105 * 11 + 103
    // = 1258.
    return (loan.payment + fee) * (loan.count - 1) + (loan.lastPayment + fee);
}

}  // namespace

CostFigures ComputeCostFigures(const ComputedLoan& loan, long double setupCosts, long double fee) {
    CostFigures figures;
    figures.amountOfCredit = loan.principal - setupCosts;
    figures.totalToRepay = TotalToRepay(loan, fee);
    figures.totalCost = figures.totalToRepay - figures.amountOfCredit;
    const std::int32_t m = loan.paymentsPerYear;
    // Simple, not compounded: 0.01 per term and 12 terms give 12 %, where the growth below gives
    // 12.68 %.
    figures.borrowingRate = loan.ratePerTerm * m * 100;
    // As the instalment form computes its own line.
    figures.rateWithoutCosts = (formula::GrowthFactor(m, loan.ratePerTerm).value - 1) * 100;
    if (setupCosts == 0 && fee == 0 && LastPaymentCorrected(loan)) {
        figures.rateWithCosts = figures.rateWithoutCosts;
    } else {
        const std::optional<long double> rate =
            YearlyPercentOfPayments(LoanPayments(loan, fee), figures.amountOfCredit, m);
        // Without a rate this is NAN, and the comparison below then leaves rateTooLarge false.
        figures.rateWithCosts = rate.value_or(NAN);
    }
    figures.rateTooLarge = figures.rateWithCosts > kLargestShownRate;
    return figures;
}
