// Texts of any window as a screen reader is to say them: decimal commas, and
// the marks a Danish voice would misread left out or spelled out.
#pragma once

#include <string>

// A program text as a Danish voice is to say it: a decimal comma in place of
// the point ("10000,02"), no colons ("Afbetalingsbeløb 10000,02", "ÅOP,
// Årlig ..."), no full stop right after a figure (a voice takes "86." for an
// ordinal), "nr." and "pr." as words. Keeps every other character.
std::string SpokenText(const std::string& text);

// The figures of a box's text with a decimal comma in place of each decimal
// point ("10000,02", "3..12" unchanged): as long as the text, character by
// character, so that offsets into it agree with the shown text.
std::string SpokenFigures(const std::string& text);
