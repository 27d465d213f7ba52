#include "engine/numbers/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "engine/numbers/text_util.h"

namespace {

constexpr int kSignificant = 18;
// The longest text before padding: a sign, 37 integer digits, a point and
// 216 decimals.
constexpr int kLongestText = 256;

using Wide = unsigned __int128;

// 10^0 .. 10^19, the powers of ten that fit 64 bits.
constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();
constexpr std::uint64_t kLowestDigits = kPowersOfTen[kSignificant - 1];
constexpr std::uint64_t kPastDigits = kPowersOfTen[kSignificant];

// 5^0 .. 5^27, the powers of five that fit 64 bits.
constexpr int kLargestPowerOfFive = 27;
constexpr auto kPowersOfFive = [] {
    std::array<std::uint64_t, kLargestPowerOfFive + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
    return powers;
}();

// |x| to 18 significant digits, rounded to nearest with ties to even: the
// digits as one whole number (10^17 <= digits < 10^18, or 0 for zero) whose
// leading digit stands at 10^exponent.
struct Digits {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// The general way, for the values the integers below do not reach: the
// standard library's exact decimal conversion.
Digits DigitsByConversion(long double x) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, fabsl(x), std::chars_format::scientific,
                                   kSignificant - 1);
    Digits d;  // buf holds d.ddddddddddddddddde+XX
    d.digits = static_cast<std::uint64_t>(buf[0] - '0');
    for (int i = 2; i <= kSignificant; ++i) d.digits = d.digits * 10 + (buf[i] - '0');
    const char* exponent = buf + kSignificant + 2;
    if (*exponent == '+') ++exponent;
    std::from_chars(exponent, res.ptr, d.exponent);
    return d;
}

// Where the part cut off by rounding stands against one half of the last unit.
enum class Rest { BelowHalf, Half, AboveHalf };

Rest CompareWithHalf(Wide rest, Wide unit) {
    const Wide twice = rest * 2;
    return twice < unit ? Rest::BelowHalf : twice == unit ? Rest::Half : Rest::AboveHalf;
}

struct Scaled {
    std::uint64_t whole = 0;
    Rest rest = Rest::BelowHalf;
};

// mantissa * 2^binaryExponent * 10^decimalExponent, split into its whole part
// and the rest, exactly; false when that needs more than 128 bits or the whole
// part more than 64.
bool ScaleExactly(std::uint64_t mantissa, int binaryExponent, int decimalExponent, Scaled& out) {
    if (std::abs(decimalExponent) > kLargestPowerOfFive) return false;
    const int shift = binaryExponent + decimalExponent;  // the power of two left over
    Wide whole;
    if (decimalExponent >= 0) {
        const Wide product = Wide{mantissa} * kPowersOfFive[decimalExponent];
        if (shift >= 0) {
            if (shift >= 64 || (product >> (64 - shift)) != 0) return false;
            out = {static_cast<std::uint64_t>(product << shift), Rest::BelowHalf};
            return true;
        }
        if (-shift >= 128) return false;
        const Wide unit = Wide{1} << -shift;
        whole = product >> -shift;
        out.rest = CompareWithHalf(product & (unit - 1), unit);
    } else {
        Wide numerator = mantissa;
        Wide divisor = kPowersOfFive[-decimalExponent];
        if (shift >= 0) {
            if (shift >= 64) return false;
            numerator <<= shift;
        } else {
            if (-shift > 61) return false;  // keeps twice the rest within 128 bits
            divisor <<= -shift;
        }
        whole = numerator / divisor;
        out.rest = CompareWithHalf(numerator % divisor, divisor);
    }
    if ((whole >> 64) != 0) return false;
    out.whole = static_cast<std::uint64_t>(whole);
    return true;
}

Digits EighteenDigits(long double x) {
    if (x == 0) return {};
    static_assert(std::numeric_limits<long double>::digits == 64 &&
                      std::numeric_limits<long double>::max_exponent == 16384,
                  "long double is expected as the 80-bit extended format");
    // The 80-bit format: a 64-bit mantissa with its leading bit, then the sign
    // and a 15-bit exponent biased by 16383.
    std::uint64_t mantissa;
    std::uint16_t signAndExponent;
    std::memcpy(&mantissa, &x, sizeof mantissa);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + sizeof mantissa,
                sizeof signAndExponent);
    const int biased = signAndExponent & 0x7fff;
    // Subnormal or malformed values take the general way.
    if (biased == 0 || (mantissa >> 63) == 0) return DigitsByConversion(x);
    const int binaryExponent = biased - 16383 - 63;  // |x| = mantissa * 2^binaryExponent

    // |x| >= 2^(binaryExponent + 63): floor of that times log10(2) is the
    // decimal exponent or one less (78913 / 2^18 is log10(2) to within 8e-7).
    // Should it ever miss, the digits come out of range and the general way
    // takes over.
    Digits d;
    d.exponent = ((binaryExponent + 63) * 78913) >> 18;
    Scaled scaled;
    if (!ScaleExactly(mantissa, binaryExponent, kSignificant - 1 - d.exponent, scaled))
        return DigitsByConversion(x);
    if (scaled.whole >= kPastDigits) {
        ++d.exponent;
        if (!ScaleExactly(mantissa, binaryExponent, kSignificant - 1 - d.exponent, scaled))
            return DigitsByConversion(x);
    }
    if (scaled.whole < kLowestDigits || scaled.whole >= kPastDigits) return DigitsByConversion(x);

    d.digits = scaled.whole;
    if (scaled.rest == Rest::AboveHalf || (scaled.rest == Rest::Half && d.digits % 2 == 1))
        ++d.digits;
    if (d.digits == kPastDigits) {
        d.digits = kLowestDigits;
        ++d.exponent;
    }
    return d;
}

