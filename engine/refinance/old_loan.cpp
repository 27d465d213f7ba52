#include "engine/refinance/old_loan.h"

#include <algorithm>

#include "engine/offer/dates.h"
#include "engine/offer/terms.h"

namespace refinance {

using offer::Millionths;
using offer::Oere;

offer::Date TermAfter(const offer::Date& date, std::int32_t termsPerYear, std::int32_t number) {
    return offer::AddMonths(date, number * (12 / termsPerYear));
}

std::optional<std::int32_t> TermsBetween(const offer::Date& date, const offer::Date& lastTermDate,
                                         std::int32_t termsPerYear) {
    const std::int32_t step = 12 / termsPerYear;
    const std::int32_t months =
        (lastTermDate.year - date.year) * 12 + (lastTermDate.month - date.month);
    if (months <= 0 || months % step != 0) return std::nullopt;
    if (!(offer::AddMonths(date, months) == lastTermDate)) return std::nullopt;
    return months / step;
}

std::vector<offer::Term> OldLoanTerms(const ExactOldLoan& loan) {
    const std::int32_t m = loan.termsPerYear;
    const std::int32_t n = loan.terms;
    const std::int32_t free = loan.termsWithoutRepayment;
    // The rate of one term is c / m, so rente = debt c / (m 10^8).
    auto termPart = [m](Oere debt, Millionths rate) {
        return offer::RoundedQuotient(static_cast<__int128>(debt) * rate,
                                      static_cast<__int128>(offer::kMillionthsPerWhole) * m);
    };
    std::vector<offer::Term> terms;
    terms.reserve(static_cast<std::size_t>(n));
    Oere debt = loan.balance;
    Oere payment = 0;  // rente + afdrag once afdrag begins
    for (std::int32_t j = 1; j <= n; ++j) {
        offer::Term term;
        term.number = j;
        term.date = TermAfter(loan.date, m, j);
        term.interest = termPart(debt, loan.nominalRate);
        if (j <= free) {
            term.contribution = termPart(debt, loan.contributionNoRepayment);
        } else {
            if (j == free + 1) payment = offer::AnnuityPayment(debt, loan.nominalRate, m, n - free);
            term.contribution = termPart(debt, loan.contribution);
            // A rounded payment can run ahead of a debt of a few kroner over
            // many terms: such a loan is repaid before its last term.
            term.repayment = j == n ? debt : std::min(payment - term.interest, debt);
        }
        term.payment = term.interest + term.contribution + term.repayment;
        debt -= term.repayment;
        term.balance = debt;
        terms.push_back(term);
    }
    return terms;
}

}  // namespace refinance
