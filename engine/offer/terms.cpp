#include "engine/offer/terms.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers/big_natural.h"
#include "engine/numbers/extended_math.h"
#include "engine/offer/dates.h"

namespace offer {

namespace {

// The computed annuity is within 2^-61 of the true one (relative): ln(1 + i)
// and e^x - 1 correctly rounded, five more roundings. Nearer than this to a
// half øre it is decided exactly.
constexpr long double kAnnuityTolerance = 0x1p-56L;

// Whether the annuity on `debt` at i = rate / d over n terms reaches
// `whole` + 1/2 øre: debt i / (1 - (1 + i)^-n) >= whole + 1/2, that is
// 2 debt rate (d + rate)^n >= (2 whole + 1) d ((d + rate)^n - d^n).
bool ReachesHalf(Oere debt, Millionths rate, std::int64_t d, std::int32_t n, std::int64_t whole) {
    const BigNatural grown = BigNatural::Power(BigNatural(static_cast<std::uint64_t>(d + rate)), n);
    BigNatural interest = grown;
    interest -= BigNatural::Power(BigNatural(static_cast<std::uint64_t>(d)), n);
    interest *= static_cast<std::uint64_t>(2 * whole + 1);
    interest *= static_cast<std::uint64_t>(d);
    BigNatural paid = grown;
    paid *= static_cast<std::uint64_t>(debt);
    paid *= static_cast<std::uint64_t>(2 * rate);
    return paid >= interest;
}

}  // namespace

Oere AnnuityPayment(Oere debt, Millionths nominalRate, std::int32_t termsPerYear,
                    std::int32_t terms) {
    if (nominalRate == 0) return RoundedQuotient(debt, terms);
    const std::int64_t d = kMillionthsPerWhole * termsPerYear;
    const long double i = static_cast<long double>(nominalRate) / static_cast<long double>(d);
    // 1 - (1 + i)^-n as -(e^(-n ln(1 + i)) - 1): at rates below 0.001 % the
    // difference from 1 would lose the digits of the last øre.
    const long double payment =
        static_cast<long double>(debt) * i / -xmath::Expm1(-terms * xmath::Ln1p(i));
    const long double whole = floorl(payment);
    if (fabsl(payment - (whole + 0.5L)) > kAnnuityTolerance * payment) return llroundl(payment);
    const auto below = static_cast<std::int64_t>(whole);
    return ReachesHalf(debt, nominalRate, d, terms, below) ? below + 1 : below;
}

std::optional<std::int32_t> TermOnDate(const ExactLoan& loan, const Date& date) {
    const std::int32_t step = 12 / loan.termsPerYear;
    const std::int32_t months =
        (date.year - loan.firstTermDate.year) * 12 + (date.month - loan.firstTermDate.month);
    if (months < 0 || months % step != 0) return std::nullopt;
    const std::int32_t number = months / step + 1;
    if (number > loan.years * loan.termsPerYear || !(TermDate(loan, number) == date))
        return std::nullopt;
    return number;
}

Date TermDate(const ExactLoan& loan, std::int32_t number) {
    return AddMonths(loan.firstTermDate, (number - 1) * (12 / loan.termsPerYear));
}

Oere DebtReduction(Oere amount, Millionths kurs) {
    return RoundedQuotient(static_cast<__int128>(amount) * kMillionthsPerWhole, kurs);
}

Oere LargestAmount(Oere debt, Millionths kurs) {
    // The amount at the exact kurs never rounds above the debt; rounding can
    // leave room for an øre or two more.
    Oere amount = static_cast<Oere>(static_cast<__int128>(debt) * kurs / kMillionthsPerWhole);
    while (DebtReduction(amount + 1, kurs) <= debt) ++amount;
    return amount;
}

std::vector<Term> BuildTerms(const ExactLoan& loan) { return BuildTerms(loan, {}).terms; }

BuiltTerms BuildTerms(const ExactLoan& loan, std::vector<ExactExtra> extras) {
    const std::int32_t m = loan.termsPerYear;
    const std::int32_t n = loan.years * m;
    const std::int32_t free = loan.yearsWithoutRepayment * m;
    // The rate of one term is c / m, so rente = debt c / (m 10^8).
    auto termPart = [m](Oere debt, Millionths rate) {
        return RoundedQuotient(static_cast<__int128>(debt) * rate,
                               static_cast<__int128>(kMillionthsPerWhole) * m);
    };
    std::stable_sort(extras.begin(), extras.end(),
                     [](const ExactExtra& a, const ExactExtra& b) { return a.term < b.term; });
    auto extra = extras.begin();

    BuiltTerms built;
    std::vector<Term>& terms = built.terms;
    terms.reserve(static_cast<std::size_t>(n));
    Oere debt = loan.principal;
    Oere payment = 0;  // rente + afdrag once afdrag begins
    bool extraPaid = false;
    for (std::int32_t j = 1; j <= n; ++j) {
        Term term;
        term.number = j;
        term.date = TermDate(loan, j);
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
        if (extra != extras.end() && extra->term == j) {
            const Oere reduction = DebtReduction(extra->amount, extra->kurs);
            if (reduction > debt) {
                built.refused = RefusedExtra{
                    *extra, term.date, false, debt, LargestAmount(debt, extra->kurs), {}};
                terms.clear();
                return built;
            }
            term.extraRepayment = reduction;
            term.extraAmount = extra->amount;
            term.extraBrokerage = extra->brokerage;
            debt -= reduction;
            extraPaid = true;
            // In the years without afdrag the annuity is yet to be computed,
            // from the debt when afdrag begins.
            if (j > free && debt > 0 && extra->mode == ExtraMode::LowerPayment)
                payment = AnnuityPayment(debt, loan.nominalRate, m, n - j);
            ++extra;
        }
        term.balance = debt;
        terms.push_back(term);
        if (extraPaid && debt == 0) break;
    }
    if (extra != extras.end()) {
        built.refused = RefusedExtra{*extra, TermDate(loan, extra->term), true, 0, 0, terms.back()};
        terms.clear();
    }
    return built;
}

}  // namespace offer