// value / 10^places, halves rounded up.
std::uint64_t RoundHalfUp(std::uint64_t value, int places) {
    const std::uint64_t unit = kPowersOfTen[places];
    const std::uint64_t kept = value / unit;
    return value % unit * 2 >= unit ? kept + 1 : kept;
}

char* WriteZeros(char* out, int count) {
    std::memset(out, '0', count);
    return out + count;
}

char* WriteDigits(char* out, const char* digits, int count) {
    std::memcpy(out, digits, count);
    return out + count;
}

// Fixed notation: the 18 digits first, then halves away from zero at the last
// written digit; digits past the 18th are zeros.
char* WriteFixed(char* out, long double x, int decimals) {
    const Digits d = EighteenDigits(x);
    // How many of the 18 digits lie past the last written digit.
    const int cut = kSignificant - 1 - d.exponent - decimals;
    std::uint64_t kept = 0;
    if (cut <= 0)
        kept = d.digits;
    else if (cut <= kSignificant)
        kept = RoundHalfUp(d.digits, cut);

    // The written digits: kept, then zeros, the last at 10^-decimals.
    char digits[kLongestText];
    char* end = std::to_chars(digits, digits + 20, kept).ptr;
    end = WriteZeros(end, std::max(-cut, 0));
    const int count = static_cast<int>(end - digits);

    // A negative amount that rounds to zero is written as zero, without a sign.
    if (x < 0 && kept != 0) *out++ = '-';
    if (count <= decimals) {
        *out++ = '0';
        *out++ = '.';
        out = WriteZeros(out, decimals - count);
        return WriteDigits(out, digits, count);
    }
    out = WriteDigits(out, digits, count - decimals);
    if (decimals == 0) return out;
    *out++ = '.';
    return WriteDigits(out, end - decimals, decimals);
}

// Exponent notation with `significant` digits, halves away from zero.
char* WriteExponent(char* out, long double x, int significant) {
    Digits d = EighteenDigits(x);
    std::uint64_t kept = RoundHalfUp(d.digits, kSignificant - significant);
    if (kept == kPowersOfTen[significant]) {
        kept /= 10;
        ++d.exponent;
    }
    const int exponent = x == 0 ? 0 : d.exponent;

    // Exactly `significant` digits: zero has all of them 0.
    char digits[kSignificant];
    for (int i = significant - 1; i >= 0; --i, kept /= 10)
        digits[i] = static_cast<char>('0' + kept % 10);

    *out++ = x < 0 ? '-' : ' ';
    *out++ = digits[0];
    *out++ = '.';
    out = WriteDigits(out, digits + 1, significant - 1);
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    for (int unit = 1000; unit > 0; unit /= 10)
        *out++ = static_cast<char>('0' + magnitude / unit % 10);
    return out;
}

void AppendPadded(std::string& out, std::string_view text, std::int32_t width) {
    if (static_cast<std::int32_t>(text.size()) < width) out.append(width - text.size(), ' ');
    out.append(text);
}

}  // namespace

void AppendRealText(std::string& out, long double x, std::int32_t width, std::int32_t decimals) {
    // A negative width pads nothing, as a width of 0.
    width = std::clamp(width, 0, 255);
    char buffer[kLongestText];
    std::string_view text;
    if (std::isnan(x))
        text = "Nan";
    else if (std::isinf(x))
        text = x > 0 ? "+Inf" : "-Inf";
    else if (decimals >= 0 && fabsl(x) < 1e36L)
        text = {buffer, WriteFixed(buffer, x, std::min(decimals, 216))};
    else
        text = {buffer, WriteExponent(buffer, x, std::clamp(width - 8, 2, kSignificant))};
    AppendPadded(out, text, width);
}

void AppendIntText(std::string& out, std::int32_t v, std::int32_t width) {
    char buffer[16];
    AppendPadded(out, {buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr}, width);
}

void AppendAmount(std::string& out, long double x) {
    if (!(x >= 1e10L))
        AppendRealText(out, x, 18, 2);
    else if (x < 1e13L)
        AppendRealText(out, x, 18, 0);
    else
        AppendRealText(out, x, 18, -1);
}

std::string RealToText(long double x, std::int32_t width, std::int32_t decimals) {
    std::string text;
    AppendRealText(text, x, width, decimals);
    return text;
}

std::string IntToText(std::int32_t v, std::int32_t width) {
    std::string text;
    AppendIntText(text, v, width);
    return text;
}

std::string FormatAmount(long double x) {
    std::string text;
    AppendAmount(text, x);
    return text;
}

std::string PlainAmountText(long double x) { return WithoutLeadingSpaces(RealToText(x, 12, 2)); }

std::string ResultAmountText(long double v) {
    return WithoutLeadingSpaces(v < 1e10L ? RealToText(v, 12, 2) : RealToText(v, 14, 0));
}
