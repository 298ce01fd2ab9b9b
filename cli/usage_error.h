#pragma once

#include <string>

#include "core/failure.h"

namespace velmora::cli {

// A command line, batch header or batch line that asks for something the
// program cannot do; the text says what, in the words of the command line.
struct UsageError {
    std::string message;
};

// A value read from the command line or a batch, or why it cannot be read.
template <typename T>
using Checked = Result<T, UsageError>;

}  // namespace velmora::cli
