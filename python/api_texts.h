#pragma once

// The module's help texts and its type stubs, made from the quantities' and
// units' own tables, so that what a notebook's help and an editor's completion
// show cannot drift from what the module accepts. The module and the stub
// generator both take them from here.

#include <string>

namespace velmora::python {

std::string ModuleDoc();
std::string SolveDoc();
std::string SolveManyDoc();
std::string AnswerDoc();
std::string CalculationErrorDoc();

// The whole of velmora.pyi.
std::string StubText();

}  // namespace velmora::python
