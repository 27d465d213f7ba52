/*
 * Composes one-line Danish announcements of what the calculator has done: a solved field, a
 * failure, a table row, the table being shown or a new target. The functions keep no state and
 * only return text, and texts laid out in columns are first split into words so their padding
 * disappears.
 */
#include "engine/instalment/announcements.h"

#include <sstream>

#include "engine/instalment/fields.h"
#include "engine/numbers/text_util.h"

namespace {

const char* FieldCaption(std::int32_t field) {
    switch (field) {
    case FIELD_RATE: return "Rentefod pr. termin";
    case FIELD_COUNT: return "Antal ydelser";
    case FIELD_PAYMENT: return "Ydelsens størrelse";
    case FIELD_PRINCIPAL: return "Afbetalingsbeløb";
    default: return "";
    }
}

// The words of a text, blanks between them reduced to one.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    // Reading with >> skips any run of whitespace, so a text of blanks alone gives no words.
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

}  // namespace

std::string SolvedAnnouncement(std::int32_t field, const std::string& valueText,
                               const std::vector<std::string>& summaries) {
    std::string text = std::string(FieldCaption(field)) + ": " + WithoutLeadingSpaces(valueText);
    if (field == FIELD_RATE) text += " %";
    text += '.';
    for (const std::string& summary : summaries) {
        // An empty summary is skipped, as it would otherwise leave a lone full stop.
        if (IsFilled(summary)) text += ' ' + JoinWords(Words(summary)) + '.';
    }
    return text;
}

// The full stop is added here, so `problem` is expected without one.
std::string FailedAnnouncement(const std::string& problem) {
    if (problem.empty()) return "Beregningen mislykkedes.";
    return "Beregningen mislykkedes: " + problem + '.';
}

std::string RowAnnouncement(const std::string& row) {
    const std::vector<std::string> cells = Words(row);
    if (cells.empty()) return {};
    std::string text = "Ydelse nr. " + cells[0] + ':';
    // The running totals are named only when the row has at least four cells. "3 300.00 12.50
    // 712.50" becomes "Ydelse nr. 3: Ydelser i alt 300.00, Rentetillæg i alt 12.50, Saldo 712.50."
    if (cells.size() >= 4) {
        text += " Ydelser i alt " + cells[1] + ", Rentetillæg i alt " + cells[2] + ',';
    }
    // The balance is taken as the last cell, whatever the number of cells before it.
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
