#pragma once

// velmora-calc as a function of its arguments and streams, so that it can be
// run whole from a test or a benchmark.

#include <cstdio>
#include <span>
#include <string_view>

namespace velmora::cli {

struct Streams {
    std::FILE* in = stdin;
    std::FILE* out = stdout;
    std::FILE* err = stderr;
};

// Exit status: 0 when every case has a value, 1 when a case has none, 2 for a
// usage error, 3 for quantities to find that the catalogue has no calculation
// for; of several cases, the highest. A usage error in the arguments or a
// batch header stops before any case. 4 when the output could not be written
// whole, whatever the cases gave: a script must not take a cut file for a
// finished one.
inline constexpr int kStatusValue = 0;
inline constexpr int kStatusNoValue = 1;
inline constexpr int kStatusUsage = 2;
inline constexpr int kStatusUnknownCode = 3;
inline constexpr int kStatusWriteFailed = 4;

// `args` are the arguments after the program name.
int RunProgram(std::span<const std::string_view> args, const Streams& streams);

}  // namespace velmora::cli
