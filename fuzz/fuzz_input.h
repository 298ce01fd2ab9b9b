#pragma once

// Turns fuzzer bytes into the record a calculate command would hand to an entry.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "core/quantity.h"
#include "core/units.h"
#include "core/working_values.h"

namespace velmora::fuzz {

// Splits the bytes at '|' into fields: the first chooses the code, the next three
// the unit codes of P, σ and E, then up to nine input texts in digit order.
inline std::vector<std::string_view> Fields(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> fields;
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= all.size()) {
        const std::size_t bar = all.find('|', start);
        const std::size_t end = bar == std::string_view::npos ? all.size() : bar;
        fields.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

inline UnitCode UnitFrom(std::string_view field) {
    const int pick = field.empty() ? 0 : static_cast<unsigned char>(field.front()) % 3;
    return pick == 0 ? UnitCode::Newton : pick == 1 ? UnitCode::Kilogram : UnitCode::Pascal;
}

// P, σ and E are numbers after the input pass; a text that is not one leaves them
// unread, as a ticked quantity's stale input would be.
inline WorkingValues ValuesFrom(const std::vector<std::string_view>& fields) {
    WorkingValues values;
    values.unitP = UnitFrom(fields.size() > 1 ? fields[1] : "") == UnitCode::Kilogram
                       ? UnitCode::Kilogram
                       : UnitCode::Newton;
    values.unitSigma = UnitFrom(fields.size() > 2 ? fields[2] : "");
    values.unitE = UnitFrom(fields.size() > 3 ? fields[3] : "");
    for (int i = 0; i < kQuantityCount; ++i) {
        const std::size_t at = 4 + static_cast<std::size_t>(i);
        const std::string text(at < fields.size() ? fields[at] : std::string_view{});
        const Quantity q = QuantityAt(i);
        if (Info(q).units == UnitFamily::None) {
            values[q].input = text;
        } else if (const NumberReading reading = ReadNumber(text);
                   reading.status == ReadStatus::Ok) {
            values[q].input = ToWorkingUnit(reading.value, values.UnitOf(q));
        }
    }
    return values;
}

}  // namespace velmora::fuzz
