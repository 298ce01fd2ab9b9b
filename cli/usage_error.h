#pragma once

#include "window/case_error.h"

namespace velmora::cli {

// A command line, batch header or batch line that asks for something the
// program cannot do: a case error, in the words of the command line.
using UsageError = window::CaseError;
template <typename T>
using Checked = window::Checked<T>;
using window::Quoted;

}  // namespace velmora::cli
