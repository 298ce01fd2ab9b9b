#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "window/input_filter.h"

namespace velmora::window {
namespace {

TEST(InputFilterTest, TypedCharacters) {
    for (char32_t c = 0; c < 128; ++c) {
        const bool expected = c == 8 || c == U'.' || (c >= U'0' && c <= U'9');
        EXPECT_EQ(PassesFilter(c), expected) << "character code " << static_cast<int>(c);
    }
    EXPECT_FALSE(PassesFilter(U'０')) << "full-width digits are not typed numbers";
}

TEST(InputFilterTest, InsertedTextIsTrimmedAndMadeHalfWidthOrRefusedWhole) {
    struct Case {
        const char* text;
        std::optional<std::string> inserted;
    };
    const std::optional<std::string> refused;
    const Case cases[] = {
        {"12.5", "12.5"},
        {"..", ".."},
        {"", ""},
        // A spreadsheet cell, and blanks around a value.
        {"200000\n", "200000"},
        {"200000\r\n", "200000"},
        {"\t0.3\t", "0.3"},
        {"  5 \r\n\t", "5"},
        {"\u30003\u3000", "3"},
        {" \n\t\u3000", ""},
        // What a Japanese input method writes.
        {"１２．５", "12.5"},
        {"\u3000０．３\n", "0.3"},
        {"９", "9"},
        // Anything else, and blanks inside the number, refuse the whole text.
        {"1e-5", refused},
        {"-5", refused},
        {"+3", refused},
        {"1,5", refused},
        {"1 2", refused},
        {"１\u3000２", refused},
        {"5\v", refused},
        {"－５", refused},      // a full-width minus
        {"\uFF1A", refused},    // "：", one code after "９"
        {"\uFF0F", refused},    // "／", one code before "０"
        {"٣", refused},         // an Arabic-Indic three
        {"\xEF\xBC", refused},  // a cut UTF-8 sequence
        {"\xFF", refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(InsertedText(c.text, 0), c.inserted);
    }
}

// A text that would not fit is refused whole: cut, 40,000 zeros and a "5" would
// be the number 0.
TEST(InputFilterTest, InsertedTextMustFitWholeBesideTheKeptText) {
    const std::string full(kInputTextLimit, '7');
    EXPECT_EQ(InsertedText(full, 0), full);
    EXPECT_EQ(InsertedText(full + "\n", 0), full) << "the blanks around it do not count";
    EXPECT_EQ(InsertedText(full + "7", 0), std::nullopt);
    EXPECT_EQ(InsertedText(std::string(40000, '0') + "5", 0), std::nullopt);
    EXPECT_EQ(InsertedText(std::string(5 << 20, '1'), 0), std::nullopt);
    EXPECT_EQ(InsertedText("55", kInputTextLimit - 2), "55");
    EXPECT_EQ(InsertedText("55", kInputTextLimit - 1), std::nullopt);
    EXPECT_EQ(InsertedText("", kInputTextLimit), "");
}

}  // namespace
}  // namespace velmora::window
