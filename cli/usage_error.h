#pragma once

#include <string>
#include <string_view>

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

// The user's own words in a message, between double quotes. Built by appending:
// GCC 12 warns falsely (-Wrestrict, inside libstdc++) of "\"" + std::string(...),
// which inserts at the front of the new string.
inline std::string Quoted(std::string_view words) {
    std::string quoted;
    quoted.reserve(words.size() + 2);
    return quoted.append(1, '"').append(words).append(1, '"');
}

}  // namespace velmora::cli
