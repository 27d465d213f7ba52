// The report: the lines that go to the printer and to the clipboard, built
// from the calculator state, the heading and what the table view shows.
#pragma once

#include <string>

#include "engine/calculator.h"

LineList BuildReportLines(const Calculator& calc, const std::string& heading,
                          const LineList& tableView);
