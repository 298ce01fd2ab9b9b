#include "core/number_text.h"

#include "core/number_conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/support/shown_number.h"

namespace velmora {
namespace {

TEST(NumberText, TextFormsRoundToTheirSignificantDigits) {
    struct Case {
        const char* name;
        double value;
        const char* single;
        const char* dbl;
    };
    const Case cases[] = {
        {"fifteen digits", 12.3456789012345, "12.34568", "12.3456789012345"},
        {"no trailing zeros", 12.5, "12.5", "12.5"},
        {"one third", 1.0 / 3.0, "0.3333333", "0.333333333333333"},
        {"two thirds", 2.0 / 3.0, "0.6666667", "0.666666666666667"},
        {"integer", 200000.0, "200000", "200000"},
        {"zero", 0.0, "0", "0"},
        {"negative zero", -0.0, "0", "0"},
        {"last plain single", 9999999.0, "9999999", "9999999"},
        {"first scientific single", 10000000.0, "1E+07", "10000000"},
        {"pascal stress", 342326600.0, "3.423266E+08", "342326600"},
        {"last plain double", 999999999999999.0, "1E+15", "999999999999999"},
        {"first scientific double", 1e15, "1E+15", "1E+15"},
        {"smallest plain", 0.0001, "0.0001", "0.0001"},
        {"first small scientific", 0.00001234, "1.234E-05", "1.234E-05"},
        {"three-digit exponent", 1e-300, "0", "1E-300"},
        {"rounds up to next power", 9.9999999, "10", "9.9999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatSingle(static_cast<float>(c.value)), c.single);
        EXPECT_EQ(FormatDouble(c.value), c.dbl);
    }
}

TEST(NumberText, SingleValueNearestAThirdShowsSevenDigits) {
    EXPECT_EQ(FormatSingle(1.0F / 3.0F), "0.3333333");
    EXPECT_EQ(FormatSingle(std::numeric_limits<float>::max()), "3.402823E+38");
}

TEST(NumberText, ReadsPlainDecimalsOnly) {
    struct Case {
        const char* text;
        ReadStatus status;
        double value;
    };
    const std::string tooLarge = std::string(400, '9');
    const Case cases[] = {
        {"12", ReadStatus::Ok, 12.0},        {".5", ReadStatus::Ok, 0.5},
        {"12.", ReadStatus::Ok, 12.0},       {"00", ReadStatus::Ok, 0.0},
        {"0.0", ReadStatus::Ok, 0.0},        {"007.25", ReadStatus::Ok, 7.25},
        {"", ReadStatus::NotANumber, 0},     {".", ReadStatus::NotANumber, 0},
        {"1..2", ReadStatus::NotANumber, 0}, {"1.2.3", ReadStatus::NotANumber, 0},
        {"-5", ReadStatus::NotANumber, 0},   {"+5", ReadStatus::NotANumber, 0},
        {"1e5", ReadStatus::NotANumber, 0},  {"inf", ReadStatus::NotANumber, 0},
        {"nan", ReadStatus::NotANumber, 0},  {" 5", ReadStatus::NotANumber, 0},
        {"5 ", ReadStatus::NotANumber, 0},   {"1,5", ReadStatus::NotANumber, 0},
        {"0x10", ReadStatus::NotANumber, 0}, {tooLarge.c_str(), ReadStatus::OutOfRange, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const NumberReading reading = ReadNumber(c.text);
        EXPECT_EQ(reading.status, c.status);
        if (c.status == ReadStatus::Ok) {
            EXPECT_EQ(reading.value, c.value);
        }
    }
}

TEST(NumberText, LongDigitStringsStillRead) {
    const std::string longDigits = "1" + std::string(299, '0');
    const NumberReading reading = ReadNumber(longDigits);
    ASSERT_EQ(reading.status, ReadStatus::Ok);
    EXPECT_EQ(reading.value, 1e299);
    EXPECT_EQ(ReadNumber("0." + std::string(10000, '0') + "1").status, ReadStatus::OutOfRange);
}

// Short texts are read by one division of their digits by a power of ten,
// which is exact only while both are doubles exactly. Random texts of every
// length around that limit must give the very double the general conversion
// gives, or a result's last digit would change with the way it was read.
TEST(NumberText, ShortDecimalsReadAsTheGeneralConversionReadsThem) {
    std::mt19937_64 random(20261223);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 24);
        std::string text;
        for (int k = 0; k < digits; ++k) {
            text += static_cast<char>('0' + random() % 10);
        }
        const auto point = random() % static_cast<std::uint64_t>(digits + 2);
        if (point <= static_cast<std::uint64_t>(digits)) {
            text.insert(point, 1, '.');
        }
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::fixed);
        const NumberReading reading = ReadNumber(text);
        ASSERT_EQ(reading.status, ReadStatus::Ok) << text;
        ASSERT_EQ(reading.value, expected) << text;
    }
}

// Most values are rounded by one scaling with a power of ten instead of the
// general conversion; every text must still be the one that conversion gives.
// Random bit patterns cover every magnitude; the listed values sit on the
// edges: exact halves at the last digit, and values that round up to the next
// power of ten.
TEST(NumberText, TextFormsAreTheGeneralConversionsTexts) {
    std::mt19937_64 random(20261224);
    std::vector<float> singles{1234567.5F, 1234568.5F, 9999999.5F, 999999.94F, 0.000099999994F,
                               8388607.5F, 16777215.0F, 1e-5F, 123456.75F,
                               // The point at each place of seven digits, and none.
                               1.0F, 1000000.0F, 1234567.0F, 120.5F, 0.0001F, 0.00012345F, 1e7F,
                               12345678.0F, 1.5e-5F};
    std::vector<double> doubles{
        0.5,      2.5, 1e15 - 0.5, 99999999999999.95, 0.000099999999999999995, 123456789012345.5,
        0.1 + 0.2};
    for (int i = 0; i < 300000; ++i) {
        const auto bits = static_cast<std::uint32_t>(random());
        const float single = std::bit_cast<float>(bits & 0x7FFFFFFFU);
        if (std::isfinite(single)) {
            singles.push_back(single);
        }
        const double wide = std::bit_cast<double>(random() & 0x7FFFFFFFFFFFFFFFULL);
        if (std::isfinite(wide)) {
            doubles.push_back(wide);
        }
        // Values of the sizes bellows have, where the fast path is taken.
        const double typical = std::ldexp(static_cast<double>(random() >> 11),
                                          -53 + static_cast<int>(random() % 60) - 20);
        doubles.push_back(typical);
        singles.push_back(static_cast<float>(typical));
    }
    for (const float single : singles) {
        ASSERT_EQ(FormatSingle(single), testing::GeneralText(static_cast<double>(single), 7))
            << std::hexfloat << single;
    }
    for (const double wide : doubles) {
        ASSERT_EQ(FormatDouble(wide), testing::GeneralText(wide, 15)) << std::hexfloat << wide;
    }
}

// Qt sets the C locale from the environment; a German or Japanese desktop must
// still read and write "." as the decimal point.
TEST(NumberText, IndependentOfTheLocale) {
    for (const char* name : {"de_DE.UTF-8", "ja_JP.UTF-8"}) {
        SCOPED_TRACE(name);
        const std::string saved = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, name) == nullptr) {
            ADD_FAILURE() << "locale " << name << " is not generated on this machine";
            continue;
        }
        EXPECT_EQ(FormatDouble(12.5), "12.5");
        EXPECT_EQ(FormatSingle(0.25F), "0.25");
        EXPECT_EQ(ReadNumber("12.5").value, 12.5);
        EXPECT_EQ(ReadNumber("12,5").status, ReadStatus::NotANumber);
        // The page's path runs printf and strtod, which follow the locale unless told not to.
        EXPECT_EQ(conversion::PortableGeneralText(12.5, 15), "12.5");
        EXPECT_EQ(conversion::PortableReadFixed("12.5").value, 12.5);
        EXPECT_EQ(conversion::PortableReadFixed("12,5").reading, conversion::Reading::Invalid);
        std::setlocale(LC_ALL, saved.c_str());
    }
}

}  // namespace
}  // namespace velmora
