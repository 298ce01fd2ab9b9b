#include "core/number_conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

#include "core/number_text.h"
#include "tests/support/case_table.h"

namespace velmora {
namespace {

using conversion::Converted;
using conversion::Reading;
using testing::CaseRow;

double Exactly(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << text;
    return value;
}

// The reading a row expects, in the form ReadNumber reports it.
NumberReading ExpectedReading(const std::string& expected) {
    if (expected == "out of range") {
        return {ReadStatus::OutOfRange, 0.0};
    }
    if (expected == "not a number") {
        return {ReadStatus::NotANumber, 0.0};
    }
    return {ReadStatus::Ok, Exactly(expected)};
}

// The program's texts and readings take the library's conversions here; the
// page's take the portable ones. Both must meet every row.
TEST(NumberConversion, BothPathsMeetTheSharedTable) {
    for (const CaseRow& row : testing::ReadCaseTable("number_texts.tsv", 3)) {
        const std::string& form = row[0];
        const std::string& input = row[1];
        const std::string& expected = row[2];
        SCOPED_TRACE(form + " " + input.substr(0, 40));
        if (form == "single" || form == "double") {
            const double value = form == "single"
                                     ? static_cast<double>(static_cast<float>(Exactly(input)))
                                     : Exactly(input);
            const int digits = form == "single" ? 7 : 15;
            EXPECT_EQ(
                form == "single" ? FormatSingle(static_cast<float>(value)) : FormatDouble(value),
                expected);
            EXPECT_EQ(conversion::PortableGeneralText(value, digits), expected);
        } else {
            ASSERT_EQ(form, "read");
            const NumberReading wanted = ExpectedReading(expected);
            const NumberReading read = ReadNumber(input);
            EXPECT_EQ(read.status, wanted.status);
            EXPECT_EQ(read.value, wanted.value);
            if (wanted.status != ReadStatus::NotANumber) {
                const Converted portable = conversion::PortableReadFixed(input);
                EXPECT_EQ(portable.reading,
                          wanted.status == ReadStatus::Ok ? Reading::Ok : Reading::OutOfRange);
                EXPECT_EQ(portable.value, wanted.value);
            }
        }
    }
}

// Every kind of double the bits can make (subnormals, huge and tiny values,
// values near a rounding tie) in both text forms, and the texts read back.
TEST(NumberConversion, PortablePathAgreesWithTheLibraryOnRandomValues) {
    std::mt19937_64 bits(20261222);
    for (int i = 0; i < 200000; ++i) {
        const double value = std::bit_cast<double>(bits());
        if (!std::isfinite(value)) {
            continue;
        }
        for (const int digits : {7, 15, 17}) {
            const std::string text = conversion::StandardGeneralText(value, digits);
            ASSERT_EQ(conversion::PortableGeneralText(value, digits), text)
                << "digits " << digits << " bits " << std::bit_cast<std::uint64_t>(value);
            if (value > 0 && text.find('E') == std::string::npos) {
                ASSERT_EQ(conversion::PortableReadFixed(text), conversion::StandardReadFixed(text))
                    << text;
            }
        }
    }
}

// Digit strings such as an engineer or a paste may bring, long ones included.
TEST(NumberConversion, PortableReadingAgreesWithTheLibraryOnRandomTexts) {
    std::mt19937 pick(5);
    for (int i = 0; i < 100000; ++i) {
        std::string text(std::uniform_int_distribution<std::size_t>(1, 40)(pick), '0');
        for (char& c : text) {
            c = static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(pick));
        }
        // One character, not the string ".": GCC 12 warns falsely (-Wrestrict,
        // inside libstdc++) of inserting a string literal.
        text.insert(std::uniform_int_distribution<std::size_t>(0, text.size())(pick), 1, '.');
        ASSERT_EQ(conversion::PortableReadFixed(text), conversion::StandardReadFixed(text)) << text;
    }
}

}  // namespace
}  // namespace velmora
