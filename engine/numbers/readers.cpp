#include "engine/numbers/readers.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::int32_t PositionOf(std::size_t index) {
    // Positions count from 1; a text too long for that is cut short at the limit.
    constexpr auto kLast = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(index < kLast ? index + 1 : kLast);
}

std::size_t SkipBlanks(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

// The value of `digits` x 10^exponent, rounded to nearest. A result beyond the
// extended range comes back without a value: a number of magnitude one or more
// then becomes the largest finite value and a smaller one zero, so typed text
// can never produce an infinity or a trap.
//
// strtold is exact in 80 bits on every C library we build with, where
// std::from_chars for long double is not (MinGW's goes through double). The
// text handed to it has no decimal point, so the locale cannot change it.
long double DecimalValue(const std::string& digits, std::int64_t exponent, bool atLeastOne) {
    const std::string text = digits + 'e' + std::to_string(exponent);
    errno = 0;
    char* end = nullptr;
    const long double value = std::strtold(text.c_str(), &end);
    const bool outOfRange = errno == ERANGE && (std::isinf(value) || value == 0);
    if (outOfRange) return atLeastOne ? std::numeric_limits<long double>::max() : 0.0L;
    if (end != text.c_str() + text.size()) return 0;
    return value;
}

// The value a malformed real leaves: its mantissa digits as one whole number.
long double WholeNumberOfDigits(const std::string& digits) {
    if (digits.empty()) return 0;
    return DecimalValue(digits, 0, true);
}

}  // namespace

RealReading ParseReal(const std::string& text) {
    const std::size_t n = text.size();
    std::size_t i = SkipBlanks(text);

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    std::string mantissaDigits;
    // Counted only to tell an overflow from an underflow: where the first
    // significant digit stands.
    std::int64_t significantIntegerDigits = 0;
    std::int64_t fractionZerosBeforeSignificant = 0;
    bool significantSeen = false;

    while (i < n && IsDigit(text[i])) {
        mantissaDigits += text[i];
        significantSeen = significantSeen || text[i] != '0';
        if (significantSeen) ++significantIntegerDigits;
        ++i;
    }

    bool pointSeen = false;
    std::int64_t fractionDigits = 0;
    if (i < n && text[i] == '.') {
        pointSeen = true;
        ++i;
        while (i < n && IsDigit(text[i])) {
            mantissaDigits += text[i];
            ++fractionDigits;
            significantSeen = significantSeen || text[i] != '0';
            if (!significantSeen) ++fractionZerosBeforeSignificant;
            ++i;
        }
    }

    auto malformedAt = [&](std::size_t index) {
        return RealReading{WholeNumberOfDigits(mantissaDigits), PositionOf(index)};
    };

    if (mantissaDigits.empty() && !pointSeen) return malformedAt(i);

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        if (i >= n || !IsDigit(text[i])) return malformedAt(i);
        constexpr std::int64_t kExponentCap = 1'000'000'000'000;
        while (i < n && IsDigit(text[i])) {
            if (exponent < kExponentCap) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (exponentNegative) exponent = -exponent;
    }

    if (i < n) return malformedAt(i);

    long double value = 0;
    if (significantSeen) {
        // The decimal exponent of the first significant digit.
        const std::int64_t leadExponent = significantIntegerDigits > 0
                                              ? significantIntegerDigits - 1 + exponent
                                              : exponent - fractionZerosBeforeSignificant - 1;
        value = DecimalValue(mantissaDigits, exponent - fractionDigits, leadExponent >= 0);
    }
    return RealReading{negative ? -value : value, 0};
}

IntReading ParseInteger(const std::string& text) {
    const std::size_t n = text.size();
    std::size_t i = SkipBlanks(text);
    std::uint32_t accumulated = 0;

    auto reading = [&](std::size_t errorIndex) {
        return IntReading{static_cast<std::int32_t>(accumulated), PositionOf(errorIndex)};
    };

    std::size_t hexStart = 0;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hexStart = i + 1;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hexStart = i + 2;
    }

    if (hexStart != 0) {
        i = hexStart;
        if (i >= n) return reading(i);
        for (; i < n; ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0 || accumulated > 0x0FFFFFFFu) return reading(i);
            accumulated = accumulated * 16 + static_cast<std::uint32_t>(digit);
        }
        return IntReading{static_cast<std::int32_t>(accumulated), 0};
    }

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= n) return reading(i);
    for (; i < n; ++i) {
        if (!IsDigit(text[i]) || accumulated > 214748364u) return reading(i);
        accumulated = accumulated * 10 + static_cast<std::uint32_t>(text[i] - '0');
    }

    // Up to 2147483649 is accumulated; the sign decides whether it fits.
    const auto asSigned = static_cast<std::int32_t>(accumulated);
    const auto negated = static_cast<std::int32_t>(0u - accumulated);
    if (negative ? negated > 0 : asSigned < 0) return reading(n);
    return IntReading{negative ? negated : asSigned, 0};
}
