#pragma once

// The codes the benchmarks time: one of each family of the catalogue, and a
// second and third direct one, whose formulas differ most in length.

#include <array>
#include <string_view>

namespace velmora::bench {

struct FamilyCode {
    std::string_view name;  // family and code, as the benchmark's name shows them
    std::string_view code;
};

inline constexpr std::array kFamilyCodes{
    FamilyCode{"direct_12", "12"},         FamilyCode{"direct_3", "3"},
    FamilyCode{"direct_25", "25"},         FamilyCode{"reference_13", "13"},
    FamilyCode{"grouped_term_134", "134"}, FamilyCode{"formula_pair_34", "34"},
};

}  // namespace velmora::bench
