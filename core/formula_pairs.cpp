#include <stdexcept>

#include "core/families.h"

namespace velmora {

std::optional<Failure> RunFormulaPair(std::string_view, WorkingValues&, ResultPanel&) {
    throw std::logic_error("formula pairs are not built yet");
}

}  // namespace velmora
