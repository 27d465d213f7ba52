/*
 * Reads the text of an amount box in two steps: CostTextAsTyped trims it and turns commas into
 * points, then ReadCostText sets a leading minus aside and lets only digits and points through to
 * ParseReal.
 */
#include "engine/instalment/cost_text.h"

#include "engine/numbers/readers.h"

namespace {

constexpr char kNoBreakSpace[] = "\xC2\xA0";

// Needs i below the text's size. A no-break space is recognised at its first byte, not at its
// second.
bool IsBlankAt(const std::string& text, std::size_t i) {
    const char c = text[i];
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' ||
           text.compare(i, 2, kNoBreakSpace) == 0;
}

std::size_t BlankLengthAt(const std::string& text, std::size_t i) {
    return text.compare(i, 2, kNoBreakSpace) == 0 ? 2 : 1;
}

bool DigitsAndPoints(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.')) return false;
    }
    return true;
}

}  // namespace

std::string CostTextAsTyped(const std::string& text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlankAt(text, first)) first += BlankLengthAt(text, first);
    // For a text of blanks alone, first already equals the size, so nothing more is cut and the
    // result is empty.
    std::size_t end = text.size();
    // A no-break space ends in its second byte; a single blank in its only one.
    for (;;) {
        if (end >= first + 2 && text.compare(end - 2, 2, kNoBreakSpace) == 0) {
            end -= 2;
        } else if (end > first && IsBlankAt(text, end - 1)) {
            --end;
        } else {
            break;
        }
    }
    std::string typed = text.substr(first, end - first);
    for (char& c : typed) {
        if (c == ',') c = '.';
    }
    return typed;
}

CostTextReading ReadCostText(const std::string& text) {
    const std::string typed = CostTextAsTyped(text);
    const bool minus = !typed.empty() && typed.front() == '-';
    const std::string digits = minus ? typed.substr(1) : typed;
    // Also refuses an empty text, a lone minus, a second sign and blanks after the minus.
    if (!DigitsAndPoints(digits)) return {};
    const RealReading reading = ParseReal(digits);
    if (reading.errorPos != 0) return {};
    if (!minus) return {CostTextReading::Kind::Amount, reading.value};
    // "-12,5" arrives as "-12.5" and gives Negative with -12.5.
    if (reading.value > 0) return {CostTextReading::Kind::Negative, -reading.value};
    return {};
}
