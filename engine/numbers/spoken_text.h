// Texts of any window as a screen reader is to say them: decimal commas, and
// the marks a Danish voice would misread left out or spelled out.
#pragma once

#include <string>
#include <vector>

// A program text as a Danish voice is to say it: a decimal comma in place of
// the point ("10000,02"), no colons ("Afbetalingsbeløb 10000,02", "ÅOP,
// Årlig ..."), no full stop right after a figure (a voice takes "86." for an
// ordinal), "nr." and "pr." as words, a figure's minus sign as the word (a
// voice drops the sign: "-0.01" as "minus 0,01"), a date in words
// ("01.04.2027" as "1. april 2027", "31/12" as "31. december"). Keeps every
// other character.
std::string SpokenText(const std::string& text);

// The figures of a box's text with a decimal comma in place of each decimal
// point ("10000,02"; "3..12" and the date "01.04.2027" unchanged): as long as
// the text, character by character, so that offsets into it agree with the
// shown text.
std::string SpokenFigures(const std::string& text);

// A line of a table whose columns are right-aligned under `headings` (its
// heading lines), as a voice is to say it: each value after its column's
// heading, "Nummer 41, Dato 1. januar 2037, Rente 20000,00, …". A heading
// split over two lines is read whole ("Skatte-" over "værdi": "Skatteværdi").
std::string SpokenTableLine(const std::vector<std::string>& headings, const std::string& line);
