/*
 * Checks that IntCast turns doubles into integers by truncating or rounding up, and clamps what
 * does not fit. A plain C++ cast of such a value is undefined behaviour.
 */
#include "core/framework/IntCast.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct CastCase {
  double value;
  int trunc;
  int ceil;
};

class IntCasts : public ::testing::TestWithParam<CastCase> {};

TEST_P(IntCasts, StayInRangeWhateverTheValue) {
  EXPECT_EQ(IntCast::Trunc(GetParam().value), GetParam().trunc);
  EXPECT_EQ(IntCast::Ceil(GetParam().value), GetParam().ceil);
}

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// 2147483646.5 lies just below the largest int: it truncates to 2147483646 and rounds up to the
// maximum itself without overflow. NaN has no nearest limit and gives 0.
INSTANTIATE_TEST_SUITE_P(Values, IntCasts,
                         ::testing::Values(CastCase{7.9, 7, 8}, CastCase{-7.9, -7, -7}, CastCase{0, 0, 0},
                                           CastCase{1e12, kMax, kMax}, CastCase{-1e12, kMin, kMin},
                                           CastCase{std::numeric_limits<double>::infinity(), kMax, kMax},
                                           CastCase{std::numeric_limits<double>::quiet_NaN(), 0, 0},
                                           CastCase{2147483646.5, 2147483646, kMax}));

TEST(IntCast, WiderIntegersTakeWiderValues) {
  EXPECT_EQ(IntCast::Trunc<std::int64_t>(1e12), 1'000'000'000'000);
}

}  // namespace
