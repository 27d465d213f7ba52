// The report: the lines that go to the printer and to the clipboard, built
// from the calculator state, the heading and what the table view shows,
// together with where its tables stand in them and their fields.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/instalment/calculator.h"

// A table within the report's lines: the two caption lines at `captions` and
// `captions` + 1, its lines from `firstLine` up to (not including) `endLine`.
struct ReportTable {
    std::size_t captions = 0;
    std::size_t firstLine = 0;
    std::size_t endLine = 0;
    // The column headers, each joining the words of both caption lines that
    // stand over each other: "Ydelse nr.", "Ydelser i alt", "Rentetillæg i
    // alt", "Saldo".
    std::vector<std::string> headers;
    // The words of each of its lines, in order: a payment row of the
    // instalment table has four (number, total of payments, total interest,
    // balance), its opening line two (number 0 and the balance), a blank line none.
    std::vector<std::vector<std::string>> fields;
};

// A line of a label and its value, "Provenu:      1931220.00 kr.", as the
// loan offer lists its inputs and key figures.
struct ReportItem {
    std::size_t line = 0;
    std::string label;  // "Provenu"
    std::string value;  // "1931220.00 kr.", as the line shows it
};

struct Report {
    LineList lines;
    // In the order of the lines; the instalment report has one table, or none
    // when the table view shows nothing.
    std::vector<ReportTable> tables;
    // In the order of the lines; the instalment report has none. Initialised
    // here, so that a report may still be written as {lines, tables}.
    std::vector<ReportItem> items = {};
};

// Appends the two caption lines and the table's lines to the report, then two
// blank lines, and records where the table stands and its fields.
void AppendTable(Report& report, const std::string& caption1, const std::string& caption2,
                 const LineList& tableLines);

// Appends lines of the form "label: value", each recorded as an item: the
// label up to the first colon followed by a blank, the value after the blanks
// that follow it. A line without such a colon is appended as text.
void AppendItems(Report& report, const LineList& itemLines);

Report BuildReportLines(const Calculator& calc, const std::string& heading,
                        const LineList& tableView);
