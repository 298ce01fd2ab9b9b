#include <gtest/gtest.h>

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

TEST(InputFilterTest, InsertedTextIsTakenOrRefusedWhole) {
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"12.5", true}, {"..", true},  {"", true},     {"1e-5", false}, {"-5", false},
        {"1,5", false}, {" 5", false}, {"5\n", false}, {"１２", false}, {"+3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AcceptsInsertedText(c.text), c.accepted);
    }
}

}  // namespace
}  // namespace velmora::window
