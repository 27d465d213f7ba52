#include "engine/offer/offer_reader.h"

#include <algorithm>
#include <string_view>

#include "engine/numbers/readers.h"
#include "engine/offer/dates.h"

namespace offer {

namespace {

// The text without blanks, no-break spaces included.
std::string WithoutBlanks(const std::string& text) {
    std::string bare;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        if (text.compare(i, 2, "\xC2\xA0") == 0) {
            ++i;
            continue;
        }
        bare += text[i];
    }
    return bare;
}

// The text without blanks and with a comma as a point.
std::string Cleaned(const std::string& text) {
    std::string cleaned = WithoutBlanks(text);
    std::replace(cleaned.begin(), cleaned.end(), ',', '.');
    return cleaned;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An amount as a Danish offer prints it, "3.000.000" or "3.000.000,00 kr.":
// points that group thousands in threes, an optional decimal comma and an
// optional "kr." or "kr". Only a text that means nothing else counts: two
// points or more, or a point and a comma ("2.500" alone is 2.5, as typed).
// The amount with a decimal point and no grouping, or nothing.
std::optional<std::string> UngroupedDanishAmount(const std::string& text) {
    std::string bare = WithoutBlanks(text);
    for (const char* unit : {"kr.", "kr"}) {
        const std::string_view suffix(unit);
        if (bare.size() > suffix.size() && bare.ends_with(suffix)) {
            bare.resize(bare.size() - suffix.size());
            break;
        }
    }
    const std::size_t comma = bare.find(',');
    const std::string whole = bare.substr(0, comma);
    std::string amount;
    std::size_t points = 0;
    std::size_t groupLength = 0;
    for (const char c : whole) {
        if (c == '.') {
            if (amount.empty() || (points > 0 && groupLength != 3) ||
                (points == 0 && groupLength > 3))
                return std::nullopt;
            ++points;
            groupLength = 0;
        } else if (IsDigit(c)) {
            amount += c;
            ++groupLength;
        } else {
            return std::nullopt;
        }
    }
    if (points == 0 || groupLength != 3) return std::nullopt;
    if (comma == std::string::npos) return points >= 2 ? std::optional(amount) : std::nullopt;
    const std::string decimals = bare.substr(comma + 1);
    if (decimals.empty() || !std::all_of(decimals.begin(), decimals.end(), IsDigit))
        return std::nullopt;
    return amount + "." + decimals;
}

// A whole number of 1 to `most` digits at `pos`, which moves past it.
std::optional<std::int32_t> ReadDigits(const std::string& text, std::size_t& pos,
                                       std::size_t most) {
    std::int32_t value = 0;
    std::size_t count = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++count) {
        if (count == most) return std::nullopt;
        value = value * 10 + (text[pos] - '0');
    }
    if (count == 0) return std::nullopt;
    return value;
}

// Day, month and four-digit year as a date is typed, real or not.
std::optional<Date> ReadDateShape(const std::string& text) {
    const std::string cleaned = Cleaned(text);
    std::size_t pos = 0;
    const auto day = ReadDigits(cleaned, pos, 2);
    if (!day || pos >= cleaned.size()) return std::nullopt;
    const char separator = cleaned[pos];
    if (separator != '.' && separator != '-' && separator != '/') return std::nullopt;
    ++pos;
    const auto month = ReadDigits(cleaned, pos, 2);
    if (!month || pos >= cleaned.size() || cleaned[pos] != separator) return std::nullopt;
    ++pos;
    const std::size_t yearStart = pos;
    const auto year = ReadDigits(cleaned, pos, 4);
    if (!year || pos - yearStart != 4 || pos != cleaned.size()) return std::nullopt;
    return Date{*year, *month, *day};
}

}  // namespace

