/*
 * Arithmetic on non-negative integers of unlimited size, held in limbs_ as 64-bit limbs with the
 * least significant first. The top limb is never zero and the number zero is an empty vector;
 * BitLength and the comparison rely on this, so operations that can leave zero limbs on top end
 * with Trim. Carries pass through 128-bit intermediates. Products of two big numbers go through
 * MultiplyShifted, and Power is built on them.
 */
#include "engine/numbers/big_natural.h"

#include <algorithm>
#include <bit>

namespace {

using Wide = unsigned __int128;

// sum[i..] += a * factor over a's limbs, carrying on past them.
void MultiplyAddRow(std::vector<std::uint64_t>& sum, std::size_t offset,
                    const std::vector<std::uint64_t>& a, std::uint64_t factor) {
    std::uint64_t carry = 0;
    std::size_t i = 0;
    for (; i < a.size(); ++i) {
        // This cannot overflow: (2^64 - 1)^2 + 2 (2^64 - 1) is exactly 2^128 - 1.
        const Wide t = Wide{a[i]} * factor + sum[offset + i] + carry;
        sum[offset + i] = static_cast<std::uint64_t>(t);
        carry = static_cast<std::uint64_t>(t >> 64);
    }
    // There is no bounds check here: the caller must size sum so that the carry dies out inside
    // it.
    for (std::size_t k = offset + i; carry != 0; ++k) {
        const Wide t = Wide{sum[k]} + carry;
        sum[k] = static_cast<std::uint64_t>(t);
        carry = static_cast<std::uint64_t>(t >> 64);
    }
}

}  // namespace

BigNatural::BigNatural(std::uint64_t value) {
    if (value != 0) limbs_.push_back(value);
}

void BigNatural::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

std::int64_t BigNatural::BitLength() const {
    if (limbs_.empty()) return 0;
    // Limbs below the top count in full: 2^64 has two limbs, the upper one 1, which gives 64 + 1 =
    // 65.
    return static_cast<std::int64_t>(limbs_.size() - 1) * 64 + std::bit_width(limbs_.back());
}

// Square and multiply: exponent 13, binary 1101, multiplies base^1, base^4 and base^8. An exponent
// of 0 gives 1, also for base 0.
BigNatural BigNatural::Power(const BigNatural& base, std::int64_t exponent) {
    BigNatural result(1);
    BigNatural square = base;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) result *= square;
        // The squaring after the last bit is skipped, as it would be the largest one and go
        // unused.
        if (exponent > 1) square *= square;
    }
    return result;
}

BigNatural& BigNatural::operator+=(const BigNatural& other) { return AddShifted(other, 0); }

// Adds other times 2^(64 limbs) without forming the shifted number.
BigNatural& BigNatural::AddShifted(const BigNatural& other, std::int64_t limbs) {
    // Without this return the resize below could leave zero limbs on top.
    if (other.IsZero()) return *this;
    const auto offset = static_cast<std::size_t>(limbs);
    if (limbs_.size() < offset + other.limbs_.size())
        limbs_.resize(offset + other.limbs_.size(), 0);
    std::uint64_t carry = 0;
    std::size_t i = 0;
    for (; i < other.limbs_.size(); ++i) {
        const Wide t = Wide{limbs_[offset + i]} + other.limbs_[i] + carry;
        limbs_[offset + i] = static_cast<std::uint64_t>(t);
        carry = static_cast<std::uint64_t>(t >> 64);
    }
    for (std::size_t k = offset + i; carry != 0; ++k) {
        if (k == limbs_.size()) limbs_.push_back(0);
        const Wide t = Wide{limbs_[k]} + carry;
        limbs_[k] = static_cast<std::uint64_t>(t);
        carry = static_cast<std::uint64_t>(t >> 64);
    }
    return *this;
}

BigNatural& BigNatural::AddSmall(std::uint64_t value) { return *this += BigNatural(value); }

// Requires other to be no larger than this number: a borrow out of the top limb is dropped.
BigNatural& BigNatural::operator-=(const BigNatural& other) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t subtrahend = i < other.limbs_.size() ? other.limbs_[i] : 0;
        // Once other is used up and nothing is borrowed, the remaining limbs stay as they are.
        if (subtrahend == 0 && borrow == 0 && i >= other.limbs_.size()) break;
        const std::uint64_t d = limbs_[i] - subtrahend - borrow;
        // Must be worked out before limbs_[i] is overwritten. Equal limbs borrow only if a borrow
        // came in: 5 - 5 - 1 wraps to 2^64 - 1 and borrows 1.
        borrow = (limbs_[i] < subtrahend || (limbs_[i] == subtrahend && borrow != 0)) ? 1 : 0;
        limbs_[i] = d;
    }
    Trim();
    return *this;
}

