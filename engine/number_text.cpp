/*
 * Turns long doubles and 32-bit integers into padded decimal text. RealToText chooses between
 * fixed and exponent notation. Both start from the eighteen digits of EighteenDigits and round a
 * second time on that digit string, through IncrementDigits. FormatAmount and ResultAmountText sit
 * on top and pick width and decimals from the size of the amount. No state is kept between calls.
 */
#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text_util.h"

namespace {

constexpr int kSignificant = 18;

// |x| to 18 significant digits, rounded to nearest: digits[0] is the leading
// digit and stands at 10^exponent. Zero gives eighteen zeros at 10^0.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// Later rounding sees these digits, not the binary value: 1.005L is stored slightly off but reads
// 1.00500000000000000 here, so two decimals give 1.01.
Digits EighteenDigits(long double x) {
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
bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

std::string PadLeft(std::string text, std::int32_t width) {
    if (static_cast<std::int32_t>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string FixedText(long double x, int decimals) {
    const Digits d = EighteenDigits(x);
    std::string intDigits;
    std::string fracDigits;
    if (d.exponent >= 0) {
        const int intCount = d.exponent + 1;
        intDigits = d.digits.substr(0, std::min(intCount, kSignificant));
        // Places past the eighteenth digit become zeros: 1e20 needs 21 integer digits and gets
        // three of them here.
        intDigits.resize(intCount, '0');
        if (intCount < kSignificant) fracDigits = d.digits.substr(intCount);
    } else {
        intDigits = "0";
        fracDigits = std::string(-d.exponent - 1, '0') + d.digits;
    }
    // Guarantees one digit beyond the written decimals, which the rounding test below reads.
    fracDigits.resize(std::max<std::size_t>(fracDigits.size(), decimals + 1), '0');

    // Halves round away from zero at the last written digit.
    std::string kept = intDigits + fracDigits.substr(0, decimals);
    // 9.996 with two decimals keeps 999, the next digit 6 turns it into 000 with a carry, and the
    // added 1 makes 1000, written 10.00.
    if (fracDigits[decimals] >= '5' && IncrementDigits(kept)) kept.insert(0, "1");

    std::string whole = kept.substr(0, kept.size() - decimals);
    const auto firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);

    std::string text = x < 0 ? "-" : "";
    text += whole;
    if (decimals > 0) text += "." + kept.substr(kept.size() - decimals);
    return text;
}

std::string ExponentText(long double x, int significant) {
    Digits d = EighteenDigits(x);
    std::string kept = d.digits.substr(0, significant);
    // The length test comes first because with all eighteen digits kept there is no next digit to
    // round by.
    if (significant < kSignificant && d.digits[significant] >= '5' && IncrementDigits(kept)) {
        kept.insert(0, "1");
        // After a carry 9.99 becomes 1.00 one power higher; dropping the last zero keeps the digit
        // count.
        kept.pop_back();
        ++d.exponent;
    }
    const int exponent = x == 0 ? 0 : d.exponent;
    std::string exponentDigits = std::to_string(std::abs(exponent));
    exponentDigits.insert(0, 4 - exponentDigits.size(), '0');
    return std::string(x < 0 ? "-" : " ") + kept[0] + "." + kept.substr(1) + "E" +
           (exponent < 0 ? "-" : "+") + exponentDigits;
}

}  // namespace

std::string RealToText(long double x, std::int32_t width, std::int32_t decimals) {
    // A negative width pads nothing, as a width of 0.
    width = std::clamp(width, 0, 255);
    if (std::isnan(x)) return PadLeft("Nan", width);
    if (std::isinf(x)) return PadLeft(x > 0 ? "+Inf" : "-Inf", width);
    if (decimals >= 0 && fabsl(x) < 1e36L) return PadLeft(FixedText(x, std::min(decimals, 216)), width);
    // Sign, point, E, exponent sign and four exponent digits take 8 characters, so width 18 leaves
    // 10 significant digits.
    return PadLeft(ExponentText(x, std::clamp(width - 8, 2, kSignificant)), width);
}

std::string IntToText(std::int32_t v, std::int32_t width) {
    return PadLeft(std::to_string(v), width);
}

std::string FormatAmount(long double x) {
    // The negated test also sends NaN down this branch, along with negative amounts.
    if (!(x >= 1e10L)) return RealToText(x, 18, 2);
    if (x < 1e13L) return RealToText(x, 18, 0);
    return RealToText(x, 18, -1);
}

std::string ResultAmountText(long double v) {
    return WithoutLeadingSpaces(v < 1e10L ? RealToText(v, 12, 2) : RealToText(v, 14, 0));
}
