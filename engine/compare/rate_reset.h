// The terms of a loan with rentetilpasning (F-kort, F1, F3, F5): the coupon
// is reset every ½, 1, 3 or 5 years, and where it changes the annuity is
// computed again over the terms that remain, so the loan still ends on its
// last term date.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/offer/exact.h"
#include "engine/offer/offer.h"
#include "engine/offer/terms.h"

namespace compare {

// How often the coupon is reset.
enum class RateReset {
    Fixed,       // fast rente
    HalfYear,    // F-kort: every ½ year
    OneYear,     // F1
    ThreeYears,  // F3
    FiveYears,   // F5
};

// The terms between two resets with m terms a year: m / 2, m, 3m or 5m; 0
// for a fixed rate, and for F-kort with one term a year, which has no term
// half a year after another.
std::int32_t TermsPerReset(RateReset reset, std::int32_t termsPerYear);

// The k-th reset falls on the date of term k p (p = TermsPerReset), k p
// terms after the payout (one term before the first term date): term k p is
// the last at the coupon before it, and the rente of term k p + 1 on is at
// the coupon after it. A reset needs a term after it, so it falls before the
// last term; the first is that of term p, none when p is 0 or not below n.
std::optional<std::int32_t> FirstResetTerm(const offer::ExactLoan& loan, std::int32_t resetTerms);

// Every term of `loan`, its coupon reset after every `resetTerms` terms (0:
// never). `coupons[k - 1]` is the coupon from the k-th reset on; resets
// beyond the list keep the last one, and an empty list keeps the loan's own.
// At a reset where the coupon changes, the payment without bidrag becomes the
// annuity of the debt over the terms that remain (in the years without
// afdrag only the rente changes, and the annuity that follows them is at the
// coupon of its day); where it stays, the payment stays, so with the coupon
// unchanged at every reset the terms are offer::BuildTerms's. Bidrag follows
// the debt at the loan's rates; the last term's afdrag is the whole debt.
std::vector<offer::Term> ResetTerms(const offer::ExactLoan& loan, std::int32_t resetTerms,
                                    const std::vector<offer::Millionths>& coupons);

}  // namespace compare
