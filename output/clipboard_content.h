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
// balance), its cells the fields of the report's table. Each run of item lines
// is a <table> of its own, a row per item with its label, value and unit
// (SplitValue); where there are several tables, their columns have the same
// widths, so that a spreadsheet lays them on one grid of columns. Blank lines
// within a table (between groups of five payments) and after the last table
// are left out. Every text is escaped. Each number and date cell also carries
// its value in the forms LibreOffice and Excel read whatever their locale, so
// that a spreadsheet with a decimal comma takes "2000000.00" as a number, and
// "01.01.2027" as a date.
QString ClipboardHtml(const Report& report);

// How an item's value goes into spreadsheet cells: a plain number with a
// point as decimal separator, alone or followed by a blank and a unit without
// digits ("2877274.00 kr.", "4.06 %", "5 % om året", "30 år", "98.5"), as the
// number and its unit; a date ("01.01.2027") as a date; anything else
// ("Realkreditlån", "ingen", "1825.00 kr. + 1.45 % af hovedstolen") as text.
struct ValueCells {
    enum class Kind { Number, Date, Text };
    Kind kind = Kind::Text;
    QString value;  // the number or the date as shown, or the whole text
    QString unit;   // "kr.", "% om året"; empty for a date or a text
};
ValueCells SplitValue(const QString& text);
