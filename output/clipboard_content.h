// What the clipboard receives for a report: the plain text of its lines and an
// HTML form of the same report in which the schedule is a real table.
#pragma once

#include <string>

#include <QString>

#include "engine/calculator.h"
#include "output/report.h"

// A line holding one blank, then the report lines, joined with "\n".
std::string ClipboardText(const LineList& reportLines);

// The report as HTML: the lines before the schedule as preformatted text, the
// table view as a <table> with the columns payment number, total of payments,
// total interest and balance, its cells the fields of the report's table. The
// blank lines between groups of five payments and the two blank lines after
// the table are left out. Every text is escaped. Each number cell also carries
// its value in the forms LibreOffice and Excel read whatever their locale, so
// that a spreadsheet with a decimal comma takes "2000000.00" as a number.
QString ClipboardHtml(const Report& report);
