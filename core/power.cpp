#include "core/power.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/natural.h"
#include "core/wide_logarithm.h"

// How the rounding is guaranteed. Each power is first formed as an unevaluated
// sum hi + lo of two doubles (double-double) whose distance from the exact
// power has a proven bound, far below half a unit in the last place of hi. If
// no rounding boundary of hi (a midpoint between two doubles) lies within that
// bound, hi is the correctly rounded power. Otherwise, which is rare (one
// argument in 2^37 or fewer), the answer is decided exactly:
//
//  - x^1.5, x^2.5 and x^3 are algebraic: v = x^(p/d) lies below a midpoint m
//    exactly when x^p < m^d, a comparison of integers, ties included.
//  - x^q for q the double nearest 1/3, 2/5 or 2/3 is never a midpoint: q is an
//    odd integer over 2^53 or 2^54, and such a power of a double is rational
//    only for x = 1. So v < m exactly when ln m < q ln x, and computing both
//    logarithms in ever wider fixed point, each with a proven error bound,
//    decides the comparison in finitely many steps (Ziv's strategy).
//
// Nothing here calls a mathematical library: the only operations are the
// ones IEEE 754 rounds correctly. The products that must be exact are split
// by Dekker's method, which needs each product and sum rounded on its own, so
// the core is built without contraction into fused multiply-adds.

