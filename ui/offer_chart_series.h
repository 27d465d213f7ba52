// The loan offer as the series of a payment chart of named parts: each term's
// ydelse split into rente, afdrag and bidrag, stacked from the bottom in that
// order, and the restgæld after each term as a line, with the chart's texts.
// Plain C++, in kroner. The two structs are shaped field for field as the
// payment chart's own series of named parts, so the chart takes them as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/offer/offer.h"

struct OfferChartPart {
    std::string name;                  // in the legend
    std::vector<long double> amounts;  // term k's at [k - 1]
};

struct OfferChartSeries {
    long double opening = 0;            // the hovedstol, before the first term
    std::vector<long double> balances;  // restgæld after term k at [k - 1]
    std::vector<OfferChartPart> parts;  // "Renter", "Afdrag", "Bidrag"
    std::string balanceName = "Restgæld";
    std::string lastName = "Sidste ydelse";
    std::string paymentAxis = "Termin nr.";
    std::string balanceAxis = "Restgæld, kr";
    std::string partsAxis = "Ydelse, kr";
    // What the chart shows, in words.
    std::string description;

    std::int32_t Count() const { return static_cast<std::int32_t>(balances.size()); }
};

// Rente, afdrag and bidrag of every term, and the restgæld after it.
OfferChartSeries OfferChart(const offer::Offer& offer);
