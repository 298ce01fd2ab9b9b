#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// A non-negative integer of any size, for the exact decisions of the powers
// near a rounding boundary; only the few operations they need, none fast.
class Natural {
  public:
    static Natural Of(std::uint64_t value);
    // floor(numerator · 2^bits / denominator), for numerator < denominator < 2^62.
    static Natural Fraction(std::uint64_t numerator, std::uint64_t denominator, int bits);

    bool IsZero() const { return limbs_.empty(); }
    int BitLength() const;

    Natural Plus(const Natural& other) const;
    Natural Minus(const Natural& other) const;  // requires other <= *this
    Natural Times(const Natural& other) const;
    Natural TimesSmall(std::uint32_t factor) const;
    Natural DividedBySmall(std::uint32_t divisor) const;  // rounded down
    Natural ShiftedLeft(int bits) const;
    Natural ShiftedRight(int bits) const;  // rounded down

    friend int Compare(const Natural& a, const Natural& b);  // -1, 0 or 1

  private:
    void Trim();
    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zeros
};

// sign(a · 2^aExponent - b · 2^bExponent).
int CompareScaled(const Natural& a, int aExponent, const Natural& b, int bExponent);

}  // namespace velmora