std::optional<long double> ReadOfferNumber(const std::string& text, std::int32_t decimals) {
    const std::string cleaned = UngroupedDanishAmount(text).value_or(Cleaned(text));
    bool digitSeen = false;
    std::int32_t pointAt = -1;
    for (std::size_t i = 0; i < cleaned.size(); ++i) {
        if (IsDigit(cleaned[i])) {
            digitSeen = true;
        } else if (cleaned[i] == '.' && pointAt < 0) {
            pointAt = static_cast<std::int32_t>(i);
        } else {
            return std::nullopt;
        }
    }
    if (!digitSeen) return std::nullopt;
    if (pointAt >= 0 && static_cast<std::int32_t>(cleaned.size()) - pointAt - 1 > decimals)
        return std::nullopt;
    const RealReading reading = ParseReal(cleaned);
    if (reading.errorPos != 0) return std::nullopt;
    return reading.value;
}

std::optional<Date> ReadOfferDate(const std::string& text) {
    const std::optional<Date> date = ReadDateShape(text);
    if (!date || !IsRealDate(*date)) return std::nullopt;
    return date;
}

bool IsNoSuchDay(const std::string& text) {
    const std::optional<Date> date = ReadDateShape(text);
    return date && date->day >= 1 && date->day <= 31 && !IsRealDate(*date) &&
           IsRealDate({date->year, date->month, 1});
}

std::optional<ExtraMode> ReadExtraMode(const std::string& text) {
    // Lower case, Ø and the ASCII letters, and one blank between words.
    std::string words;
    bool blank = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ' ' || c == '\t') {
            blank = !words.empty();
            continue;
        }
        if (blank) words += ' ';
        blank = false;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '\xC3' && i + 1 < text.size() && text[i + 1] == '\x98') {
            words += "\xC3\xB8";
            ++i;
            continue;
        }
        words += c;
    }
    if (words == "kortere løbetid" || words == "kortere") return ExtraMode::ShorterTerm;
    if (words == "lavere ydelse" || words == "lavere") return ExtraMode::LowerPayment;
    return std::nullopt;
}

ExtraPaymentReading ReadExtraPayment(const ExtraPaymentTexts& texts) {
    ExtraPaymentReading reading;
    auto refuse = [&reading](ExtraPart part, std::string message) {
        reading.unreadable = part;
        reading.message = "Ekstraordinært afdrag, " + std::move(message);
        return reading;
    };
    ExtraPayment payment;
    const std::optional<Date> date = ReadOfferDate(texts.date);
    if (!date) {
        const std::string typed = WithoutBlanks(texts.date);
        if (typed.empty()) return refuse(ExtraPart::Date, "dato skal udfyldes.");
        if (IsNoSuchDay(typed)) return refuse(ExtraPart::Date, "dato: " + typed + " findes ikke.");
        return refuse(ExtraPart::Date, "dato: skriv en dato som 01.04.2027.");
    }
    payment.date = *date;
    const std::optional<long double> amount = ReadOfferNumber(texts.amount, kAmountDecimals);
    if (!amount) {
        if (Cleaned(texts.amount).empty()) return refuse(ExtraPart::Amount, "beløb skal udfyldes.");
        return refuse(ExtraPart::Amount, "beløb: skriv et tal uden fortegn med højst 2 decimaler.");
    }
    payment.amount = *amount;
    if (Cleaned(texts.kurs).empty()) {
        payment.kurs = 100;
    } else if (const std::optional<long double> kurs = ReadOfferNumber(texts.kurs, kRateDecimals)) {
        payment.kurs = *kurs;
    } else {
        return refuse(ExtraPart::Kurs, "kurs: skriv et tal uden fortegn med højst 6 decimaler.");
    }
    const std::optional<ExtraMode> mode = ReadExtraMode(texts.mode);
    if (!mode) {
        return refuse(ExtraPart::Mode,
                      "virkning: vælg \"Kortere løbetid\" eller \"Lavere ydelse\".");
    }
    payment.mode = *mode;
    reading.payment = payment;
    return reading;
}

}  // namespace offer
