#pragma once

// A series of values for one quantity, START:STOP:STEP, counted in decimal so
// that 0.1:0.5:0.05 gives exactly nine values and the last one is 0.5, not a
// binary neighbour of it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/usage_error.h"
#include "core/quantity.h"

namespace velmora::cli {

class Sweep {
  public:
    // Reads "t=0.1:0.5:0.05". Each of the three numbers is digits with at most
    // one "." and may carry the quantity's unit ("100:500:100kgf"); where more
    // than one does, they must agree. The step must be above zero and STOP not
    // below START.
    static Checked<Sweep> Parse(std::string_view written);

    Quantity quantity() const { return quantity_; }
    std::optional<int> unitItem() const { return unitItem_; }
    std::uint64_t Count() const { return count_; }

    // The k-th value (from 0) as it would be typed: "0.1", "0.15", "0.2";
    // no trailing zeros after the point, no point without digits after it.
    std::string ValueText(std::uint64_t k) const;

  private:
    Quantity quantity_ = Quantity::Load;
    std::optional<int> unitItem_;
    std::uint64_t start_ = 0;  // in units of 10^-scale_
    std::uint64_t step_ = 0;
    std::uint64_t count_ = 0;
    int scale_ = 0;
};

}  // namespace velmora::cli
