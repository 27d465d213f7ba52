// An omlægning as the content of the chart window: the old loan against the
// new, calendar year by calendar year, each year's ydelse efter skat of the
// two side by side and each loan's restgæld at the year's end as a line of
// its own, with the years on the axis and each year's figures in words.
#pragma once

#include "engine/numbers/chart_series.h"
#include "engine/refinance/refinance.h"

ChartContent RefinanceChart(const refinance::Refinance& refinance);
