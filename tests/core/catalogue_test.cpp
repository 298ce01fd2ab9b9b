#include "core/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velmora {
namespace {

TEST(Catalogue, HoldsOneHundredSixtyFiveAscendingDigitCodes) {
    const auto codes = AllCodes();
    ASSERT_EQ(codes.size(), 165U);
    for (const std::string_view code : codes) {
        SCOPED_TRACE(std::string(code));
        EXPECT_FALSE(code.empty());
        EXPECT_TRUE(std::ranges::is_sorted(code));
        EXPECT_EQ(std::ranges::adjacent_find(code), code.end()) << "repeated digit";
        ASSERT_TRUE(FindEntry(code).has_value());
        EXPECT_EQ(FindEntry(code)->code, code);
    }
}

TEST(Catalogue, FamiliesAndLayouts) {
    struct Case {
        const char* code;
        Family family;
        Layout layout;
    };
    const Case cases[] = {
        {"1", Family::Direct, Layout::FirstRow},
        {"2", Family::Direct, Layout::SecondRow},
        {"5", Family::Direct, Layout::FirstRow},
        {"9", Family::Direct, Layout::TwoRows},
        {"12", Family::Direct, Layout::TwoRows},
        {"25", Family::Direct, Layout::TwoRows},
        {"13", Family::Reference, Layout::FirstRowNotes},
        {"59", Family::Reference, Layout::FirstRowNotes},
        {"134", Family::GroupedTerm, Layout::FirstRowNotes},
        {"3456789", Family::GroupedTerm, Layout::FirstRowNotes},
        {"34", Family::FormulaPair, Layout::NotesOnly},
        {"89", Family::FormulaPair, Layout::NotesOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto entry = FindEntry(c.code);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->family, c.family);
        EXPECT_EQ(entry->layout, c.layout);
    }
}

TEST(Catalogue, CodesThatAreNotBuiltIn) {
    for (const char* code : {"", "367", "123456789", "0", "21", "10", "1 2", "11", "122", "3a"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(FindEntry(code).has_value());
    }
}

}  // namespace
}  // namespace velmora
