// What the clipboard receives for a report: the plain text of its lines and an
// HTML form of the same report in which its tables are real tables.
#pragma once

#include <string>

#include <QString>

#include "engine/instalment/calculator.h"
#include "output/report.h"

// A line holding one blank, then the report lines, joined with "\n".
std::string ClipboardText(const LineList& reportLines);

// The report as HTML: the lines before and between its tables as
// preformatted text, each table as a <table> with a column per header (the
// instalment table's: payment number, total of payments, total interest and
// balance), its cells the fields of the report's table. Blank lines within a
// table (between groups of five payments) and after the last table are left
// out. Every text is escaped. Each number cell also carries
// its value in the forms LibreOffice and Excel read whatever their locale, so
// that a spreadsheet with a decimal comma takes "2000000.00" as a number.
QString ClipboardHtml(const Report& report);
