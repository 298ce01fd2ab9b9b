/*
 * Turns a written range NAME=START:STOP:STEP into a sweep, and gives back each of its values as
 * decimal text. The numbers are counted as 64-bit integers in units of one shared power of ten,
 * not as floating point, so steps such as 0.1 add no rounding error. Parse checks the text, finds
 * the scale that the three numbers share and stores start, step and count at that scale. ValueText
 * then works from those stored integers alone and puts the point back.
 */
#include "cli/sweep.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "window/case_names.h"
#include "window/given_value.h"

namespace velmora::cli {

using window::GivenValue;
using window::QuantityNamed;
using window::SplitValue;
namespace {

// Nineteen decimal digits always fit 64 bits; a sweep that needs more is
// beyond any bellows anyway.
constexpr int kMaxDigits = 19;

struct Decimal {
    std::string_view digits;  // the integer part and the fraction, without the point
    std::string_view integer;
    std::string_view fraction;
};

// An empty integer part or fraction passes, so "5." and ".5" are read, but not "" or ".". Signs
// and exponents fail the digit test, as does a second point, which lands in the fraction. The
// result views `text`, which must outlive it.
std::optional<Decimal> ReadDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    Decimal decimal;
    decimal.integer = text.substr(0, point);
    decimal.fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (text.empty() || text == "." || !allDigits(decimal.integer) ||
        !allDigits(decimal.fraction)) {
        return std::nullopt;
    }
    return decimal;
}

// The decimal as a whole number of 10^-scale; nothing when it has too many digits.
std::optional<std::uint64_t> Scaled(const Decimal& decimal, int scale) {
    std::uint64_t value = 0;
    int significant = 0;
    const auto push = [&](char digit) {
        // Leading zeros do not count towards the digit limit: 0.001 at scale 3 is the value 1,
        // with one significant digit.
        if (value == 0 && digit == '0') {
            return true;
        }
        if (++significant > kMaxDigits ||
            value > (std::numeric_limits<std::uint64_t>::max() - 9) / 10) {
            return false;
        }
        value = value * 10 + static_cast<std::uint64_t>(digit - '0');
        return true;
    };
    for (const char c : decimal.integer) {
        if (!push(c)) {
            return std::nullopt;
        }
    }
    // A fraction shorter than the scale is filled with zeros, so 5 at scale 2 becomes 500. After a
    // nonzero digit these zeros count towards the limit too. `scale` must not be less than the
    // length of the fraction, or its last digits would be dropped.
    for (int i = 0; i < scale; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!push(at < decimal.fraction.size() ? decimal.fraction[at] : '0')) {
            return std::nullopt;
        }
    }
    return value;
}

UsageError BadSweep(std::string_view written, std::string_view why) {
    return UsageError{"bad sweep \"" + std::string(written) + "\": " + std::string(why)};
}

}  // namespace

Checked<Sweep> Sweep::Parse(std::string_view written) {
    const std::size_t equals = written.find('=');
    if (equals == std::string_view::npos) {
        return BadSweep(written, "expected NAME=START:STOP:STEP");
    }
    const std::optional<Quantity> quantity = QuantityNamed(written.substr(0, equals));
    if (!quantity) {
        return BadSweep(written, Quoted(written.substr(0, equals)) + " is not a quantity");
    }
    Sweep sweep;
    sweep.quantity_ = *quantity;

    std::array<Decimal, 3> parts{};
    std::array<std::string, 3> numbers;  // what the parts see
    std::string_view rest = written.substr(equals + 1);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t colon = rest.find(':');
        // The first two numbers must be followed by a colon and the third must not, so both a
        // missing and a fourth number are refused here.
        if ((i < 2) == (colon == std::string_view::npos)) {
            return BadSweep(written, "expected three numbers START:STOP:STEP");
        }
        const Checked<GivenValue> given = SplitValue(*quantity, rest.substr(0, colon));
        if (!given.ok()) {
            return BadSweep(written, given.failure().message);
        }
        // A number without a unit agrees with whatever unit the others have; only two differing
        // written units clash.
        if (given.value().unitItem) {
            if (sweep.unitItem_ && sweep.unitItem_ != given.value().unitItem) {
                return BadSweep(written, "the numbers are given in different units");
            }
            sweep.unitItem_ = given.value().unitItem;
        }
        numbers[i] = given.value().Number();
        const std::optional<Decimal> decimal = ReadDecimal(numbers[i]);
        if (!decimal) {
            return BadSweep(written, Quoted(numbers[i]) + " is not digits with at most one \".\"");
        }
        parts[i] = *decimal;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }

    // The longest fraction sets the scale for all three: 0.5:2:0.25 has scale 2 and becomes 50,
    // 200 and 25.
    for (const Decimal& part : parts) {
        sweep.scale_ = std::max(sweep.scale_, static_cast<int>(part.fraction.size()));
    }
    const std::optional<std::uint64_t> start = Scaled(parts[0], sweep.scale_);
    const std::optional<std::uint64_t> stop = Scaled(parts[1], sweep.scale_);
    const std::optional<std::uint64_t> step = Scaled(parts[2], sweep.scale_);
    if (!start || !stop || !step) {
        return BadSweep(written, "more digits than a sweep can count exactly");
    }
    // The count below divides by the step.
    if (*step == 0) {
        return BadSweep(written, "the step must be above zero");
    }
    // The subtraction below is unsigned and would wrap. STOP equal to START is allowed and gives
    // one value.
    if (*stop < *start) {
        return BadSweep(written, "STOP is below START");
    }
    sweep.start_ = *start;
    sweep.step_ = *step;
    // The division rounds down, so STOP is itself a value only when the steps land on it: 0:1:0.3
    // gives 10 / 3 + 1 = 4 values, the last 0.9.
    sweep.count_ = (*stop - *start) / *step + 1;
    return sweep;
}

// `k` counts from zero and must be below the sweep's count.
std::string Sweep::ValueText(std::uint64_t k) const {
    // start + k * step never passes STOP, which fits.
    std::string digits = std::to_string(start_ + k * step_);
    const auto scale = static_cast<std::size_t>(scale_);
    // At least one digit has to remain before the point: 75 at scale 2 becomes "075" and then
    // "0.75".
    if (digits.size() <= scale) {
        digits.insert(0, scale + 1 - digits.size(), '0');
    }
    std::string text = digits.substr(0, digits.size() - scale);
    std::string_view fraction = std::string_view(digits).substr(digits.size() - scale);
    // Trailing zeros go, and the point with them when nothing is left: 100 at scale 2 is written
    // "1".
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    return text;
}

}  // namespace velmora::cli
