// The core's powers as the WebAssembly build has them, for the test that runs
// under Node (powers.test.mjs): the digest of the same arguments the desktop's
// test checks against exact arithmetic, and single powers.

#include <emscripten/emscripten.h>

#include <string>

#include "core/power.h"
#include "tests/support/power_arguments.h"

extern "C" {

// The digest, in decimal, of the powers of the arguments for `randomCount`.
EMSCRIPTEN_KEEPALIVE const char* power_digest(int exponent, double randomCount) {
    static std::string kept;
    const auto count = static_cast<std::uint64_t>(randomCount);
    kept = std::to_string(velmora::testing::PowerDigest(velmora::testing::PowerArguments(count),
                                                        static_cast<velmora::Exponent>(exponent)));
    return kept.c_str();
}

EMSCRIPTEN_KEEPALIVE double power_of(double x, int exponent) {
    return velmora::Power(x, static_cast<velmora::Exponent>(exponent));
}

}  // extern "C"
