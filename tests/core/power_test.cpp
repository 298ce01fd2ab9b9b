#include "core/power.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/case_table.h"
#include "tests/support/power_arguments.h"

namespace velmora {
namespace {

// x^q correctly rounded to a double by MPFR, subnormals and overflow included.
class ExactPower {
  public:
    ExactPower() {
        mpfr_set_emin(-1073);
        mpfr_set_emax(1024);
        mpfr_inits2(53, x_, q_, y_, static_cast<mpfr_ptr>(nullptr));
    }
    ~ExactPower() { mpfr_clears(x_, q_, y_, static_cast<mpfr_ptr>(nullptr)); }
    ExactPower(const ExactPower&) = delete;
    ExactPower& operator=(const ExactPower&) = delete;

    double operator()(double x, double q) {
        mpfr_set_d(x_, x, MPFR_RNDN);
        mpfr_set_d(q_, q, MPFR_RNDN);
        const int direction = mpfr_pow(y_, x_, q_, MPFR_RNDN);
        mpfr_subnormalize(y_, direction, MPFR_RNDN);
        return mpfr_get_d(y_, MPFR_RNDN);
    }

  private:
    mpfr_t x_, q_, y_;
};

bool SameDouble(double a, double b) {
    return testing::BitsOfDouble(a) == testing::BitsOfDouble(b) || (std::isnan(a) && std::isnan(b));
}

struct Named {
    const char* name;
    Exponent exponent;
};

constexpr Named kExponents[] = {
    {"Half", Exponent::Half},
    {"ThreeHalves", Exponent::ThreeHalves},
    {"Two", Exponent::Two},
    {"FiveHalves", Exponent::FiveHalves},
    {"Three", Exponent::Three},
    {"OneThird", Exponent::OneThird},
    {"OneOverTwoAndHalf", Exponent::OneOverTwoAndHalf},
    {"OneOverOneAndHalf", Exponent::OneOverOneAndHalf},
};

// Random arguments per exponent besides the fixed hard ones. The full count is
// what the page's test checks its digest against; VELMORA_POWER_CASES runs
// fewer (the sanitizer build does).
std::uint64_t RandomCount() {
    const char* set = std::getenv("VELMORA_POWER_CASES");
    return set != nullptr ? std::strtoull(set, nullptr, 10) : testing::kPowerRandomCount;
}

class PowerAgainstMpfr : public ::testing::TestWithParam<Named> {};

// Every argument, hard and random, gives MPFR's correctly rounded double; the
// digest of the results is the one recorded for the page's test to meet.
TEST_P(PowerAgainstMpfr, EveryResultIsTheNearestDouble) {
    const Exponent exponent = GetParam().exponent;
    const double q = ExponentValue(exponent);
    ExactPower exact;
    const std::uint64_t count = RandomCount();
    const std::vector<double> args = testing::PowerArguments(count);
    // The exact decision is otherwise taken too rarely to be checked: it is
    // run alone on every 16th argument too.
    int differences = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const double x = args[i];
        const double wanted = exact(x, q);
        const double fast = Power(x, exponent);
        const double decided = i % 16 == 0 ? PowerDecidedExactly(x, exponent) : wanted;
        if ((!SameDouble(fast, wanted) || !SameDouble(decided, wanted)) && ++differences <= 5) {
            ADD_FAILURE() << "x = " << std::hexfloat << x << ": " << fast << " (exactly " << decided
                          << "), nearest " << wanted;
        }
    }
    EXPECT_EQ(differences, 0) << args.size() << " arguments";
    if (count == testing::kPowerRandomCount) {
        for (const testing::CaseRow& row : testing::ReadCaseTable("power_digests.tsv", 2)) {
            if (row[0] == GetParam().name) {
                EXPECT_EQ(std::to_string(testing::PowerDigest(args, exponent)), row[1]);
            }
        }
    }
}

std::string NameOf(const ::testing::TestParamInfo<Named>& exponent) {
    return exponent.param.name;
}

INSTANTIATE_TEST_SUITE_P(Exponents, PowerAgainstMpfr, ::testing::ValuesIn(kExponents), NameOf);

// The edges of the domain, where the answer is a convention rather than a rounding.
TEST(Power, SignsZerosInfinitiesAndNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const Named& e : kExponents) {
        SCOPED_TRACE(e.name);
        const bool whole = e.exponent == Exponent::Two || e.exponent == Exponent::Three;
        EXPECT_TRUE(SameDouble(Power(0.0, e.exponent), 0.0));
        EXPECT_EQ(Power(inf, e.exponent), inf);
        EXPECT_TRUE(std::isnan(Power(std::nan(""), e.exponent)));
        EXPECT_EQ(std::isnan(Power(-2.0, e.exponent)), !whole);
    }
    EXPECT_EQ(Power(-3.0, Exponent::Three), -27.0);
    EXPECT_EQ(Power(-3.0, Exponent::Two), 9.0);
    EXPECT_TRUE(SameDouble(Power(-0.0, Exponent::Three), -0.0));
    EXPECT_EQ(Power(1.0, Exponent::OneThird), 1.0);
    EXPECT_EQ(Power(8.0, Exponent::OneThird), 2.0) << "2^(1 - 2^-54) lies nearer 2";
    EXPECT_EQ(Power(4.0, Exponent::Half), 2.0);
    EXPECT_EQ(Power(4.0, Exponent::ThreeHalves), 8.0);
    EXPECT_EQ(Power(4.0, Exponent::FiveHalves), 32.0);
}

// A batch asks for the same powers row after row, and a repeated one is looked
// up: over a thousand typed values (more than the look-up holds at once), each
// asked for every exponent and then all asked again, every answer is the power
// of its own argument and exponent.
TEST(Power, AskedAgainIsStillThePowerOfItsOwnArgument) {
    int differences = 0;
    for (int round = 0; round < 2; ++round) {
        for (int k = 1; k <= 1200; ++k) {
            const double x = k / 100.0;
            for (const Named& e : kExponents) {
                const double power = Power(x, e.exponent);
                if (!SameDouble(power, PowerDecidedExactly(x, e.exponent)) && ++differences <= 5) {
                    ADD_FAILURE() << e.name << " of " << x << " in round " << round << ": "
                                  << power;
                }
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace velmora
