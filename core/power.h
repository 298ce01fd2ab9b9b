#pragma once

#include <cstdint>

namespace velmora {

// The powers the formulas raise their values to. The three roots are the
// doubles nearest 1/3, 1/2.5 and 1/1.5, as the formulas write them (1.0 / 3.0
// and so on), not the exact fractions: x^(1.0 / 3.0) is not the cube root.
enum class Exponent : std::uint8_t {
    Half,
    ThreeHalves,
    Two,
    FiveHalves,
    Three,
    OneThird,           // 1.0 / 3.0
    OneOverTwoAndHalf,  // 1.0 / 2.5
    OneOverOneAndHalf,  // 1.0 / 1.5
};

// The exponent as the double it stands for.
double ExponentValue(Exponent exponent);

// x raised to the exponent, correctly rounded to the nearest double (ties to
// even), overflowing to infinity and underflowing through the subnormal
// numbers to zero as that rounding does. The same double on every processor
// and compiler: it calls no mathematical library and uses only the basic
// operations IEEE 754 rounds exactly (+, -, ×, ÷, square root), with no fused
// multiply-add. A negative x gives NaN for the powers that are not whole
// numbers; an infinite x gives infinity, NaN gives NaN.
double Power(double x, Exponent exponent);

// The same power, always decided the slow, exact way that Power takes only for
// the rare arguments whose power lies close to a rounding boundary; for the
// tests, which could not otherwise reach that way often enough to check it.
double PowerDecidedExactly(double x, Exponent exponent);

}  // namespace velmora
