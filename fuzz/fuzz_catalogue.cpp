// Any inputs to any catalogue entry end in a failure, or in an answer that the
// window's formatter puts on the panel in its entry's layout, showing only
// finite numbers in the panel's forms.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/catalogue.h"
#include "fuzz/fuzz_input.h"
#include "tests/support/panel_rules.h"
#include "window/answer_text.h"
#include "window/result_panel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = velmora::fuzz::Fields(data, size);
    const auto codes = velmora::AllCodes();
    const std::size_t pick =
        fields.front().empty() ? 0
                               : static_cast<unsigned char>(fields.front().front()) % codes.size();
    const std::string_view code = codes[pick];

    const velmora::WorkingValues values = velmora::fuzz::ValuesFrom(fields);
    const velmora::CatalogueEntry entry = *velmora::FindEntry(code);
    const velmora::RunAnswer answer = velmora::RunEntry(entry, values);
    if (!answer.ok()) {
        return 0;
    }
    velmora::ResultPanel panel;
    velmora::ResetResults(panel);
    velmora::ShownAnswer shown;
    velmora::ShowAnswer(answer.value(), shown, panel);
    if (!velmora::testing::BrokenPanelRule(panel).empty() ||
        !velmora::testing::IsInLayout(panel, entry.layout)) {
        std::abort();
    }
    return 0;
}
