/*
 * Does schoolbook arithmetic on 32-bit limbs, with 64-bit intermediates to hold carries and
 * remainders. Results are trimmed or returned empty, so zero is the empty vector and equal values
 * have equally many limbs. IsZero, BitLength and Compare rely on this, and CompareScaled builds on
 * all three, so a new operation must trim its result as well.
 */
#include "core/natural.h"

#include <algorithm>
#include <cstddef>

namespace velmora {

Natural Natural::Of(std::uint64_t value) {
    Natural n;
    n.limbs_ = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    n.Trim();
    return n;
}

// Binary long division, one quotient bit per step from the highest down. 1/3 with 4 bits sets bits
// 2 and 0, giving 5, the floor of 16/3.
Natural Natural::Fraction(std::uint64_t numerator, std::uint64_t denominator, int bits) {
    Natural n;
    n.limbs_.assign(static_cast<std::size_t>(bits / 32 + 1), 0);
    std::uint64_t remainder = numerator;
    for (int bit = bits - 1; bit >= 0; --bit) {
        // The remainder stays below the denominator, so doubling it stays below 2^63 and cannot
        // overflow.
        remainder <<= 1;
        if (remainder >= denominator) {
            remainder -= denominator;
            n.limbs_[static_cast<std::size_t>(bit / 32)] |= std::uint32_t{1} << (bit % 32);
        }
    }
    n.Trim();
    return n;
}

void Natural::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
        limbs_.pop_back();
    }
}

int Natural::BitLength() const {
    if (limbs_.empty()) {
        return 0;
    }
    int top = 0;
    for (std::uint32_t v = limbs_.back(); v != 0; v >>= 1) {
        ++top;
    }
    // Only the top limb needs counting, as Trim keeps it non-zero: 2^32 has limbs 0 and 1, so 32 +
    // 1 = 33 bits.
    return static_cast<int>(limbs_.size() - 1) * 32 + top;
}

Natural Natural::Plus(const Natural& other) const {
    Natural sum;
    const std::size_t size = std::max(limbs_.size(), other.limbs_.size());
    // The extra limb takes the last carry, which is at most 1.
    sum.limbs_.resize(size + 1);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < size; ++i) {
        carry += (i < limbs_.size() ? limbs_[i] : 0U);
        carry += (i < other.limbs_.size() ? other.limbs_[i] : 0U);
        sum.limbs_[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    sum.limbs_[size] = static_cast<std::uint32_t>(carry);
    sum.Trim();
    return sum;
}

Natural Natural::Minus(const Natural& other) const {
    Natural difference = *this;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < difference.limbs_.size(); ++i) {
        std::int64_t v = static_cast<std::int64_t>(limbs_[i]) - borrow -
                         (i < other.limbs_.size() ? static_cast<std::int64_t>(other.limbs_[i]) : 0);
        borrow = v < 0 ? 1 : 0;
        // A negative limb borrows 2^32 from the next one: in 2^32 - 1 the low limb becomes
        // 0xFFFFFFFF and the high one 0. With other <= *this no borrow is left at the end.
        v += borrow * (std::int64_t{1} << 32);
        difference.limbs_[i] = static_cast<std::uint32_t>(v);
    }
    difference.Trim();
    return difference;
}

Natural Natural::Times(const Natural& other) const {
    if (IsZero() || other.IsZero()) {
        return {};
    }
    Natural product;
    product.limbs_.assign(limbs_.size() + other.limbs_.size(), 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
            // This cannot overflow: (2^32 - 1)^2 plus a carry and a limb of at most 2^32 - 1 each
            // is at most 2^64 - 1.
            carry += std::uint64_t{limbs_[i]} * other.limbs_[j] + product.limbs_[i + j];
            product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        product.limbs_[i + other.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.Trim();
    return product;
}

Natural Natural::TimesSmall(std::uint32_t factor) const {
    return Times(Of(factor));
}

Natural Natural::DividedBySmall(std::uint32_t divisor) const {
    Natural quotient = *this;
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        // The remainder is below the divisor, so each quotient digit fits in 32 bits. The divisor
        // must not be zero.
        remainder = (remainder << 32) | limbs_[i];
        quotient.limbs_[i] = static_cast<std::uint32_t>(remainder / divisor);
        remainder %= divisor;
    }
    quotient.Trim();
    return quotient;
}

Natural Natural::ShiftedLeft(int bits) const {
    if (IsZero()) {
        return {};
    }
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = bits % 32;
    Natural shifted;
    shifted.limbs_.assign(limbs_.size() + whole + 1, 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // Widening first keeps the bits that spill into the next limb; with part 0 the upper half
        // is simply zero.
        const std::uint64_t v = std::uint64_t{limbs_[i]} << part;
        shifted.limbs_[i + whole] |= static_cast<std::uint32_t>(v);
        shifted.limbs_[i + whole + 1] |= static_cast<std::uint32_t>(v >> 32);
    }
    shifted.Trim();
    return shifted;
}

Natural Natural::ShiftedRight(int bits) const {
    const auto whole = static_cast<std::size_t>(bits / 32);
    if (whole >= limbs_.size()) {
        return {};
    }
    const int part = bits % 32;
    Natural shifted;
    shifted.limbs_.assign(limbs_.size() - whole, 0);
    for (std::size_t i = 0; i < shifted.limbs_.size(); ++i) {
        std::uint64_t v = limbs_[i + whole];
        // The next higher limb supplies the bits that move down into this one; the top limb has
        // none above it.
        if (i + whole + 1 < limbs_.size()) {
            v |= std::uint64_t{limbs_[i + whole + 1]} << 32;
        }
        shifted.limbs_[i] = static_cast<std::uint32_t>(v >> part);
    }
    shifted.Trim();
    return shifted;
}

int Compare(const Natural& a, const Natural& b) {
    if (a.limbs_.size() != b.limbs_.size()) {
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    }
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) {
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
    }
    return 0;
}

int CompareScaled(const Natural& a, int aExponent, const Natural& b, int bExponent) {
    // Zero has to be settled first: its bit length is 0, so adding an exponent would give it a
    // false magnitude.
    if (a.IsZero() || b.IsZero()) {
        return a.IsZero() ? (b.IsZero() ? 0 : -1) : 1;
    }
    // Different lengths decide at once; equal lengths keep the shift small.
    const int aTop = a.BitLength() + aExponent;
    const int bTop = b.BitLength() + bExponent;
    if (aTop != bTop) {
        return aTop < bTop ? -1 : 1;
    }
    // The number with the larger exponent is shifted left, which loses no bits. For 5 · 2^3
    // against 10 · 2^2 both tops are 6, 5 becomes 10, and the result is 0.
    return aExponent >= bExponent ? Compare(a.ShiftedLeft(aExponent - bExponent), b)
                                  : Compare(a, b.ShiftedLeft(bExponent - aExponent));
}

}  // namespace velmora
