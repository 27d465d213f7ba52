#include "engine/offer/terms.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers/extended_math.h"
#include "engine/offer/dates.h"

namespace offer {

Oere AnnuityPayment(Oere debt, Millionths nominalRate, std::int32_t termsPerYear,
                    std::int32_t terms) {
    if (nominalRate == 0) return RoundedQuotient(debt, terms);
    const long double i =
        static_cast<long double>(nominalRate) / kMillionthsPerWhole / termsPerYear;
    const long double discount = xmath::Exp(-terms * xmath::Ln(1 + i));
    return llroundl(static_cast<long double>(debt) * i / (1 - discount));
}

std::vector<Term> BuildTerms(const ExactLoan& loan) {
    const std::int32_t m = loan.termsPerYear;
    const std::int32_t n = loan.years * m;
    const std::int32_t free = loan.yearsWithoutRepayment * m;
    // The rate of one term is c / m, so rente = debt c / (m 10^8).
    auto termPart = [m](Oere debt, Millionths rate) {
        return RoundedQuotient(static_cast<__int128>(debt) * rate,
                               static_cast<__int128>(kMillionthsPerWhole) * m);
    };

    std::vector<Term> terms;
    terms.reserve(static_cast<std::size_t>(n));
    Oere debt = loan.principal;
    Oere payment = 0;  // rente + afdrag once afdrag begins
    for (std::int32_t j = 1; j <= n; ++j) {
        Term term;
        term.number = j;
        term.date = AddMonths(loan.firstTermDate, (j - 1) * (12 / m));
        term.interest = termPart(debt, loan.nominalRate);
        if (j <= free) {
            term.contribution = termPart(debt, loan.contributionNoRepayment);
        } else {
            if (j == free + 1) payment = AnnuityPayment(debt, loan.nominalRate, m, n - free);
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

}  // namespace offer
