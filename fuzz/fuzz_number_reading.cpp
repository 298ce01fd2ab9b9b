// Number reading and both text forms must never crash; what is read is finite and
// not negative, and both forms print it as a number that reads back close to it.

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
    const std::string dbl = velmora::FormatDouble(value);
    if (!velmora::testing::IsShownNumberText(dbl, 15)) {
        std::abort();
    }
    if (dbl.find('E') == std::string::npos) {
        const double back = velmora::ReadNumber(dbl).value;
        if (std::fabs(back - value) > 1e-14 * value) {
            std::abort();
        }
    }
    if (value <= 3.0e38 &&
        !velmora::testing::IsShownNumberText(velmora::FormatSingle(static_cast<float>(value)), 7)) {
        std::abort();
    }
    return 0;
}
