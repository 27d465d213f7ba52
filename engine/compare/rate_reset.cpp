#include "engine/compare/rate_reset.h"

#include <algorithm>

namespace compare {

using offer::Millionths;
using offer::Oere;

std::int32_t TermsPerReset(RateReset reset, std::int32_t termsPerYear) {
    switch (reset) {
    case RateReset::Fixed: return 0;
    case RateReset::HalfYear: return termsPerYear / 2;
    case RateReset::OneYear: return termsPerYear;
    case RateReset::ThreeYears: return 3 * termsPerYear;
    case RateReset::FiveYears: return 5 * termsPerYear;
    }
    return 0;
}

std::optional<std::int32_t> FirstResetTerm(const offer::ExactLoan& loan, std::int32_t resetTerms) {
    if (resetTerms <= 0 || resetTerms >= loan.years * loan.termsPerYear) return std::nullopt;
    return resetTerms;
}

std::vector<offer::Term> ResetTerms(const offer::ExactLoan& loan, std::int32_t resetTerms,
                                    const std::vector<Millionths>& coupons) {
    const std::int32_t m = loan.termsPerYear;
    const std::int32_t n = loan.years * m;
    const std::int32_t free = loan.yearsWithoutRepayment * m;
    // The rate of one term is c / m, so rente = debt c / (m 10^8).
    auto termPart = [m](Oere debt, Millionths rate) {
        return offer::RoundedQuotient(static_cast<__int128>(debt) * rate,
                                      static_cast<__int128>(offer::kMillionthsPerWhole) * m);
    };
    std::vector<offer::Term> terms;
    terms.reserve(static_cast<std::size_t>(n));
    Oere debt = loan.principal;
    Oere payment = 0;  // rente + afdrag once afdrag begins
    Millionths coupon = loan.nominalRate;
    for (std::int32_t j = 1; j <= n; ++j) {
        // A reset after term j - 1: the rente of term j on is at its coupon.
        if (resetTerms > 0 && j > 1 && (j - 1) % resetTerms == 0 && !coupons.empty()) {
            const auto reset = static_cast<std::size_t>((j - 1) / resetTerms);
            const Millionths next = coupons[std::min(reset, coupons.size()) - 1];
            if (next != coupon) {
                coupon = next;
                if (j > free + 1) payment = offer::AnnuityPayment(debt, coupon, m, n - j + 1);
            }
        }
        offer::Term term;
        term.number = j;
        term.date = offer::TermDate(loan, j);
        term.interest = termPart(debt, coupon);
        if (j <= free) {
            term.contribution = termPart(debt, loan.contributionNoRepayment);
        } else {
            if (j == free + 1) payment = offer::AnnuityPayment(debt, coupon, m, n - free);
            term.contribution = termPart(debt, loan.contribution);
            // As in the offer's terms: a rounded payment can run ahead of a
            // debt of a few kroner, which is then repaid before the last term.
            term.repayment = j == n ? debt : std::min(payment - term.interest, debt);
        }
        term.payment = term.interest + term.contribution + term.repayment;
        debt -= term.repayment;
        term.balance = debt;
        terms.push_back(term);
    }
    return terms;
}

}  // namespace compare
