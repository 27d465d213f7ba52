// The number texts and the schedule table as first written: built from
// std::to_chars and many small strings. Slow, but plain enough to read as the
// definition of the texts, so the engine's faster texts are proven identical to
// these, and the benchmark of the table times them as "before".
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/instalment/calculator.h"
#include "engine/numbers/text_util.h"

namespace reference {

inline constexpr int kSignificant = 18;

// |x| to 18 significant digits, rounded to nearest: digits[0] is the leading
// digit and stands at 10^exponent. Zero gives eighteen zeros at 10^0.
struct Digits {
    std::string digits;
    int exponent = 0;
};

inline Digits EighteenDigits(long double x) {
    Digits d;
    if (x == 0) {
        d.digits.assign(kSignificant, '0');
        return d;
    }
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, fabsl(x), std::chars_format::scientific,
                                   kSignificant - 1);
    const std::string text(buf, res.ptr);  // d.ddddddddddddddddde+XX
    const auto e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stoi(text.substr(e + 1));
    return d;
}

// Adds one unit at the last digit of a string of decimal digits; returns true
// when the carry ran out of the front (the string is then all zeros).
inline bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

inline std::string PadLeft(std::string text, std::int32_t width) {
    if (static_cast<std::int32_t>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// The strings are appended piece by piece: GCC 12 at -O3 warns falsely of
// overlapping copies (-Wrestrict) in `"." + s` and in inserting at the front.
inline std::string FixedText(long double x, int decimals) {
    const Digits d = EighteenDigits(x);
    std::string intDigits;
    std::string fracDigits;
    if (d.exponent >= 0) {
        const int intCount = d.exponent + 1;
        intDigits = d.digits.substr(0, std::min(intCount, kSignificant));
        intDigits.resize(intCount, '0');
        if (intCount < kSignificant) fracDigits = d.digits.substr(intCount);
    } else {
        intDigits = "0";
        fracDigits = std::string(-d.exponent - 1, '0') + d.digits;
    }
    fracDigits.resize(std::max<std::size_t>(fracDigits.size(), decimals + 1), '0');

    // Halves round away from zero at the last written digit.
    std::string kept = intDigits + fracDigits.substr(0, decimals);
    if (fracDigits[decimals] >= '5' && IncrementDigits(kept)) kept = "1" + kept;

    std::string whole = kept.substr(0, kept.size() - decimals);
    const auto firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);

    const bool allZero = kept.find_first_not_of('0') == std::string::npos;
    std::string text = x < 0 && !allZero ? "-" : "";
    text += whole;
    if (decimals > 0) {
        text += '.';
        text += kept.substr(kept.size() - decimals);
    }
    return text;
}

inline std::string ExponentText(long double x, int significant) {
    Digits d = EighteenDigits(x);
    std::string kept = d.digits.substr(0, significant);
    if (significant < kSignificant && d.digits[significant] >= '5' && IncrementDigits(kept)) {
        kept = "1" + kept;
        kept.pop_back();
        ++d.exponent;
    }
    const int exponent = x == 0 ? 0 : d.exponent;
    std::string exponentDigits = std::to_string(std::abs(exponent));
    exponentDigits = std::string(4 - exponentDigits.size(), '0') + exponentDigits;
    std::string text(1, x < 0 ? '-' : ' ');
    text += kept[0];
    text += '.';
    text += kept.substr(1);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    text += exponentDigits;
    return text;
}

inline std::string RealToText(long double x, std::int32_t width, std::int32_t decimals) {
    width = std::clamp(width, 0, 255);
    if (std::isnan(x)) return PadLeft("Nan", width);
    if (std::isinf(x)) return PadLeft(x > 0 ? "+Inf" : "-Inf", width);
    if (decimals >= 0 && fabsl(x) < 1e36L)
        return PadLeft(FixedText(x, std::min(decimals, 216)), width);
    return PadLeft(ExponentText(x, std::clamp(width - 8, 2, kSignificant)), width);
}

inline std::string IntToText(std::int32_t v, std::int32_t width) {
    return PadLeft(std::to_string(v), width);
}

inline std::string FormatAmount(long double x) {
    if (!(x >= 1e10L)) return RealToText(x, 18, 2);
    if (x < 1e13L) return RealToText(x, 18, 0);
    return RealToText(x, 18, -1);
}

inline std::string Row(std::int32_t k, long double total, long double interest,
                       long double balance) {
    return IntToText(k, 6) + " " + FormatAmount(total) + " " + FormatAmount(interest) + " " +
           FormatAmount(balance);
}

// Calculator::BuildScheduleTable with the texts above.
inline void BuildScheduleTable(Calculator& calc) {
    const long double r = calc.Fields[FIELD_RATE].Value / 100;
    const std::int32_t n = calc.Fields[FIELD_COUNT].ToTerm;
    const long double c = calc.Fields[FIELD_PAYMENT].Value;
    const long double d = calc.Fields[FIELD_PRINCIPAL].Value;

    if (std::int64_t{n} / 5 + n + 9 >= 1210) {
        calc.ShowProblem("Forløbet er for langt til at der kan dannes en tabel");
        return;
    }

    calc.TableLines.clear();
    calc.TableLines.push_back(IntToText(0, 6) + std::string(39, ' ') + FormatAmount(d));

    double f = 0;
    std::string lastTotal;
    long double lastInterest = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        const long double l = calc.RemainingBalance(k, d, r, c);
        long double total;
        long double interest;
        long double balance;
        if (k == n) {
            f = static_cast<double>(fabsl(l) < 0.005L ? c : c + l);
            total = c * (k - 1) + f;
            interest = total - d;
            balance = 0;
        } else {
            total = c * k;
            interest = c * k - (d - l);
            balance = l;
        }
        lastTotal = FormatAmount(total);
        lastInterest = interest;
        calc.TableLines.push_back(Row(k, total, interest, balance));
        if (k < n && k % 5 == 0) calc.TableLines.push_back(" ");
        if (calc.TooLarge) break;
    }

    if (fabsl(f - c) >= 0.005L && fabsl(f) > 0.005L) {
        calc.TotalSummary = "Ydelser i alt:        " + WithoutLeadingSpaces(lastTotal);
        calc.LastPaymentSummary =
            "Sidste ydelse:        " + WithoutLeadingSpaces(RealToText(f, 12, 2));
        calc.InterestSummary =
            "Rentetillæg i alt:    " + WithoutLeadingSpaces(RealToText(lastInterest, 12, 2));
    }

    if (calc.TooLarge) calc.ShowProblem("Tallene blev for store");
    calc.TooLarge = false;
}

}  // namespace reference
