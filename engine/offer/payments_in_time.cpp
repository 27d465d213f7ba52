/*
 * Splits a term's payment into three monthly parts, and lists the payments of all terms in kroner
 * with their times in years.
 */
#include "engine/offer/payments_in_time.h"

#include "engine/offer/exact.h"

namespace offer {

MonthlyParts MonthlyPartsOf(Oere termPayment) {
    // The third month takes what rounding leaves, so the parts add up exactly: 10000 øre gives
    // 3333, 3333 and 3334, and 10001 gives 3334, 3334 and 3333.
    const Oere part = RoundedQuotient(termPayment, 3);
    return {part, termPayment - 2 * part};
}

std::vector<TimedPayment> PaymentsInTime(const std::vector<Term>& terms, std::int32_t termsPerYear,
                                         bool monthly) {
    std::vector<TimedPayment> payments;
    payments.reserve(terms.size() * (monthly ? 3 : 1));
    for (const Term& term : terms) {
        if (monthly) {
            const MonthlyParts months = MonthlyPartsOf(term.payment);
            // Counts three months to a term whatever termsPerYear is.
            const std::int32_t lastMonth = 3 * term.number;
            payments.push_back({months.firstTwo / 100.0L, (lastMonth - 2) / 12.0L});
            payments.push_back({months.firstTwo / 100.0L, (lastMonth - 1) / 12.0L});
            payments.push_back({months.third / 100.0L, lastMonth / 12.0L});
        } else {
            payments.push_back(
                {term.payment / 100.0L, static_cast<long double>(term.number) / termsPerYear});
        }
    }
    return payments;
}

}  // namespace offer
