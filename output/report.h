// The report: the lines that go to the printer and to the clipboard, built
// from the calculator state, the heading and what the table view shows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/calculator.h"

LineList BuildReportLines(const Calculator& calc, const std::string& heading,
                          const LineList& tableView);

// Where the table view's lines stand in a report made by BuildReportLines:
// the two header captions at `captions` and `captions` + 1, the view's lines
// from `firstLine` up to (not including) `endLine`.
struct ReportTablePart {
    std::size_t captions = 0;
    std::size_t firstLine = 0;
    std::size_t endLine = 0;
};
// Empty when the report carries no table view.
std::optional<ReportTablePart> FindTablePart(const LineList& report);
