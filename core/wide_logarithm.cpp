#include "core/wide_logarithm.h"

namespace velmora {
namespace {

struct Series {
    Natural sum;
    std::uint64_t errorUnits;
};

// 2 atanh(y) = 2 (y + y^3/3 + y^5/5 + ...) for y = numerator / denominator <= 1/3,
// every step rounded down. The error of the k-th power stays below 3k + 1
// units, and dividing it by 2k + 1 leaves under 3 in each term; the tail after
// the first term that rounds to zero is under 4 units per term kept, so 16 per
// term bounds the doubled sum.
Series TwiceAtanh(std::uint64_t numerator, std::uint64_t denominator, int bits) {
    const Natural y = Natural::Fraction(numerator, denominator, bits);
    const Natural ySquared = y.Times(y).ShiftedRight(bits);
    Natural power = y;
    Natural sum = y;
    std::uint64_t terms = 1;
    for (std::uint32_t k = 1;; ++k) {
        power = power.Times(ySquared).ShiftedRight(bits);
        if (power.IsZero()) {
            break;
        }
        sum = sum.Plus(power.DividedBySmall(2 * k + 1));
        ++terms;
    }
    return {sum.ShiftedLeft(1), 16 * (terms + 2)};
}

}  // namespace

WideLogarithm WideLogarithmOf(std::uint64_t n, int exponent, int bits) {
    // n = m · 2^top with m in [1, 2): ln m = 2 atanh((m - 1) / (m + 1)), and
    // ln 2 = 2 atanh(1/3).
    int top = 63;
    while ((n >> top) == 0) {
        --top;
    }
    const std::uint64_t power = std::uint64_t{1} << top;
    const Series mantissa = TwiceAtanh(n - power, n + power, bits);
    const Series ln2 = TwiceAtanh(1, 3, bits);
    const int twos = top + exponent;
    const auto count = static_cast<std::uint32_t>(twos < 0 ? -twos : twos);
    const Natural multiple = ln2.sum.TimesSmall(count);

    WideLogarithm ln;
    ln.errorUnits =
        Natural::Of(ln2.errorUnits).TimesSmall(count).Plus(Natural::Of(mantissa.errorUnits));
    if (twos >= 0) {
        ln.magnitude = multiple.Plus(mantissa.sum);
    } else if (Compare(multiple, mantissa.sum) >= 0) {
        ln.magnitude = multiple.Minus(mantissa.sum);
        ln.negative = true;
    } else {
        ln.magnitude = mantissa.sum.Minus(multiple);
    }
    return ln;
}

int SignOfDifference(const WideLogarithm& a, const Natural& aFactor, const WideLogarithm& b,
                     const Natural& bFactor) {
    const Natural first = a.magnitude.Times(aFactor);
    const Natural second = b.magnitude.Times(bFactor);
    const Natural error = a.errorUnits.Times(aFactor).Plus(b.errorUnits.Times(bFactor));
    Natural distance;
    int sign = 0;
    if (a.negative != b.negative) {
        distance = first.Plus(second);
        sign = a.negative ? -1 : 1;
    } else {
        const int order = Compare(first, second);
        distance = order >= 0 ? first.Minus(second) : second.Minus(first);
        sign = a.negative ? -order : order;
    }
    return Compare(distance, error) > 0 ? sign : 0;
}

}  // namespace velmora
