// What a calculate command costs once the inputs are read: the catalogue entry
// with its evaluators and result texts, and the number texts on their own.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "bench/family_codes.h"
#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/working_values.h"
#include "tests/core/values_fixture.h"
#include "window/result_panel.h"

namespace velmora {
namespace {

// Values across the range a result row shows: plain, small, and both
// scientific ends, so the timing covers every branch of the formatting.
constexpr std::array kSingles{456.4355F, 342.3266F, 0.000012F, 3.423266E+08F, 1.0F};
constexpr std::array kDoubles{456.435464587638, 342.326598440729, 0.0000125, 3.42326598440729E+20,
                              10.0};
constexpr std::array<std::string_view, 5> kTypedTexts{"10", "0.3", "200000", ".5", "1..2"};

template <typename Values, typename Format>
void FormatEach(benchmark::State& state, const Values& values, Format format) {
    for (auto _ : state) {
        for (const auto value : values) {
            benchmark::DoNotOptimize(format(value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void BM_FormatSingle(benchmark::State& state) {
    FormatEach(state, kSingles, FormatSingle);
}
void BM_FormatDouble(benchmark::State& state) {
    FormatEach(state, kDoubles, FormatDouble);
}
void BM_ReadNumber(benchmark::State& state) {
    FormatEach(state, kTypedTexts, ReadNumber);
}

BENCHMARK(BM_FormatSingle);
BENCHMARK(BM_FormatDouble);
BENCHMARK(BM_ReadNumber);

// One code of each family on the worked example, found and shown on a panel as
// a calculate command does. An entry that fails there would time its failure
// path, so it is reported instead.
void BM_RunEntry(benchmark::State& state, std::string_view code) {
    const WorkingValues example = testing::WorkedExample();
    {
        ResultPanel panel;
        if (testing::ShowCode(code, example, panel).has_value()) {
            state.SkipWithError("the entry fails on the worked example");
            return;
        }
    }
    ResultPanel panel;
    for (auto _ : state) {
        benchmark::DoNotOptimize(testing::ShowCode(code, example, panel));
        benchmark::DoNotOptimize(panel);
    }
}

const bool kRegistered = [] {
    for (const bench::FamilyCode& family : bench::kFamilyCodes) {
        benchmark::RegisterBenchmark(("BM_RunEntry/" + std::string(family.name)).c_str(),
                                     BM_RunEntry, family.code);
    }
    return true;
}();

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
