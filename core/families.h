#pragma once

// The four families of catalogue entries. Each runner answers the codes of its
// own family only; the catalogue decides which family a code belongs to.

#include <optional>
#include <string_view>

#include "core/failure.h"

namespace velmora {

struct WorkingValues;
struct ResultPanel;

std::optional<Failure> RunDirectSolution(std::string_view code, WorkingValues& values,
                                         ResultPanel& panel);
std::optional<Failure> RunReferenceSolution(std::string_view code, WorkingValues& values,
                                            ResultPanel& panel);
std::optional<Failure> RunGroupedTerm(std::string_view code, WorkingValues& values,
                                      ResultPanel& panel);
std::optional<Failure> RunFormulaPair(std::string_view code, WorkingValues& values,
                                      ResultPanel& panel);

}  // namespace velmora
