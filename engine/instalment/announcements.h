// What a screen reader is told after a calculation, a row lookup or a change of
// target: the result in words, without the blanks that line up the figures on
// screen. A Danish voice says them in their spoken form
// (engine/numbers/spoken_text.h).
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
