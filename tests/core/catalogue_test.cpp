#include "core/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velmora {
namespace {

// The calculate command builds a code from the ticked boxes and Yes answers in
// digit order: each of the 511 selections must find the entry of its own code,
// or none when the catalogue lists no such code.
TEST(Catalogue, EverySelectionFindsItsOwnEntryOrNone) {
    std::size_t found = 0;
    for (unsigned set = 1; set < (1U << 9U); ++set) {
        std::string code;
        for (unsigned digit = 1; digit <= 9; ++digit) {
            if ((set & (1U << (digit - 1))) != 0) {
                code += static_cast<char>('0' + digit);
            }
        }
        SCOPED_TRACE(code);
        const auto entry = FindEntry(code);
        const bool listed = std::ranges::find(AllCodes(), code) != AllCodes().end();
        ASSERT_EQ(entry.has_value(), listed);
        if (entry) {
            EXPECT_EQ(entry->code, code);
            ++found;
        }
    }
    EXPECT_EQ(found, AllCodes().size());
}

TEST(Catalogue, CodesThatAreNotBuiltIn) {
    for (const char* code : {"", "367", "123456789", "0", "21", "10", "1 2", "11", "122", "3a"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(FindEntry(code).has_value());
    }
}

}  // namespace
}  // namespace velmora
