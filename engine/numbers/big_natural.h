// Whole numbers of any size, 0 or more: the exact arithmetic that decides a
// rounding where an extended real cannot, such as whether a rate lies on or
// above a half-way point. Schoolbook operations on 64-bit limbs; the numbers
// met here have a few hundred to a few thousand bits.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(std::uint64_t value);

    // base^exponent.
    static BigNatural Power(const BigNatural& base, std::int64_t exponent);

    bool IsZero() const { return limbs_.empty(); }
    std::int64_t BitLength() const;

    BigNatural& operator+=(const BigNatural& other);
    // Needs other <= *this.
    BigNatural& operator-=(const BigNatural& other);
    BigNatural& operator*=(std::uint64_t factor);
    BigNatural& operator*=(const BigNatural& factor);
    BigNatural& AddSmall(std::uint64_t value);
    // *this + other 2^(64 limbs).
    BigNatural& AddShifted(const BigNatural& other, std::int64_t limbs);
    BigNatural& ShiftLeft(std::int64_t bits);
    // The whole part of *this / 2^bits; true when a part above 0 was cut off.
    bool ShiftRight(std::int64_t bits);
    // The whole part of *this / divisor (above 0); returns the remainder.
    std::uint64_t DivideSmall(std::uint64_t divisor);

    friend BigNatural operator*(const BigNatural& a, const BigNatural& b);
    friend bool operator==(const BigNatural&, const BigNatural&) = default;
    friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b);

    // a b / 2^(64 limbs) into `out`, rounded down or, with `up`, up: the
    // fixed-point product, without a new allocation once `out` has grown.
    static void MultiplyShifted(const BigNatural& a, const BigNatural& b, std::int64_t limbs,
                                bool up, BigNatural& out);

private:
    void Trim();
    std::vector<std::uint64_t> limbs_;  // least significant first, no zero on top
};
