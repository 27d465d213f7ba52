#include "engine/text_util.h"

bool IsFilled(const std::string& text) {
    // std::string compares as unsigned bytes, a proper prefix being the smaller.
    return text.compare(" ") > 0;
}

void StripLeadingSpaces(std::string& s) {
    const auto first = s.find_first_not_of(' ');
    s.erase(0, first == std::string::npos ? s.size() : first);
}

std::string WithoutLeadingSpaces(std::string s) {
    StripLeadingSpaces(s);
    return s;
}
