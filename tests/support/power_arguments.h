#pragma once

// The arguments the powers are checked on, the same on every build: a fixed
// generator of its own (the standard distributions differ between standard
// libraries), and a digest of the results, so that two builds can show they
// give the very same doubles without carrying millions of them.

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/power.h"

namespace velmora::testing {

// Random arguments per exponent in the full run.
constexpr std::uint64_t kPowerRandomCount = 1000000;

inline double DoubleFromBits(std::uint64_t bits) {
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

inline std::uint64_t BitsOfDouble(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// SplitMix64: every seed gives a well-mixed sequence of 64-bit words.
class Words {
  public:
    explicit Words(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

  private:
    std::uint64_t state_;
};

// The arguments that are hardest or most telling, then `randomCount` random ones:
// every power of two, the doubles next to 1, exact powers (ties among them) and
// the ends of the range; at random, half across every positive double and half
// across the designs a bellows has (1E-6 to 1E+8), a few with their last bits
// cleared so that exact and halfway powers turn up.
inline std::vector<double> PowerArguments(std::uint64_t randomCount) {
    std::vector<double> args;
    for (int k = -1074; k <= 1023; ++k) {
        args.push_back(k < -1022 ? DoubleFromBits(std::uint64_t{1} << (k + 1074))
                                 : DoubleFromBits(static_cast<std::uint64_t>(k + 1023) << 52));
    }
    const std::uint64_t one = BitsOfDouble(1.0);
    for (std::uint64_t d = 1; d <= 2000; ++d) {
        args.push_back(DoubleFromBits(one + d));
        args.push_back(DoubleFromBits(one - d));
    }
    // n^2, n^3 and n^5 for whole n, and n^2 · 2^k for n of 18 bits, whose
    // halves and cubes land exactly on or halfway between doubles.
    for (std::uint64_t n = 1; n <= 3000; ++n) {
        const auto v = static_cast<double>(n);
        args.push_back(v);
        args.push_back(v * v);
        args.push_back(v * v * v);
        if (n < 1400) {
            args.push_back(v * v * v * v * v);
        }
    }
    Words words(21);
    for (int i = 0; i < 20000; ++i) {
        const auto n = static_cast<double>((words.Next() >> 46) | 1);  // odd, 18 bits
        const int k = static_cast<int>(words.Next() % 200) - 100;
        args.push_back(n * n * DoubleFromBits(static_cast<std::uint64_t>(2 * k + 1023) << 52));
        args.push_back(n * DoubleFromBits(static_cast<std::uint64_t>(k + 1023) << 52));
        const auto small = static_cast<double>((words.Next() >> 53) | 1);  // odd, 11 bits
        args.push_back(small * small *
                       DoubleFromBits(static_cast<std::uint64_t>(2 * k + 1023) << 52));
    }
    // The smallest and largest doubles and their neighbours.
    for (std::uint64_t d = 0; d < 1000; ++d) {
        args.push_back(DoubleFromBits(1 + d));
        args.push_back(DoubleFromBits(0x7fefffffffffffff - d));
        args.push_back(DoubleFromBits(0x0010000000000000 + d));
        args.push_back(DoubleFromBits(0x0010000000000000 - 1 - d));
    }
    for (std::uint64_t i = 0; i < randomCount; ++i) {
        std::uint64_t bits = words.Next() >> 1;
        if (i % 2 == 1) {
            // Exponents from 2^-20 to 2^27.
            bits = (bits & ((std::uint64_t{1} << 52) - 1)) | ((1003 + (bits >> 52) % 48) << 52);
        }
        if (i % 16 == 0) {
            bits &= ~((std::uint64_t{1} << 34) - 1);
        }
        if ((bits >> 52) == 0x7ff) {
            continue;
        }
        args.push_back(DoubleFromBits(bits));
    }
    return args;
}

// A digest of the results, order included.
inline std::uint64_t PowerDigest(const std::vector<double>& args, Exponent exponent) {
    std::uint64_t digest = 0xcbf29ce484222325;
    for (const double x : args) {
        digest = (digest ^ BitsOfDouble(Power(x, exponent))) * 0x100000001b3;
        digest ^= digest >> 29;
    }
    return digest;
}

}  // namespace velmora::testing
