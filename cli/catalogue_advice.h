#pragma once

// What to change when the quantities not given make a set that the catalogue
// has no calculation for. The window tells the user to write to its
// developer; a command line has nobody to tell, only a set to change.

#include <optional>
#include <string>

#include "core/quantity.h"

namespace velmora::cli {

// Nothing when the catalogue holds the set of quantities not given; else a
// message that names them and says which one more quantity to give (one
// fewer to find) would make a set it holds, or, where no one quantity does,
// the fewest to give.
std::optional<std::string> OutsideCatalogue(const QuantitySet& given);

}  // namespace velmora::cli
