// What a screen reader is told after a calculation, a row lookup or a change of
// target: the result in words, without the blanks that line up the figures on
// screen, and the form in which a Danish voice says it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// "Afbetalingsbeløb: 10000.02. ÅOP: Årlig Omkostning i Procent: 12.68 %. ..."
// The computed field k (1..4) with its text, then each filled summary line.
std::string SolvedAnnouncement(std::int32_t field, const std::string& valueText,
                               const std::vector<std::string>& summaries);
// "Beregningen mislykkedes: Tallene blev for store."
std::string FailedAnnouncement(const std::string& problem);
// A row of the table in words: "Ydelse nr. 3: Ydelser i alt 2665.47,
// Rentetillæg i alt 95.10, Saldo 7500.00." The opening row has only its balance.
std::string RowAnnouncement(const std::string& row);
// "Tabellen over forløbet vises, 14 linjer. F6 går til tabellen og tilbage."
std::string TableShownAnnouncement(std::int32_t lines);
// "Beregner nu Afbetalingsbeløb": the field k (1..4) is the one computed now.
std::string TargetAnnouncement(std::int32_t field);

// A program text as a Danish voice is to say it: a decimal comma in place of
// the point ("10000,02"), no colons ("Afbetalingsbeløb 10000,02", "ÅOP,
// Årlig ..."), no full stop right after a figure (a voice takes "86." for an
// ordinal), "nr." and "pr." as words. Keeps every other character.
std::string SpokenText(const std::string& text);

// The figures of a box's text with a decimal comma in place of each decimal
// point ("10000,02", "3..12" unchanged): as long as the text, character by
// character, so that offsets into it agree with the shown text.
std::string SpokenFigures(const std::string& text);
