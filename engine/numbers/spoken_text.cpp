#include "engine/numbers/spoken_text.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A figure starts at `at`, after any blanks: a digit or its sign.
bool FigureFollows(const std::string& text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at < text.size() && (IsDigit(text[at]) || text[at] == '-' || text[at] == '+');
}

// Abbreviations a Danish voice spells letter by letter.
std::string SpelledOut(const std::string& text) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kWords{{
        {"nr. ", "nummer "},
        {"pr. ", "per "},
    }};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const bool wordStart = i == 0 || text[i - 1] == ' ';
        bool replaced = false;
        for (const auto& [abbreviation, word] : kWords) {
            if (wordStart &&
                std::string_view(text).substr(i, abbreviation.size()) == abbreviation) {
                out += word;
                i += abbreviation.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

}  // namespace

std::string SpokenFigures(const std::string& text) {
    std::string spoken = text;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '.' && IsDigit(text[i - 1]) && IsDigit(text[i + 1])) spoken[i] = ',';
    }
    return spoken;
}

std::string SpokenText(const std::string& text) {
    const std::string words = SpokenFigures(SpelledOut(text));
    std::string spoken;
    spoken.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const char c = words[i];
        const bool last = i + 1 == words.size();
        const bool blankAfter = last || words[i + 1] == ' ';
        const bool digitBefore = i > 0 && IsDigit(words[i - 1]);
        if (c == '.' && digitBefore && blankAfter) {
            if (!last) spoken += ',';  // a sentence that ends in a figure
        } else if (c == ':' && blankAfter) {
            if (!last && !FigureFollows(words, i + 1)) spoken += ',';
        } else {
            spoken += c;
        }
    }
    return spoken;
}
