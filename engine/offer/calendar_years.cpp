/*
 * Sums the terms of a loan into one row per calendar year, then works out tax value and monthly
 * averages from the finished sums. The averages need the year's months, so these are set first.
 */
#include "engine/offer/calendar_years.h"

#include <algorithm>

namespace offer {

Oere TaxValue(Oere deductible, Millionths taxShare, std::int32_t borrowers) {
    const Oere limit = kHigherDeductionLimit * borrowers;
    const Oere low = std::min(deductible, limit);
    const Oere high = std::max<Oere>(deductible - limit, 0);
    // Both parts are added before the one rounding. For 60 000 kr, one borrower and 25 %: 33 % of
    // 50 000 plus 25 % of 10 000 is 19 000 kr.
    const __int128 value = static_cast<__int128>(low) * (taxShare + kHigherDeductionExtra) +
                           static_cast<__int128>(high) * taxShare;
    return RoundedQuotient(value, kMillionthsPerWhole);
}

std::vector<Year> BuildYears(const std::vector<Term>& terms, std::int32_t termsPerYear,
                             Millionths taxShare, std::int32_t borrowers) {
    std::vector<Year> years;
    for (const Term& term : terms) {
        // Only the last row is compared, so the terms must come in date order.
        if (years.empty() || years.back().year != term.date.year) {
            years.push_back({});
            years.back().year = term.date.year;
        }
        Year& year = years.back();
        ++year.terms;
        year.interest += term.interest;
        year.contribution += term.contribution;
        year.repayment += term.repayment;
        year.extraRepayment += term.extraRepayment;
        year.payment += term.payment;
        year.balance = term.balance;
    }
    for (Year& year : years) {
        // Three quarterly terms cover 3 x 3 = 9 months.
        year.months = year.terms * (12 / termsPerYear);
        year.taxValue = TaxValue(year.interest + year.contribution, taxShare, borrowers);
        year.paymentAfterTax = year.payment - year.taxValue;
        year.monthBeforeTax = RoundedQuotient(year.payment, year.months);
        year.monthAfterTax = RoundedQuotient(year.paymentAfterTax, year.months);
    }
    return years;
}

}  // namespace offer
