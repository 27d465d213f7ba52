/*
 * Composes Danish sentences that tell the result of a calculation, a table row or a change of
 * field, and rewrites such text for a voice to read. The functions that announce something put
 * plain text together from captions, figures and cells, with a point as the decimal sign.
 * SpokenText is a separate last step over a finished text: abbreviations are spelled out first,
 * then decimal points become commas, then stops and colons beside figures are softened. Nothing is
 * kept between calls.
 */
#include "engine/announcements.h"

#include <array>
#include <sstream>
#include <string_view>

#include "engine/fields.h"
#include "engine/text_util.h"

namespace {

const char* FieldCaption(std::int32_t field) {
    switch (field) {
    case FIELD_RATE: return "Rentefod pr. termin";
    case FIELD_COUNT: return "Antal ydelser";
    case FIELD_PAYMENT: return "Ydelsens størrelse";
    case FIELD_PRINCIPAL: return "Afbetalingsbeløb";
    // An unknown field gives an empty caption instead of null, since the callers build a
    // std::string from it.
    default: return "";
    }
}

// The words of a text, blanks between them reduced to one.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string JoinWords(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty()) joined += ' ';
        joined += word;
    }
    return joined;
}

// A plain range test also holds for the bytes of letters such as æ, where std::isdigit would need
// a cast from a negative char.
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
        // Tested on the source text, so after one replacement the blank just skipped makes the
        // next abbreviation a word start too.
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

std::string SolvedAnnouncement(std::int32_t field, const std::string& valueText,
                               const std::vector<std::string>& summaries) {
    std::string text = std::string(FieldCaption(field)) + ": " + WithoutLeadingSpaces(valueText);
    if (field == FIELD_RATE) text += " %";
    text += '.';
    for (const std::string& summary : summaries) {
        // Padding that lines up columns shrinks to single blanks here.
        if (IsFilled(summary)) text += ' ' + JoinWords(Words(summary)) + '.';
    }
    return text;
}

std::string FailedAnnouncement(const std::string& problem) {
    if (problem.empty()) return "Beregningen mislykkedes.";
    return "Beregningen mislykkedes: " + problem + '.';
}

std::string RowAnnouncement(const std::string& row) {
    const std::vector<std::string> cells = Words(row);
    if (cells.empty()) return {};
    std::string text = "Ydelse nr. " + cells[0] + ':';
    // The balance is taken from the last cell: "12 1200.00 150.00 950.00" gives both totals and
    // "Saldo 950.00", while a row of two or three cells gives the balance alone.
    if (cells.size() >= 4) {
        text += " Ydelser i alt " + cells[1] + ", Rentetillæg i alt " + cells[2] + ',';
    }
    if (cells.size() >= 2) text += " Saldo " + cells.back();
    return text + '.';
}

std::string TableShownAnnouncement(std::int32_t lines) {
    return "Tabellen over forløbet vises, " + std::to_string(lines) +
           (lines == 1 ? " linje" : " linjer") + ". F6 går til tabellen og tilbage.";
}

std::string TargetAnnouncement(std::int32_t field) {
    return std::string("Beregner nu ") + FieldCaption(field);
}

std::string SpokenFigures(const std::string& text) {
    std::string spoken = text;
    // The bounds leave a neighbour on both sides of i; writing i + 1 < size avoids the unsigned
    // wrap of size - 1 on an empty text.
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
        // "Saldo 950,00." loses its final stop, and within a text the stop becomes a comma.
        if (c == '.' && digitBefore && blankAfter) {
            if (!last) spoken += ',';  // a sentence that ends in a figure
        } else if (c == ':' && blankAfter) {
            // "Antal ydelser: 12" drops the colon, "nummer 12: Ydelser" gets a comma, and "12:30"
            // keeps it.
            if (!last && !FigureFollows(words, i + 1)) spoken += ',';
        } else {
            spoken += c;
        }
    }
    return spoken;
}
