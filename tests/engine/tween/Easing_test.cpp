/*
 * Checks easing curves against hand-worked values and against each other. A table feeds one
 * parameterised test that samples the start, middle and end of each listed curve. Separate tests
 * compare the in and out forms at other points and vary the overshoot and amplitude arguments, so
 * an error that happens to vanish at the midpoint can still show up.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  float midpoint;  // value at t = 0.5, worked out by hand from the curve's formula
};

// The in-out curves all cross 0.5 at the middle by symmetry, and an out curve's midpoint is 1
// minus that of its in curve: InQuint gives 0.5^5 = 0.03125, OutQuint 0.96875.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 1 - std::sqrt(0.5f)},
    {Ease::OutSine, "OutSine", std::sqrt(0.5f)},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},  // 2^-5
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 1 - std::sqrt(0.75f)},
    {Ease::OutCirc, "OutCirc", std::sqrt(0.75f)},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InBack, "InBack", 0.25f * (2.70158f * 0.5f - 1.70158f)},  // below 0: it pulls back first
    {Ease::OutBack, "OutBack", 1 - 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},  // -(2^-5 * sin(-23 pi / 6))
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},  // 1 - (7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75)
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EaseCase. Failures then show the curve's name instead of raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EasingCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingCurve, StartsAtZeroEndsAtOneAndPassesItsMidpoint) {
  const EaseCase& c = GetParam();
  // The tight tolerance matters for curves that do not reach their ends by formula: 2^(10(t - 1))
  // is about 0.001 at t = 0, so the result there has to be brought to 0.
  EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.midpoint, 1e-5f);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryEase, EasingCurve, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

// An out curve is its in curve turned half round: out(t) = 1 - in(1 - t). For the quadratic pair
// at t = 0.3 that is 1 - 0.7^2 = 0.51.
TEST(Easing, OutCurvesMirrorTheirInCurves) {
  const Ease pairs[][2] = {{Ease::InSine, Ease::OutSine},     {Ease::InQuad, Ease::OutQuad},
                           {Ease::InCubic, Ease::OutCubic},   {Ease::InQuart, Ease::OutQuart},
                           {Ease::InQuint, Ease::OutQuint},   {Ease::InExpo, Ease::OutExpo},
                           {Ease::InCirc, Ease::OutCirc},     {Ease::InBack, Ease::OutBack},
                           {Ease::InBounce, Ease::OutBounce}, {Ease::InElastic, Ease::OutElastic}};
  for (const auto& pair : pairs) {
    for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
      EXPECT_NEAR(Easing::Evaluate(pair[1], t), 1 - Easing::Evaluate(pair[0], 1 - t), 1e-5f)
          << static_cast<int>(pair[0]);
    }
  }
}

TEST(Easing, BackOvershootAndElasticAmplitudeShapeTheCurve) {
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f, Easing::kElasticPeriod), 0.125f);  // no overshoot: cubic
  // With overshoot 3 the value is 0.25 * (4 * 0.5 - 3) = -0.25, further below zero than the
  // default's -0.088 or so.
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.5f, 3.0f, Easing::kElasticPeriod), Easing::Evaluate(Ease::InBack, 0.5f));
  // An amplitude below 1 could not reach the ends, so it is taken as 1.
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutElastic, 0.5f, 0.2f, 0.3f), Easing::Evaluate(Ease::OutElastic, 0.5f));
  // At t = 0.2 the curve is still swinging about 1, so a larger amplitude shows as a larger
  // distance from 1.
  EXPECT_GT(std::fabs(Easing::Evaluate(Ease::OutElastic, 0.2f, 2.0f, 0.3f) - 1),
            std::fabs(Easing::Evaluate(Ease::OutElastic, 0.2f) - 1));
}

TEST(Easing, DefaultIsOutQuad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }

}  // namespace
}  // namespace engine
