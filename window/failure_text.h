#pragma once

#include <string>
#include <string_view>

namespace velmora {
struct Failure;
}

namespace velmora::window {

inline constexpr const char* kFailureTitle = "注意";

// What the user is told when a calculation has no value, in plain Japanese,
// lines joined by a carriage return. A text that is not a number is quoted
// with its quantity's name; an arithmetic failure names the inputs that read
// as zero (if any) and ends with the arithmetic code of the run.
std::string FailureText(const Failure& failure, std::string_view code);

}  // namespace velmora::window
