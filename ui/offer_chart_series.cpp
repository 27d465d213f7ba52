/*
 * Turns a computed offer into the chart's series, its description and a function giving one term's
 * figures. A single pass over the terms fills the series in step and adds up the totals that the
 * description quotes.
 */
#include "ui/offer_chart_series.h"

#include <memory>
#include <vector>

#include "engine/offer/offer_texts.h"

namespace {

// Converts before dividing, so the øre survive as decimals: 12345 becomes 123.45.
long double Kroner(offer::Oere amount) { return static_cast<long double>(amount) / 100; }

std::string KronerText(offer::Oere amount) { return offer::OereText(amount) + " kr."; }

}  // namespace

ChartContent OfferChart(const offer::Offer& offer) {
    ChartSeries chart;
    chart.balanceName = "Restgæld";
    chart.paymentAxis = "Termin nr.";
    chart.balanceAxis = "Restgæld, kr";
    // The loop below fills these parts by index, so their order must match it.
    chart.parts = {{"Renter", {}}, {"Afdrag", {}}, {"Bidrag", {}}};
    offer::Oere interest = 0;
    offer::Oere contribution = 0;
    for (const offer::Term& term : offer.terms) {
        chart.parts[0].amounts.push_back(Kroner(term.interest));
        chart.parts[1].amounts.push_back(Kroner(term.repayment));
        chart.parts[2].amounts.push_back(Kroner(term.contribution));
        chart.balances.push_back(Kroner(term.balance));
        interest += term.interest;
        contribution += term.contribution;
    }
    // The function returned can outlive `offer`, so it holds its own list of terms, shared between
    // copies of the function.
    auto terms = std::make_shared<const std::vector<offer::Term>>(offer.terms);
    // Terms count from 1: term 1 reads element 0. The number must lie between 1 and the number of
    // terms.
    const auto figures = [terms](std::int32_t term) {
        return offer::TermFigures((*terms)[static_cast<std::size_t>(term - 1)]);
    };
    // Must come before front() and back(), which need at least one term.
    if (offer.terms.empty()) return {chart, figures};
    const offer::Term& first = offer.terms.front();
    // Works back to the debt before the first term: 98000 kr. left after repayments of 1500 and
    // 500 gives 100000.
    const offer::Oere opening = first.balance + first.repayment + first.extraRepayment;
    chart.opening = Kroner(opening);
    const std::string count = std::to_string(offer.terms.size());
    chart.description = "Restgælden går fra " + KronerText(opening) + " til " +
                        KronerText(offer.terms.back().balance) + " over " + count +
                        " terminer. Renter i alt: " + KronerText(interest) +
                        ". Bidrag i alt: " + KronerText(contribution) +
                        ". Hver ydelse er vist delt i renter, afdrag og bidrag.";
    return {chart, figures};
}
