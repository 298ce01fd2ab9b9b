#pragma once

#include <string>
#include <string_view>

#include "core/failure.h"

namespace velmora::window {

// A case, or a part of one, that cannot be typed into the window as it is
// written: the text says why, in English, the words of a script's author.
struct CaseError {
    std::string message;
};

// A value read from a case as written, or why it cannot be read.
template <typename T>
using Checked = Result<T, CaseError>;

// The user's own words in a message, between double quotes. Built by appending:
// GCC 12 warns falsely (-Wrestrict, inside libstdc++) of "\"" + std::string(...),
// which inserts at the front of the new string.
inline std::string Quoted(std::string_view words) {
    std::string quoted;
    quoted.reserve(words.size() + 2);
    return quoted.append(1, '"').append(words).append(1, '"');
}

}  // namespace velmora::window
