#include "ui/offer_chart_series.h"

namespace {

long double Kroner(offer::Oere amount) { return static_cast<long double>(amount) / 100; }

}  // namespace

PartsChartSeries OfferChartSeries(const offer::Offer& offer) {
    PartsChartSeries series;
    series.parts = {{"Renter", {}}, {"Bidrag", {}}, {"Afdrag", {}}};
    series.balanceName = "Restgæld";
    for (const offer::Term& term : offer.terms) {
        series.parts[0].values.push_back(Kroner(term.interest));
        series.parts[1].values.push_back(Kroner(term.contribution));
        series.parts[2].values.push_back(Kroner(term.repayment));
        series.balance.push_back(Kroner(term.balance));
        series.terms.push_back(term.number);
    }
    return series;
}
