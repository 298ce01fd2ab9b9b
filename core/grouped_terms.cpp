#include <stdexcept>

#include "core/families.h"

namespace velmora {

std::optional<Failure> RunGroupedTerm(std::string_view, WorkingValues&, ResultPanel&) {
    throw std::logic_error("grouped terms are not built yet");
}

}  // namespace velmora
