// A comparison as text for a monospaced view, in the program's number texts
// (a point as decimal separator, no digit grouping, halves away from zero):
// one column per offer headed by its name, a block of rows per scenario, the
// best figure of each ranked row marked with kBestMark right after it, and
// notes on how the figures are counted.
#pragma once

#include <string>
#include <vector>

#include "engine/compare/compare.h"

namespace compare {

inline constexpr char kBestMark = '*';

// "Fast rente", "F-kort", "F1", "F3" or "F5".
std::string RateResetText(RateReset reset);

// "Uændret rente"; "Rentestigning: +2 procentpoint fra første
// rentetilpasning"; "Rentefald: -1 procentpoint fra første rentetilpasning,
// ikke under 0 %". A step shows the decimals it was given.
std::string ScenarioHeading(Scenario scenario, const Comparison& comparison);

// The row's label, with the horizon's years where it counts them:
// "Ydelser efter skat 2027-2031", "Restgæld 31.12.2031".
std::string RowLabel(Row row, const Comparison& comparison);

// The figure of one offer in one row, without its mark: an amount "1931220.00",
// a percentage "5.31 %" (or "over 10000000000 %").
std::string FigureText(const OfferResult& result, Scenario scenario, Row row);

// The rows each scenario shows: every row but RiseAnnualCost, which only
// "Rentestigning" shows, and ExtraPaid, shown only with ekstraordinære afdrag.
std::vector<Row> ShownRows(Scenario scenario, const Comparison& comparison);

// The whole comparison: a title with the horizon; the names as headings,
// each offer's rentetilpasning, rente and first reset; a block per scenario
// (its heading, the rente from the first reset for a changed rate, then its
// rows); and the notes. Every line of figures is as wide as the names' line
// (the last column's mark or blank included), and the scenarios' headings and
// the notes are wrapped at their blanks to that width.
std::vector<std::string> ComparisonLines(const Comparison& comparison);

}  // namespace compare
