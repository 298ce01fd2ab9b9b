#include "core/number_text.h"

#include "core/number_conversion.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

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
