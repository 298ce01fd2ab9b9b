#include <stdexcept>

#include "core/families.h"

namespace velmora {

std::optional<Failure> RunReferenceSolution(std::string_view, WorkingValues&, ResultPanel&) {
    throw std::logic_error("reference solutions are not built yet");
}

}  // namespace velmora
