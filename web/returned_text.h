#pragma once

#include <string>

namespace velmora::web {

// Keeps `text` for the page to read: valid until the next call that returns one.
const char* Returned(std::string text);

}  // namespace velmora::web
