/*
 * Blank tests, blank stripping and character counting that work on the raw bytes of a string.
 */
#include "engine/numbers/text_util.h"

bool IsFilled(const std::string& text) {
    // std::string compares as unsigned bytes, a proper prefix being the smaller.
    return text.compare(" ") > 0;
}

void StripLeadingSpaces(std::string& s) {
    const auto first = s.find_first_not_of(' ');
    // With no other character found, the whole text goes, so "   " becomes empty.
    s.erase(0, first == std::string::npos ? s.size() : first);
}

std::string WithoutLeadingSpaces(std::string s) {
    StripLeadingSpaces(s);
    return s;
}

std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const unsigned char c : text) {
        // "ÅOP" takes four bytes but counts as 3.
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}
