#include "engine/offer/offer_reader.h"

#include "engine/numbers/readers.h"
#include "engine/offer/dates.h"

namespace offer {

namespace {

// The text without blanks, no-break spaces included, and with a comma as a point.
std::string Cleaned(const std::string& text) {
    std::string cleaned;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        if (text.compare(i, 2, "\xC2\xA0") == 0) {
            ++i;
            continue;
        }
        cleaned += text[i] == ',' ? '.' : text[i];
    }
    return cleaned;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

}  // namespace

std::optional<long double> ReadOfferNumber(const std::string& text, std::int32_t decimals) {
    const std::string cleaned = Cleaned(text);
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
    const Date date{*year, *month, *day};
    if (!IsRealDate(date)) return std::nullopt;
    return date;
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
    if (!date) return refuse(ExtraPart::Date, "dato: skriv en dato som 01.04.2027.");
    payment.date = *date;
    const std::optional<long double> amount = ReadOfferNumber(texts.amount, kAmountDecimals);
    if (!amount) {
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