namespace velmora {
namespace {

constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;  // the implicit bit of a normal double
constexpr std::uint64_t kTopSignificand = (kHidden << 1) - 1;  // 2^53 - 1
constexpr int kLeastExponent = -1074;                          // of the last unit of a subnormal
constexpr int kGreatestExponent = 971;  // of the last unit of the largest double

std::uint64_t BitsOf(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double FromBits(std::uint64_t bits) {
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// A finite non-negative double as significand · 2^exponent: a normal one has
// its significand in [2^52, 2^53), a subnormal one (and zero) has exponent -1074.
struct OnGrid {
    std::uint64_t significand = 0;
    int exponent = kLeastExponent;
};

OnGrid GridOf(double x) {
    const std::uint64_t bits = BitsOf(x);
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & (kHidden - 1);
    if (biased == 0) {
        return {fraction, kLeastExponent};
    }
    return {fraction | kHidden, biased - 1075};
}

double FromGrid(OnGrid g) {
    if (g.significand < kHidden) {
        return FromBits(g.significand);
    }
    const auto biased = static_cast<std::uint64_t>(g.exponent + 1075);
    return FromBits((biased << 52) | (g.significand - kHidden));
}

// 2^k for -1022 <= k <= 1023.
double TwoTo(int k) {
    return FromGrid({kHidden, k - 52});
}

// v · 2^k; exact while the result is a normal double.
double TimesTwoTo(double v, int k) {
    for (; k > 1000; k -= 1000) {
        v *= TwoTo(1000);
    }
    for (; k < -1000; k += 1000) {
        v *= TwoTo(-1000);
    }
    return v * TwoTo(k);
}

// A positive finite x as z · 2^scale with z in [1, 2).
struct Normalised {
    double z;
    int scale;
};

Normalised Normalise(double x) {
    OnGrid g = GridOf(x);
    while (g.significand < kHidden) {
        g.significand <<= 1;
        --g.exponent;
    }
    return {FromGrid({g.significand, -52}), g.exponent + 52};
}

int FloorDivide(int n, int d) {
    const int q = n / d;
    return q * d > n ? q - 1 : q;
}

// --- Double-double arithmetic: error-free transformations. ---

struct DoubleDouble {
    double hi;
    double lo;
};

// a + b exactly, when |a| >= |b| or a is zero.
DoubleDouble FastTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a · b exactly, for operands far from overflow and products far from underflow.
DoubleDouble TwoProduct(double a, double b) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const auto split = [](double v) {
        const double c = kSplitter * v;
        const double high = c - (c - v);
        return DoubleDouble{high, v - high};
    };
    const double p = a * b;
    const DoubleDouble x = split(a);
    const DoubleDouble y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// sqrt(z) as a double-double for z in [1, 4), within 2^-103 of it relatively:
// the correctly rounded root s plus the Newton correction (z - s^2) / 2s, whose
// residual z - s^2 is exact.
DoubleDouble SquareRoot(double z) {
    const double s = std::sqrt(z);
    const DoubleDouble square = TwoProduct(s, s);
    const double residual = (z - square.hi) - square.lo;
    return {s, residual / (2.0 * s)};
}

// --- The exact decision near a rounding boundary. ---

// A midpoint between two doubles: odd · 2^exponent.
struct Midpoint {
    std::uint64_t odd;
    int exponent;
};

// The double nearest a value v, given a candidate within one unit in the last
// place of it (infinity standing for the largest double) and sign(v - m) for a
// midpoint m. Ties go to the even significand; beyond the largest double's
// upper midpoint lies infinity.
template <typename Compare>
double NearestAround(double candidate, const Compare& signOfValueMinus) {
    OnGrid g =
        std::isinf(candidate) ? OnGrid{kTopSignificand, kGreatestExponent} : GridOf(candidate);
    const bool odd = (g.significand & 1) != 0;
    const int above = signOfValueMinus(Midpoint{2 * g.significand + 1, g.exponent - 1});
    if (above > 0 || (above == 0 && odd)) {
        if (++g.significand > kTopSignificand) {
            g = {kHidden, g.exponent + 1};
        }
        return g.exponent > kGreatestExponent ? std::numeric_limits<double>::infinity()
                                              : FromGrid(g);
    }
    if (g.significand == 0) {
        return 0.0;
    }
    const bool narrowBelow = g.significand == kHidden && g.exponent > kLeastExponent;
    const Midpoint below = narrowBelow ? Midpoint{(kHidden << 2) - 1, g.exponent - 2}
                                       : Midpoint{2 * g.significand - 1, g.exponent - 1};
    const int under = signOfValueMinus(below);
    if (under < 0 || (under == 0 && odd)) {
        g = narrowBelow ? OnGrid{kTopSignificand, g.exponent - 1}
                        : OnGrid{g.significand - 1, g.exponent};
    }
    return FromGrid(g);
}

// sign(v - m) for v = x^(p/d), by sign(x^p - m^d) in integers.
int AlgebraicSign(double x, int p, int d, Midpoint m) {
    const OnGrid g = GridOf(x);
    const Natural base = Natural::Of(g.significand);
    Natural power = base;
    for (int i = 1; i < p; ++i) {
        power = power.Times(base);
    }
    const Natural mid = Natural::Of(m.odd);
    const Natural midPower = d == 2 ? mid.Times(mid) : mid;
    return CompareScaled(power, p * g.exponent, midPower, d * m.exponent);
}

// Whether hi is the double nearest every value within `bound` of hi + lo, for a
// normal positive hi = hi + lo rounded to nearest.
bool RoundsSafely(DoubleDouble v, double bound) {
    const OnGrid g = GridOf(v.hi);
    const double halfUnit = TwoTo(g.exponent - 1);
    // Below a power of two the doubles are twice as dense.
    const double halfUnitBelow = g.significand == kHidden ? halfUnit / 2.0 : halfUnit;
    const double room = v.lo > 0.0   ? halfUnit - v.lo
                        : v.lo < 0.0 ? halfUnitBelow + v.lo
                                     : halfUnitBelow;
    return room > bound;
}

// The power whose scaled value hi + lo (hi in the normal range) lies within
// hi · 2^-boundBits of x^exponent / 2^scale, to nearest; `exact` decides near a
// boundary and wherever the result leaves the normal range.
// Always deciding exactly is for the tests, which could not otherwise reach
// the exact decisions often enough.
enum class Path : std::uint8_t { Fast, Exact };

template <typename Compare>
double Finish(DoubleDouble scaled, int scale, int boundBits, Path path, const Compare& exact) {
    const double candidate = TimesTwoTo(scaled.hi, scale);
    const int resultExponent = GridOf(scaled.hi).exponent + 52 + scale;
    if (path == Path::Fast && resultExponent >= -1022 && resultExponent <= 1023 &&
        RoundsSafely(scaled, scaled.hi * TwoTo(-boundBits))) {
        return candidate;
    }
    return NearestAround(candidate, exact);
}

// The fast paths' bound: their errors are below 2^-102 of the value (each step
// is exact or rounds once at 2^-106 or less, the square root's correction adds
// 2^-103); 2^-96 leaves room for every term counted generously.
constexpr int kAlgebraicBoundBits = 96;

double Cube(double x, Path path) {
    const Normalised n = Normalise(x);
    const DoubleDouble square = TwoProduct(n.z, n.z);
    const DoubleDouble high = TwoProduct(square.hi, n.z);
    const DoubleDouble cube = FastTwoSum(high.hi, high.lo + square.lo * n.z);
    return Finish(cube, 3 * n.scale, kAlgebraicBoundBits, path,
                  [x](Midpoint m) { return AlgebraicSign(x, 3, 1, m); });
}

// x^(p/2) for p = 3 or 5: z^(p-1)/2 · sqrt(z) with x = z · 4^k, z in [1, 4).
double HalfOddPower(double x, int p, Path path) {
    const Normalised n = Normalise(x);
    const int k = FloorDivide(n.scale, 2);
    const double z = n.z * TwoTo(n.scale - 2 * k);
    const DoubleDouble root = SquareRoot(z);
    DoubleDouble v{};
    if (p == 3) {
        const DoubleDouble high = TwoProduct(z, root.hi);
        v = FastTwoSum(high.hi, high.lo + z * root.lo);
    } else {
        const DoubleDouble square = TwoProduct(z, z);
        const DoubleDouble high = TwoProduct(square.hi, root.hi);
        v = FastTwoSum(high.hi, high.lo + (square.hi * root.lo + square.lo * root.hi));
    }
    return Finish(v, p * k, kAlgebraicBoundBits, path,
                  [x, p](Midpoint m) { return AlgebraicSign(x, p, 2, m); });
}

// --- The roots with inexact exponents. ---

// q = quarter / 2^54 with b·q = a + s/2^54: x^q is the b-th root of x^a, times
// the small correction x^(s/(b·2^54)).
struct NearFraction {
    std::uint64_t quarter;  // q · 2^54
    int a;
    int b;
    int s;
};

constexpr double kTwoTo54 = 18014398509481984.0;
constexpr NearFraction kOneThird{6004799503160661, 1, 3, -1};
constexpr NearFraction kTwoFifths{7205759403792794, 2, 5, 2};
constexpr NearFraction kTwoThirds{12009599006321322, 2, 3, -2};

constexpr bool Describes(const NearFraction& f, double written) {
    const auto two54 = static_cast<std::int64_t>(kTwoTo54);
    return static_cast<double>(f.quarter) / kTwoTo54 == written &&
           static_cast<std::int64_t>(f.quarter) * f.b - f.a * two54 == f.s;
}
static_assert(Describes(kOneThird, 1.0 / 3.0));
static_assert(Describes(kTwoFifths, 1.0 / 2.5));
static_assert(Describes(kTwoThirds, 1.0 / 1.5));

// ln x for x = z · 2^scale with z in [1, 2), within 2^-42 absolutely: the atanh
// series of the reduced mantissa to beyond double precision, the multiple of
// ln 2 rounded twice.
double Logarithm(double z, int scale) {
    constexpr double kLn2 = 0.6931471805599453;
    constexpr double kSqrt2 = 1.4142135623730951;
    if (z > kSqrt2) {
        z /= 2.0;
        ++scale;
    }
    const double y = (z - 1.0) / (z + 1.0);  // |y| <= 0.1716
    const double y2 = y * y;
    double series = 1.0 / 21.0;
    for (int k = 19; k >= 1; k -= 2) {
        series = 1.0 / k + y2 * series;
    }
    return static_cast<double>(scale) * kLn2 + 2.0 * y * series;
}

// sign(v - m) for v = x^q, from sign(ln m - q ln x) at ever greater precision
// until the error bounds decide it.
int TranscendentalSign(double x, const NearFraction& f, Midpoint m) {
    const OnGrid g = GridOf(x);
    for (int bits = 160; bits <= 10240; bits *= 2) {
        const WideLogarithm lnMid = WideLogarithmOf(m.odd, m.exponent, bits);
        const WideLogarithm lnX = WideLogarithmOf(g.significand, g.exponent, bits);
        // 2^54 ln m - quarter · ln x, the opposite sign of v - m.
        const int sign = SignOfDifference(lnMid, Natural::Of(std::uint64_t{1} << 54), lnX,
                                          Natural::Of(f.quarter));
        if (sign != 0) {
            return -sign;
        }
    }
    // Only a power within about 2^-10000 of a midpoint would get here, and
    // none is known; it would be rounded as a tie.
    return 0;
}

double NearFractionPower(double x, const NearFraction& f, Path path) {
    if (x == 1.0) {
        return 1.0;
    }
    const Normalised n = Normalise(x);
    const int k = FloorDivide(n.scale, f.b);
    const double w = n.z * TwoTo(n.scale - f.b * k);  // in [1, 2^b)
    const DoubleDouble target = f.a == 1 ? DoubleDouble{w, 0.0} : TwoProduct(w, w);

    // The root in double precision: a start within 2 % from the bits (the
    // exponent field read as a logarithm), then four Newton steps.
    const std::uint64_t one = BitsOf(1.0);
    double r = FromBits(one + (BitsOf(target.hi) - one) / static_cast<std::uint64_t>(f.b));
    const auto below = [&f](double v) { return f.b == 3 ? v * v : (v * v) * (v * v); };
    for (int i = 0; i < 4; ++i) {
        r = ((f.b - 1) * r + target.hi / below(r)) / f.b;
    }
    // One more Newton step in double-double: r^b exactly enough, its residual
    // and the correction, within 2^-97 of the root.
    DoubleDouble power{r, 0.0};
    for (int i = 1; i < f.b; ++i) {
        const DoubleDouble high = TwoProduct(power.hi, r);
        power = FastTwoSum(high.hi, high.lo + power.lo * r);
    }
    const double residual = (power.hi - target.hi) + (power.lo - target.lo);
    const DoubleDouble root = FastTwoSum(r, -(residual / power.hi) * r / f.b);

    // x^(s/(b·2^54)) = 1 + c + c^2/2 + ..., |c| < 2^-44; ln x within 2^-42
    // puts it within 2^-95.
    const double c = Logarithm(n.z, n.scale) * (f.s * TwoTo(-54)) / f.b;
    const double correction = c + c * c * 0.5;
    const DoubleDouble v = FastTwoSum(root.hi, root.lo + root.hi * correction);
    return Finish(v, f.a * k, 90, path,
                  [x, &f](Midpoint m) { return TranscendentalSign(x, f, m); });
}

double PowerBy(double x, Exponent exponent, Path path) {
    // The whole powers keep the sign; a square is one rounded product.
    if (exponent == Exponent::Two) {
        return x * x;
    }
    if (exponent == Exponent::Three) {
        if (!std::isfinite(x) || x == 0.0) {
            return x * x * x;
        }
        return x < 0.0 ? -Cube(-x, path) : Cube(x, path);
    }
    if (std::isnan(x) || x < 0.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x == 0.0 || std::isinf(x)) {
        return x + 0.0;
    }
    switch (exponent) {
        case Exponent::Half: return std::sqrt(x);
        case Exponent::ThreeHalves: return HalfOddPower(x, 3, path);
        case Exponent::FiveHalves: return HalfOddPower(x, 5, path);
        case Exponent::OneThird: return NearFractionPower(x, kOneThird, path);
        case Exponent::OneOverTwoAndHalf: return NearFractionPower(x, kTwoFifths, path);
        case Exponent::OneOverOneAndHalf: return NearFractionPower(x, kTwoThirds, path);
        case Exponent::Two:
        case Exponent::Three: break;
    }
    return x;
}

}  // namespace

double ExponentValue(Exponent exponent) {
    switch (exponent) {
        case Exponent::Half: return 0.5;
        case Exponent::ThreeHalves: return 1.5;
        case Exponent::Two: return 2.0;
        case Exponent::FiveHalves: return 2.5;
        case Exponent::Three: return 3.0;
        case Exponent::OneThird: return 1.0 / 3.0;
        case Exponent::OneOverTwoAndHalf: return 1.0 / 2.5;
        case Exponent::OneOverOneAndHalf: return 1.0 / 1.5;
    }
    return 0.0;
}

namespace {

// A batch raises the same few typed values to the same powers row after row,
// so each power found is kept in a small table by its argument and exponent,
// and a repeated one is a look-up. A power depends on nothing else, so what is
// kept is the correctly rounded power itself.
struct KeptPower {
    std::uint64_t bits = 0;
    double power = 0.0;
    std::uint8_t exponentPlusOne = 0;  // 0: nothing kept here yet
};
constexpr std::size_t kKeptPowers = 256;
thread_local std::array<KeptPower, kKeptPowers> keptPowers{};

}  // namespace

double Power(double x, Exponent exponent) {
    // A square or a square root is one rounded operation: not worth keeping.
    if (exponent == Exponent::Two || exponent == Exponent::Half) {
        return PowerBy(x, exponent, Path::Fast);
    }
    const std::uint64_t bits = BitsOf(x);
    const auto exponentPlusOne = static_cast<std::uint8_t>(static_cast<int>(exponent) + 1);
    const std::size_t slot = static_cast<std::size_t>(
        ((bits ^ exponentPlusOne) * std::uint64_t{0x9E3779B97F4A7C15}) >> 56);
    KeptPower& kept = keptPowers[slot];
    if (kept.bits == bits && kept.exponentPlusOne == exponentPlusOne) {
        return kept.power;
    }
    const double power = PowerBy(x, exponent, Path::Fast);
    kept = KeptPower{bits, power, exponentPlusOne};
    return power;
}

double PowerDecidedExactly(double x, Exponent exponent) {
    return PowerBy(x, exponent, Path::Exact);
}

}  // namespace velmora