BigNatural& BigNatural::operator*=(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : limbs_) {
        const Wide t = Wide{limb} * factor + carry;
        limb = static_cast<std::uint64_t>(t);
        carry = static_cast<std::uint64_t>(t >> 64);
    }
    if (carry != 0) limbs_.push_back(carry);
    // Needed for factor 0, which turns every limb into zero.
    Trim();
    return *this;
}

// The product is complete in a separate object before it is assigned, so a number can be
// multiplied by itself, as Power does.
BigNatural& BigNatural::operator*=(const BigNatural& factor) {
    *this = *this * factor;
    return *this;
}

BigNatural operator*(const BigNatural& a, const BigNatural& b) {
    BigNatural product;
    BigNatural::MultiplyShifted(a, b, 0, false, product);
    return product;
}

// Sets out to a b / 2^(64 limbs), rounded down, or up to the next whole number when up is set. The
// result is built directly in out's limbs, so out must be neither a nor b.
void BigNatural::MultiplyShifted(const BigNatural& a, const BigNatural& b, std::int64_t limbs,
                                 bool up, BigNatural& out) {
    std::vector<std::uint64_t>& sum = out.limbs_;
    // The product fits in the two lengths together; the extra limb is slack that Trim removes.
    sum.assign(a.limbs_.size() + b.limbs_.size() + 1, 0);
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
        if (b.limbs_[j] != 0) MultiplyAddRow(sum, j, a.limbs_, b.limbs_[j]);
    }
    // A cut longer than the product takes all of it, leaving 0, or 1 when rounding a nonzero
    // product up.
    const auto cut = std::min(static_cast<std::size_t>(limbs), sum.size());
    const bool inexact = std::any_of(sum.begin(), sum.begin() + static_cast<std::ptrdiff_t>(cut),
                                     [](std::uint64_t limb) { return limb != 0; });
    sum.erase(sum.begin(), sum.begin() + static_cast<std::ptrdiff_t>(cut));
    out.Trim();
    if (up && inexact) out.AddSmall(1);
}

BigNatural& BigNatural::ShiftLeft(std::int64_t bits) {
    // Zero must leave here, or the insertion below would give it zero limbs.
    if (IsZero() || bits == 0) return *this;
    const auto whole = static_cast<std::size_t>(bits / 64);
    const auto part = static_cast<int>(bits % 64);
    // A shift by 64 - 0 would be undefined for a 64-bit limb, so whole-limb shifts skip this step.
    // 70 bits are one whole limb and a part of 6.
    if (part != 0) {
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : limbs_) {
            const std::uint64_t next = limb >> (64 - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
    return *this;
}

// Returns true when a 1 bit was shifted out, that is, when the result is not exact.
bool BigNatural::ShiftRight(std::int64_t bits) {
    const auto whole = static_cast<std::size_t>(bits / 64);
    const auto part = static_cast<int>(bits % 64);
    if (whole >= limbs_.size()) {
        const bool cut = !IsZero();
        limbs_.clear();
        return cut;
    }
    bool cut = std::any_of(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole),
                           [](std::uint64_t limb) { return limb != 0; });
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
    if (part != 0) {
        // Shifting left pushes out the bits that stay and leaves just the low part bits that are
        // about to be lost.
        cut = cut || (limbs_.front() << (64 - part)) != 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            // Going upward, limb i + 1 is read before its own turn changes it.
            const std::uint64_t above = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
            limbs_[i] = (limbs_[i] >> part) | (above << (64 - part));
        }
    }
    Trim();
    return cut;
}

// Long division from the top limb down, leaving the quotient here and returning the remainder. The
// divisor must not be 0.
std::uint64_t BigNatural::DivideSmall(std::uint64_t divisor) {
    Wide remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        const Wide t = (remainder << 64) | limbs_[i];
        // The quotient fits one limb because the remainder carried in is below the divisor.
        limbs_[i] = static_cast<std::uint64_t>(t / divisor);
        remainder = t % divisor;
    }
    Trim();
    return static_cast<std::uint64_t>(remainder);
}

std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b) {
    // More limbs means a larger number only because the top limb is never zero.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
}
