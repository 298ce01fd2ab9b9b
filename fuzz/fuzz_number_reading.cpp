// Number reading and both text forms must never crash; what is read is finite and
// not negative, and both forms print it as a number that reads back close to it.
// The quick ways of reading and rounding must give exactly what the general
// conversions give.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "tests/support/shown_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const velmora::NumberReading reading = velmora::ReadNumber(text);
    if (reading.status != velmora::ReadStatus::Ok) {
        return 0;
    }
    const double value = reading.value;
    if (!std::isfinite(value) || value < 0.0) {
        std::abort();
    }
    double general = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), general, std::chars_format::fixed);
    if (general != value) {
        std::abort();
    }
    const std::string dbl = velmora::FormatDouble(value);
    if (dbl != velmora::testing::GeneralText(value, 15)) {
        std::abort();
    }
    if (!velmora::testing::IsShownNumberText(dbl, 15)) {
        std::abort();
    }
    if (dbl.find('E') == std::string::npos) {
        const double back = velmora::ReadNumber(dbl).value;
        if (std::fabs(back - value) > 1e-14 * value) {
            std::abort();
        }
    }
    if (value <= 3.0e38) {
        const auto single = static_cast<float>(value);
        const std::string shown = velmora::FormatSingle(single);
        if (!velmora::testing::IsShownNumberText(shown, 7) ||
            shown != velmora::testing::GeneralText(static_cast<double>(single), 7)) {
            std::abort();
        }
    }
    return 0;
}
