// The loan offer as the content of the payment chart: each term's ydelse split
// into rente, afdrag and bidrag, stacked from the bottom in that order, the
// restgæld after each term as a line, and each term's figures in words.
#pragma once

#include "engine/numbers/chart_series.h"
#include "engine/offer/offer.h"

ChartContent OfferChart(const offer::Offer& offer);
