// Small string helpers shared by the engine, the form and the report.
#pragma once

#include <cstddef>
#include <string>

// A text is filled when it compares greater than a single blank, byte by byte:
// the empty text and " " are not filled, every longer text is.
bool IsFilled(const std::string& text);
// Removes blanks (code 32 only) from the front of s.
void StripLeadingSpaces(std::string& s);
std::string WithoutLeadingSpaces(std::string s);
// Length in characters of a UTF-8 text: every byte but the continuation bytes.
std::size_t CharacterCount(const std::string& text);
