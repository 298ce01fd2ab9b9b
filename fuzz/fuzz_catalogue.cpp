// Any inputs to any catalogue entry end in a panel filled in its entry's layout
// that shows only finite numbers in the panel's forms, or in a failure that
// leaves the panel untouched.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/catalogue.h"
#include "core/result_panel.h"
#include "fuzz/fuzz_input.h"
#include "tests/support/panel_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = velmora::fuzz::Fields(data, size);
    const auto codes = velmora::AllCodes();
    const std::size_t pick =
        fields.front().empty() ? 0
                               : static_cast<unsigned char>(fields.front().front()) % codes.size();
    const std::string_view code = codes[pick];

    const velmora::WorkingValues values = velmora::fuzz::ValuesFrom(fields);
    const velmora::CatalogueEntry entry = *velmora::FindEntry(code);
    velmora::ResultPanel panel;
    velmora::ResetResults(panel);
    const velmora::ResultPanel before = panel;

    if (velmora::ShowEntry(entry, values, panel)) {
        if (!(panel == before)) {
            std::abort();  // a failure must change nothing
        }
    } else if (!velmora::testing::BrokenPanelRule(panel).empty() ||
               !velmora::testing::IsInLayout(panel, entry.layout)) {
        std::abort();
    }
    return 0;
}
