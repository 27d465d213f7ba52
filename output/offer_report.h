// The loan offer's report ("Lånetilbud"), printed and copied as the instalment
// report is: its inputs, its key figures and its two tables, each table given
// as its two caption lines followed by its rows.
#pragma once

#include "output/report.h"

struct OfferReportParts {
    // One "label: value" line each, as offer::LabelValueLines writes them:
    // "Hovedstol:   2000000.00 kr.".
    LineList inputs;
    LineList keyFigures;  // as the window shows them
    LineList termTable;   // "Pr. termin": two caption lines, then a row per term
    LineList yearTable;   // "Pr. år": two caption lines, then a row per calendar year
};

Report BuildOfferReport(const OfferReportParts& parts);
