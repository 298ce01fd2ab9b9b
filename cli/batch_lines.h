#pragma once

// The lines of a batch: which column holds what, and each line typed into the
// values of its case, or why it cannot be.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/csv.h"
#include "cli/usage_error.h"
#include "core/quantity.h"
#include "window/case_values.h"

namespace velmora::cli {

using window::CaseValues;

// A quantity a batch gives, with the columns of its value and its unit.
struct GivenColumns {
    Quantity quantity = Quantity::Load;
    std::size_t value = 0;
    std::optional<std::size_t> unit;
    std::uint64_t numberBit = 0;  // the value column's bit in CsvRecord::numbers, if it has one
};

// Where a batch finds each given quantity on its lines, and the columns that
// are no quantity, which pass through.
struct BatchColumns {
    std::array<std::optional<std::size_t>, kQuantityCount> value{};
    std::array<std::optional<std::size_t>, kQuantityCount> unit{};
    std::vector<GivenColumns> given;  // the same, of the quantities given alone, in table order
    std::vector<std::size_t> passed;
    std::vector<std::string> passedNames;
    std::size_t count = 0;
    QuantitySet quantities;
};

// Reads the header: a column named as a quantity gives it, NAME_unit its
// unit; any other column passes through. A quantity given on the command line
// as well is refused.
Checked<BatchColumns> ReadHeader(const CsvRecord& header, const QuantitySet& constants);

// Types the lines of one batch, one after another, into the values of their
// cases. A batch writes the same unit on line after line: what a unit cell
// named is kept, and the same cell on the next line is not looked up again.
class LineTyper {
  public:
    LineTyper(const BatchColumns& columns, char delimiter)
        : columns_(columns), delimiter_(delimiter), units_(columns.given.size()) {}

    // Types one line into `values`; a usage error when it cannot be typed. A
    // line that cannot echoes every cell as read, whichever of them is wrong.
    std::optional<UsageError> Type(const CsvRecord& record, CaseValues& values);

    // The quantities of the line typed last whose cells are digits and "."
    // alone, as they are typed.
    const QuantitySet& Numbers() const { return numbers_; }

  private:
    // The last unit cell of a quantity that named a unit (empty before one
    // did), and its item.
    struct UnitSeen {
        std::string cell;
        int item = 0;
    };

    const BatchColumns& columns_;
    char delimiter_;
    std::vector<UnitSeen> units_;  // by the given quantity's place in BatchColumns::given
    QuantitySet numbers_;
};

// A line that gives nothing: every cell empty, or, where the batch gives
// quantities, every cell of a quantity and its unit (a line of an earlier
// run's output marked empty has its line number and mark, and nothing more).
bool AllEmpty(const CsvRecord& record, const BatchColumns* columns = nullptr);

// Why a line as long as the reader's bound is not read; `what` names it.
std::string LongLine(const CsvRecord& record, std::string_view what);

}  // namespace velmora::cli
