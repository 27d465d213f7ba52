// The loan offer as the series of a chart of named parts: each term's payment
// split into rente, bidrag and afdrag, drawn stacked, and the restgæld after
// each term as a line. Plain C++, in kroner, ready for a chart that takes any
// number of named parts and a balance line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/offer/offer.h"

struct ChartPart {
    std::string name;                 // "Renter"
    std::vector<long double> values;  // one per term, in kroner
};

struct PartsChartSeries {
    std::vector<ChartPart> parts;      // stacked from the bottom, in this order
    std::string balanceName;           // "Restgæld"
    std::vector<long double> balance;  // after each term, in kroner
    std::vector<std::int32_t> terms;   // the term numbers, 1 .. n
};

// Rente, bidrag and afdrag of every term, and the restgæld after it.
PartsChartSeries OfferChartSeries(const offer::Offer& offer);
