/*
 * Lines two loans up by calendar year and draws the comparison's figures from the rows.
 * CompareYears walks both year lists and the new loan's terms once, carrying the debts and the
 * saving so far from year to year. Gains and PaidBackYear read those rows, which are consecutive
 * years, so a row's index is its distance from the first year. FirstWholeYearPayments needs one
 * loan's years alone.
 */
#include "engine/refinance/compared_years.h"

#include <algorithm>
#include <array>

#include "engine/offer/exact.h"

namespace refinance {

namespace {

// A loan's years read in order: the year asked for, or, when the loan has no
// term in it, an empty year with the debt as it stands.
class YearsInOrder {
public:
    // Keeps a reference, so `years` must outlive the reader; `debt` is shown until the loan's
    // first term.
    YearsInOrder(const std::vector<offer::Year>& years, Oere debt) : years_(years), debt_(debt) {}

    // Ask for the years in rising order and skip none the loan has: next_ moves only on an exact
    // match, so a skipped year would hold back every later one.
    offer::Year At(std::int32_t year) {
        if (next_ < years_.size() && years_[next_].year == year) {
            debt_ = years_[next_].balance;
            return years_[next_++];
        }
        offer::Year empty;
        empty.year = year;
        empty.balance = debt_;
        return empty;
    }

private:
    const std::vector<offer::Year>& years_;
    Oere debt_;
    std::size_t next_ = 0;
};

}  // namespace

std::vector<ComparedYear> CompareYears(const std::vector<offer::Year>& oldYears, Oere oldBalance,
                                       const offer::Offer& newOffer, Oere newPrincipal,
                                       Oere payout) {
    const std::vector<offer::Year>& newYears = newOffer.years;
    const std::int32_t first = std::min(oldYears.front().year, newYears.front().year);
    const std::int32_t last = std::max(oldYears.back().year, newYears.back().year);
    YearsInOrder oldInOrder(oldYears, oldBalance);
    YearsInOrder newInOrder(newYears, newPrincipal);
    std::vector<ComparedYear> years;
    years.reserve(static_cast<std::size_t>(last - first + 1));
    auto term = newOffer.terms.begin();
    Oere saved = 0;  // the ydelser efter skat saved so far
    for (std::int32_t year = first; year <= last; ++year) {
        ComparedYear row;
        row.year = year;
        row.oldLoan = oldInOrder.At(year);
        row.newLoan = newInOrder.At(year);
        // The iterator carries over between rows, so the terms must be in date order.
        for (; term != newOffer.terms.end() && term->date.year == year; ++term)
            row.newExtraPaid += term->extraAmount + term->extraBrokerage;
        saved += row.oldLoan.paymentAfterTax - row.newLoan.paymentAfterTax - row.newExtraPaid;
        // With debts of 100 and 110, 4 saved and 2 paid out, the gain is 100 - 110 + 4 + 2 = -4.
        row.gain = row.oldLoan.balance - row.newLoan.balance + saved + payout;
        years.push_back(row);
    }
    return years;
}

std::vector<GainAt> Gains(const std::vector<ComparedYear>& years, std::int32_t oldLastYear) {
    const auto end = static_cast<std::size_t>(oldLastYear - years.front().year);
    std::vector<GainAt> gains;
    for (const std::int32_t after : std::array{1, 5, 10}) {
        const auto index = static_cast<std::size_t>(after - 1);
        // The strict test keeps the old loan's last year from being listed twice. From 2025 to
        // 2030 `end` is 5: the entries are after 1 and 5 years, then the last after 6.
        if (index < end) gains.push_back({after, years[index].year, years[index].gain, false});
    }
    gains.push_back({static_cast<std::int32_t>(end + 1), oldLastYear, years[end].gain, true});
    return gains;
}

std::optional<std::int32_t> PaidBackYear(const std::vector<ComparedYear>& years,
                                         std::int32_t oldLastYear) {
    for (const ComparedYear& row : years) {
        if (row.year > oldLastYear) break;
        if (row.gain >= 0) return row.year;
    }
    return std::nullopt;
}

YearPayments FirstWholeYearPayments(const std::vector<offer::Year>& years,
                                    std::int32_t termsPerYear) {
    const auto whole = std::find_if(years.begin(), years.end(), [termsPerYear](const auto& y) {
        return y.terms == termsPerYear;
    });
    const offer::Year& year = whole != years.end() ? *whole : years.front();
    YearPayments payments;
    payments.year = year.year;
    // Divides by the terms the year holds, so a first year with 3 of 4 terms still gives the
    // ydelse of one term.
    payments.termBeforeTax = offer::RoundedQuotient(year.payment, year.terms);
    payments.termAfterTax = offer::RoundedQuotient(year.paymentAfterTax, year.terms);
    payments.monthBeforeTax = year.monthBeforeTax;
    payments.monthAfterTax = year.monthAfterTax;
    return payments;
}

}  // namespace refinance
