// A value given by name, as a script or a command line writes it.

#include "window/given_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace velmora::window {
namespace {

// A value as scripts write it: E-notation becomes the plain decimal of
// exactly the same number; what is no number says so.
TEST(GivenValue, NumbersAsOtherProgramsWriteThem) {
    using enum Quantity;
    struct Case {
        Quantity quantity;
        const char* written;
        const char* typed;  // nullptr: refused
        std::optional<int> unitItem = std::nullopt;
        const char* said = "";
    };
    const Case cases[] = {
        {Stress, "3.423266E+08Pa", "342326600", 2},
        {Thickness, "5e-05", "0.00005"},
        {Thickness, "1.5e0", "1.5"},
        {Thickness, "12.50E-1", "1.25"},
        {Thickness, ".5e1", "5"},
        {Thickness, "0e5", "0"},
        {Thickness, "1e-400", "0.<399 zeros>1"},
        {Modulus, "2e5 MPa", "200000", 0},
        {Modulus, "200000 N/mm^2", "200000", 0},
        {Thickness, "1..2", "1..2"},  // the window's to judge, in its words
        {Modulus, "200,000", nullptr, {}, "\"200,000\" is not a number (E)"},
        {Thickness, "abc", nullptr, {}, "\"abc\" is not a number (t)"},
        {Thickness, "-5", nullptr, {}, "\"-5\" is not a number (t)"},
        {Thickness, "1.2.3e4", nullptr, {}, "is not a number"},
        {Thickness, "1e99999", nullptr, {}, "more than an input box holds"},
        {Load, "5MPa", nullptr, {}, "\"MPa\" is not a unit of P (N, kgf)"},
        {Thickness, "1mm", nullptr, {}, "\"1mm\" is not a value of t"},
        {Stress, "1E+08Pascal", nullptr, {}, "\"Pascal\" is not a unit of sigma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const Checked<GivenValue> given = SplitValue(c.quantity, c.written);
        if (c.typed == nullptr) {
            ASSERT_FALSE(given.ok()) << given.value().Number();
            EXPECT_NE(given.failure().message.find(c.said), std::string::npos)
                << given.failure().message;
            continue;
        }
        ASSERT_TRUE(given.ok()) << given.failure().message;
        const std::string typed = std::string_view(c.typed).starts_with("0.<399")
                                      ? "0." + std::string(399, '0') + "1"
                                      : std::string(c.typed);
        EXPECT_EQ(given.value().Number(), typed);
        EXPECT_EQ(given.value().unitItem, c.unitItem);
    }
}

}  // namespace
}  // namespace velmora::window
