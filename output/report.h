// The report: the lines that go to the printer and to the clipboard, built
// from the calculator state, the heading and what the table view shows,
// together with where the table stands in them and its fields.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/calculator.h"

// The table view within the report's lines: the two caption lines at
// `captions` and `captions` + 1, the view's lines from `firstLine` up to (not
// including) `endLine`.
struct ReportTable {
    std::size_t captions = 0;
    std::size_t firstLine = 0;
    std::size_t endLine = 0;
    // The column headers, each joining its words of both caption lines:
    // "Ydelse nr.", "Ydelser i alt", "Rentetillæg i alt", "Saldo".
    std::vector<std::string> headers;
    // The words of each line of the view, in order: a payment row has four
    // (number, total of payments, total interest, balance), the opening line
    // two (number 0 and the balance), a blank line none.
    std::vector<std::vector<std::string>> fields;
};

struct Report {
    LineList lines;
    std::optional<ReportTable> table;  // empty when the table view shows nothing
};

Report BuildReportLines(const Calculator& calc, const std::string& heading,
                        const LineList& tableView);
