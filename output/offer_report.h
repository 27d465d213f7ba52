// The reports of the windows of key figures, printed and copied as the
// instalment report is: the loan offer's ("Lånetilbud") and the omlægning's,
// each its inputs, its key figures and its tables, each table given as its two
// caption lines followed by its rows.
#pragma once

#include <string>
#include <vector>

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

// A table of such a report under its title.
struct TitledTable {
    std::string title;  // " Pr. år"
    LineList lines;     // two caption lines, then its rows
};

// The report of a window of key figures (the loan offer, the omlægning): its
// title, its inputs, its key figures and its tables, as BuildOfferReport lays
// them out.
Report BuildFiguresReport(const std::string& title, const LineList& inputs,
                          const LineList& keyFigures, const std::vector<TitledTable>& tables);
