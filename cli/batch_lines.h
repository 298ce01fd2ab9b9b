#pragma once

// The lines of a batch: which column holds what, and each line typed into the
// values of its case, or why it cannot be.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// The columns of a batch that the CSV output echoes as they stand: every
// echoed quantity's value column, then its unit column where it has units,
// side by side and in the output's order, as in a file this program wrote.
struct EchoStretch {
    std::size_t first = 0;  // the first column of the stretch
    std::size_t last = 0;   // its last column
};

// The stretch, when the batch's columns make one for the quantities echoed
// (`echoed`, in the output's order; a quantity given on the command line has
// no column, and so makes none).
std::optional<EchoStretch> EchoStretchOf(const BatchColumns& columns,
                                         std::span<const Quantity> echoed);

// Types the lines of one batch, one after another, into the values of their
// cases. A batch writes the same unit on line after line: what a unit cell
// named is kept, and the same cell on the next line is not looked up again.
class LineTyper {
  public:
    // With `stretch`, each line whose cells there are written as the output
    // writes them is echoed by those bytes (RawEcho).
    LineTyper(const BatchColumns& columns, char delimiter,
              std::optional<EchoStretch> stretch = std::nullopt)
        : columns_(columns),
          delimiter_(delimiter),
          stretch_(stretch),
          units_(columns.given.size()),
          valueBits_(ValueBits(columns)) {
        for (std::size_t i = 0; i < columns.given.size(); ++i) {
            const GivenColumns& given = columns.given[i];
            const auto slot = static_cast<std::size_t>(IndexOf(given.quantity));
            knownValues_.push_back({given.value, slot, given.quantity,
                                    given.unit || Info(given.quantity).units == UnitFamily::None});
            if (given.unit) {
                knownUnits_.push_back({*given.unit, slot, i});
            }
        }
    }

    // Types one line into `values`; a usage error when it cannot be typed. A
    // line that cannot echoes every cell as read, whichever of them is wrong.
    std::optional<UsageError> Type(const CsvRecord& record, CaseValues& values);

    // The quantities of the line typed last whose cells are digits and "."
    // alone, as they are typed.
    const QuantitySet& Numbers() const { return numbers_; }

    // The quantities of the line typed last that were found, as they were
    // typed, to be filled in (window::NotGiven) and to have their unit named
    // on the line or to have no units: nothing is left to ask of them before
    // the case runs. Empty for a line not typed the quick way.
    const QuantitySet& Filled() const { return filled_; }

    // The line typed last's bytes of the echo stretch, when they are the echo
    // as it would be written: every value cell digits and "." alone, typed as
    // it stands, and every unit cell, untrimmed, the very word the echo writes
    // of its unit. Empty otherwise, and after a line that could not be typed.
    std::string_view RawEcho() const { return rawEcho_; }

  private:
    // The last unit cell of a quantity that named a unit (empty before one
    // did), its item, and whether the cell is that item's own word (not
    // "MPa" for N/mm^2), as the echo writes it.
    struct UnitSeen {
        std::string cell;
        int item = 0;
        bool isWord = false;
    };

    // The bits in CsvRecord::numbers of every given value column; 0 when one
    // has none (a column past the 64th).
    static std::uint64_t ValueBits(const BatchColumns& columns);
    // Types a line the quick way, where it is the line a batch nearly always
    // has: every value a number as the reader marked it, every unit cell the
    // one the line before named (so neither trimmed nor looked up anew).
    // False where it is not, leaving `values` to the general way.
    bool TypeKnown(const CsvRecord& record, CaseValues& values);
    // The bytes of the echo stretch of a line's fields.
    std::string_view Stretch(const std::string_view* fields) const;

    // The columns of the given values and units, as the quick way reads them.
    struct KnownValue {
        std::size_t column;
        std::size_t slot;  // the quantity's place in CaseValues
        Quantity quantity;
        bool settlesUnit;  // the quantity has no units, or the line a unit cell for it
    };
    struct KnownUnit {
        std::size_t column;
        std::size_t slot;
        std::size_t given;  // the place in units_
    };

    const BatchColumns& columns_;
    std::vector<KnownValue> knownValues_;
    std::vector<KnownUnit> knownUnits_;
    char delimiter_;
    std::optional<EchoStretch> stretch_;
    std::string_view rawEcho_;
    std::vector<UnitSeen> units_;  // by the given quantity's place in BatchColumns::given
    std::uint64_t valueBits_;
    QuantitySet numbers_;
    QuantitySet filled_;
};

// A line that gives nothing: every cell empty, or, where the batch gives
// quantities, every cell of a quantity and its unit (a line of an earlier
// run's output marked empty has its line number and mark, and nothing more).
bool AllEmpty(const CsvRecord& record, const BatchColumns* columns = nullptr);

// Why a line as long as the reader's bound is not read; `what` names it.
std::string LongLine(const CsvRecord& record, std::string_view what);

}  // namespace velmora::cli
