#include "engine/numbers/spoken_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::array<std::string_view, 12> kMonths{"januar",    "februar", "marts",    "april",
                                                   "maj",       "juni",    "juli",     "august",
                                                   "september", "oktober", "november", "december"};

// The run of digits at `at`, at most `most` long: its length and value.
std::size_t DigitsAt(const std::string& text, std::size_t at, std::size_t most, int* value) {
    std::size_t n = 0;
    *value = 0;
    while (n < most && at + n < text.size() && IsDigit(text[at + n]))
        *value = *value * 10 + (text[at + n++] - '0');
    return n;
}

// A day and month, "01.04" or "31/12", at `at` and not inside a longer
// figure; `separator` between them. Sets the day and month and returns its
// length, or 0.
std::size_t DayMonthAt(const std::string& text, std::size_t at, char separator, int* day,
                       int* month) {
    if (at > 0 && (IsDigit(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == '/')) return 0;
    const std::size_t dayLength = DigitsAt(text, at, 2, day);
    if (dayLength == 0 || at + dayLength >= text.size() || text[at + dayLength] != separator)
        return 0;
    const std::size_t monthLength = DigitsAt(text, at + dayLength + 1, 2, month);
    if (monthLength == 0 || *day < 1 || *day > 31 || *month < 1 || *month > 12) return 0;
    return dayLength + 1 + monthLength;
}

// The end of a figure: nothing of it follows at `at`.
bool FigureEndsAt(const std::string& text, std::size_t at) {
    if (at >= text.size()) return true;
    if (IsDigit(text[at]) || text[at] == '/') return false;
    return !(text[at] == '.' && at + 1 < text.size() && IsDigit(text[at + 1]));
}

// The date "01.04.2027" at `at`: its length, or 0.
std::size_t DateAt(const std::string& text, std::size_t at, int* day, int* month, int* year) {
    const std::size_t dayMonth = DayMonthAt(text, at, '.', day, month);
    if (dayMonth == 0 || at + dayMonth >= text.size() || text[at + dayMonth] != '.') return 0;
    const std::size_t yearLength = DigitsAt(text, at + dayMonth + 1, 4, year);
    const std::size_t length = dayMonth + 1 + yearLength;
    return yearLength == 4 && FigureEndsAt(text, at + length) ? length : 0;
}

// "31/12" at `at`: its length, or 0.
std::size_t DayOfYearAt(const std::string& text, std::size_t at, int* day, int* month) {
    const std::size_t length = DayMonthAt(text, at, '/', day, month);
    return length > 0 && FigureEndsAt(text, at + length) ? length : 0;
}

// The characters of a UTF-8 text, each with the bytes it takes.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        while (i + length < text.size() &&
               (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::string Joined(const std::vector<std::string>& characters, std::size_t from, std::size_t to) {
    std::string joined;
    for (std::size_t i = from; i < to; ++i) joined += characters[i];
    return joined;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Dates in words: "1. april 2027", "31. december".
std::string DatesInWords(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        int day = 0, month = 0, year = 0;
        if (const std::size_t length = DateAt(text, i, &day, &month, &year)) {
            out += std::to_string(day) + ". " + std::string(kMonths[month - 1]) + " " +
                   std::to_string(year);
            i += length;
        } else if (const std::size_t length = DayOfYearAt(text, i, &day, &month)) {
            out += std::to_string(day) + ". " + std::string(kMonths[month - 1]);
            i += length;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// A figure starts at `at`, after any blanks: a digit or its sign.
bool FigureFollows(const std::string& text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at < text.size() && (IsDigit(text[at]) || text[at] == '-' || text[at] == '+');
}

// The "-" at `at` is the sign of the figure after it: "-23669.97", "(-5 %)",
// not a dash between words or figures ("Skatte-", "1-2").
bool IsMinusSign(const std::string& text, std::size_t at) {
    const bool signStart = at == 0 || text[at - 1] == ' ' || text[at - 1] == '(';
    return text[at] == '-' && signStart && at + 1 < text.size() && IsDigit(text[at + 1]);
}

// A word in lower case follows the blank at `at`: the figure before it is an
// ordinal, "1. og 2. måned".
bool OrdinalWordFollows(const std::string& text, std::size_t at) {
    if (at + 1 >= text.size()) return false;
    const std::string_view next = std::string_view(text).substr(at + 1);
    return (next[0] >= 'a' && next[0] <= 'z') || next.starts_with("\xC3\xA6") ||
           next.starts_with("\xC3\xB8") || next.starts_with("\xC3\xA5");  // æ, ø, å
}

// Abbreviations a Danish voice spells letter by letter.
std::string SpelledOut(const std::string& text) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kWords{{
        {"nr. ", "nummer "},
        {"Nr. ", "Nummer "},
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
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        int day = 0, month = 0, year = 0;
        if (const std::size_t length = DateAt(text, i, &day, &month, &year)) {
            i += length - 1;
        } else if (i > 0 && text[i] == '.' && IsDigit(text[i - 1]) && IsDigit(text[i + 1])) {
            spoken[i] = ',';
        }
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
        if (c == '.' && digitBefore && blankAfter && !OrdinalWordFollows(words, i + 1)) {
            if (!last) spoken += ',';  // a sentence that ends in a figure
        } else if (c == ':' && blankAfter) {
            if (!last && !FigureFollows(words, i + 1)) spoken += ',';
        } else if (IsMinusSign(words, i)) {
            spoken += "minus ";  // a Danish voice drops the sign itself
        } else {
            spoken += c;
        }
    }
    return DatesInWords(spoken);
}

std::string SpokenTableLine(const std::vector<std::string>& headings, const std::string& line) {
    // Columns count characters, not the bytes of their UTF-8.
    const std::vector<std::string> shown = Characters(line);
    std::vector<std::vector<std::string>> heads;
    for (const std::string& heading : headings) heads.push_back(Characters(heading));
    const auto blank = [&](std::size_t at) { return shown[at] == " "; };
    std::string spoken;
    std::size_t columnStart = 0;
    for (std::size_t at = 0; at < shown.size();) {
        if (blank(at)) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < shown.size() && !blank(end)) ++end;
        std::string heading;
        for (const std::vector<std::string>& head : heads) {
            const std::string part = Trimmed(
                Joined(head, std::min(columnStart, head.size()), std::min(end, head.size())));
            if (part.empty()) continue;
            if (!heading.empty() && heading.back() == '-') {
                heading.pop_back();
            } else if (!heading.empty()) {
                heading += ' ';
            }
            heading += part;
        }
        if (!spoken.empty()) spoken += ", ";
        if (!heading.empty()) spoken += heading + " ";
        spoken += Joined(shown, at, end);
        columnStart = end;
        at = end;
    }
    return SpokenText(spoken);
}
