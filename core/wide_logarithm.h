#pragma once

#include <cstdint>

#include "core/natural.h"

namespace velmora {

// A natural logarithm in fixed point: ±magnitude / 2^bits, within
// errorUnits / 2^bits of the true value. For the powers' decisions near a
// rounding boundary, where a double-double is not enough.
struct WideLogarithm {
    Natural magnitude;
    bool negative = false;
    Natural errorUnits;
};

// ln(n · 2^exponent) with `bits` bits after the point, for 1 <= n < 2^62.
WideLogarithm WideLogarithmOf(std::uint64_t n, int exponent, int bits);

// sign(a·aFactor - b·bFactor), or 0 when the error bounds leave it open.
int SignOfDifference(const WideLogarithm& a, const Natural& aFactor, const WideLogarithm& b,
                     const Natural& bFactor);

}  // namespace velmora
