/*
 * Reads the text a case gives for a quantity into the number for an input box and the unit item
 * after it. SplitValue takes the leading number characters, has ExponentLength and PlainDecimal
 * rewrite an exponent as a plain decimal, checks the length and looks up the rest as a unit. The
 * number as written is a view into the caller's text, so that text must outlive the GivenValue.
 * NotGivenText stands apart and words the refusal of a value that counts as missing.
 */
#include "window/given_value.h"

#include <algorithm>
#include <cstddef>

#include "core/units.h"
#include "window/calculate_command.h"
#include "window/case_names.h"
#include "window/input_filter.h"

namespace velmora::window {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

CaseError NotANumber(Quantity q, std::string_view text) {
    return CaseError{QuotedText(text) + " is not a number (" + std::string(AsciiName(q)) +
                     "): digits with at most one \".\", or E-notation as 5e-05"};
}

CaseError TooLong(Quantity q, std::size_t size) {
    return CaseError{"the value of " + std::string(AsciiName(q)) + " has " + std::to_string(size) +
                     " characters, more than an input box holds (" +
                     std::to_string(kInputTextLimit) + ")"};
}

// The length of an exponent "e-05" at the start of `text`; 0 when there is none.
std::size_t ExponentLength(std::string_view text) {
    if (text.empty() || (text[0] != 'e' && text[0] != 'E')) {
        return 0;
    }
    std::size_t at = 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    const std::size_t digits = at;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    // Without a digit there is no exponent: "5e" and "5e-" give 0, and the "e" is left for
    // SplitValue to treat as a unit.
    return at > digits ? at : 0;
}

// "3.423266" with "E+08" as the decimal "342326600": the point moved, no digit
// changed, so the window reads the very number the notation means. Leading
// zeros and the zeros that end a fraction go; nothing when the mantissa is
// not digits with at most one point, or the text would not fit an input box.
std::optional<std::string> PlainDecimal(Quantity q, std::string_view mantissa,
                                        std::string_view exponent,
                                        std::optional<CaseError>& error) {
    const std::size_t point = mantissa.find('.');
    std::string digits(mantissa.substr(0, point));
    if (point != std::string_view::npos) {
        digits += mantissa.substr(point + 1);
    }
    // The page's library has no std::ranges::count.
    if (digits.empty() || std::count(mantissa.begin(), mantissa.end(), '.') > 1) {
        return std::nullopt;
    }
    exponent.remove_prefix(1);
    const bool negative = exponent.front() == '-';
    if (exponent.front() == '+' || negative) {
        exponent.remove_prefix(1);
    }
    long long shift = 0;
    for (const char c : exponent) {
        // The cap is applied at each digit, so an exponent of any length cannot overflow the sum.
        shift = std::min<long long>(shift * 10 + (c - '0'), 1'000'000);
    }
    shift = negative ? -shift : shift;
    // Where the point stands among the digits once moved.
    const long long integerDigits =
        static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point) + shift;
    // An estimate that leaves out the "0." (the 2 cancels out below), made before any zeros are
    // written, so that "1e999999" is refused without building a million characters.
    const long long size =
        std::max<long long>(integerDigits, static_cast<long long>(digits.size())) +
        std::max<long long>(-integerDigits, 0) + 2;
    if (size > static_cast<long long>(kInputTextLimit) + 2) {
        error = TooLong(q, static_cast<std::size_t>(size - 2));
        return std::nullopt;
    }
    std::string text;
    // "5e-05" has integerDigits 1 - 5 = -4, which gives "0." + "0000" + "5"; "3.423266E+08" has 1
    // + 8 = 9 for 7 digits, so two zeros follow them; "12.5e0" has 2 and stays "12.5".
    if (integerDigits <= 0) {
        text = "0." + std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
    } else if (integerDigits >= static_cast<long long>(digits.size())) {
        text = digits + std::string(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
    } else {
        text = digits.substr(0, static_cast<std::size_t>(integerDigits)) + "." +
               digits.substr(static_cast<std::size_t>(integerDigits));
    }
    // Only zeros after a point may go; those of "100" carry value. "1.50e1" stands here as "15.0"
    // and loses the zero, then the bare point.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    const std::size_t firstSignificant = text.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        return "0";
    }
    // When the first character that is not "0" is the point, one zero stays before it: "00.5"
    // keeps "0.5", while "0070" keeps "70".
    const std::size_t keep =
        text[firstSignificant] == '.' ? firstSignificant - 1 : firstSignificant;
    return text.substr(keep == std::string::npos ? 0 : keep);
}

}  // namespace

Checked<GivenValue> SplitValue(Quantity q, std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && IsNumberCharacter(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    GivenValue given{text.substr(0, end), std::nullopt, std::nullopt};
    // The exponent is tried before the unit, so "5e3" is never looked up as a unit "e3". It needs
    // a number before it: "e5" falls through and is refused below.
    if (const std::size_t exponent = ExponentLength(text.substr(end)); exponent > 0 && end > 0) {
        std::optional<CaseError> error;
        std::optional<std::string> plain =
            PlainDecimal(q, text.substr(0, end), text.substr(end, exponent), error);
        // The decimal is missing in both failures, so the error has to be looked at first to tell
        // a too long number from a malformed one.
        if (error) {
            return *error;
        }
        if (!plain) {
            return NotANumber(q, text);
        }
        end += exponent;
        given.plain = std::move(plain);
        given.written = text.substr(0, end);
    }
    // The window's box takes no longer text, and a cut one would be another number.
    if (given.Number().size() > kInputTextLimit) {
        // This counts the "0." that PlainDecimal's estimate leaves out: "1e-32766" passes there
        // with 32766 but is 32768 characters long here.
        return TooLong(q, given.Number().size());
    }
    std::string_view unit = text.substr(end);
    while (!unit.empty() && unit.front() == ' ') {
        unit.remove_prefix(1);
    }
    if (unit.empty()) {
        return given;
    }
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // "-5" has no number at its start and "5,3" has no letter after it, so neither reaches the
    // unit lookup.
    if (end == 0 || !letter(unit.front())) {
        return NotANumber(q, text);
    }
    if (UnitsOf(Info(q).units).empty()) {
        return CaseError{QuotedText(text) + " is not a value of " + std::string(AsciiName(q)) +
                         ": a number without a unit"};
    }
    const Checked<int> item = UnitItemNamed(q, unit);
    if (!item.ok()) {
        return item.failure();
    }
    given.unitItem = item.value();
    return given;
}

std::optional<CaseError> NotGivenText(Quantity q, std::string_view text) {
    if (!CountsAsMissing(text)) {
        return std::nullopt;
    }
    const std::string name(AsciiName(q));
    const std::string what = text.empty()  ? "an empty " + name
                             : text == "0" ? std::string("0")
                                           : QuotedText(text);
    return CaseError{what + " counts as not given; leave " + name + " out to find it"};
}

}  // namespace velmora::window
