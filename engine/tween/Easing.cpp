/*
 * Computes the easing curves as pure functions of the time fraction. Evaluate picks the formula by
 * enum value; many Out curves are the In curve turned round as 1 - f(1 - t), and the InOut curves
 * join two half-height pieces at t = 0.5. The extra parameters matter only to Back and Elastic.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

float Power(float t, int n) {
  float p = 1;
  for (int i = 0; i < n; ++i) p *= t;
  return p;
}
// t^n for the In curves, mirrored for Out and joined at the middle for InOut.
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// With n = 2, t = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; both halves
// meet at 0.5.
float InOutPower(float t, int n) { return t < 0.5f ? 0.5f * Power(2 * t, n) : 1 - 0.5f * Power(2 - 2 * t, n); }

// Four parabolas that touch 1 where they join. Since k equals d * d, the first reaches 1 at t =
// 1/d. Each later one is centred between its ends and lifted to fit: the second is 0.5/d from its
// centre at either end, giving 0.25 + 0.75 = 1. Changing one constant breaks the joins.
float OutBounce(float t) {
  constexpr float k = 7.5625f, d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// The wobble of the Elastic curves: amplitudes below 1 would not reach the ends.
float ElasticShift(float& amplitude, float period) {
  // The amplitude is a reference, so the caller goes on with the raised value.
  if (amplitude < 1) {
    amplitude = 1;
    return period / 4;
  }
  // Shifts the sine so that amplitude times sine is exactly 1 at the end of the curve. At
  // amplitude 1 this equals period / 4, as above.
  return period / kTwoPi * std::asin(1 / amplitude);
}

float InElastic(float t, float a, float p) {
  // The decaying power never reaches 0, so the ends are pinned by hand.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = ElasticShift(a, p);
  return -(a * std::exp2(10 * (t - 1)) * std::sin((t - 1 - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = ElasticShift(a, p);
  return a * std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

// Negative while t is below s / (s + 1), about 0.63 for the default overshoot, and exactly 1 at t
// = 1.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

}  // namespace

float Easing::DefaultParameter(Ease ease) {
  switch (ease) {
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
      return kBackOvershoot;
    default:
      return kElasticAmplitude;
  }
}

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
  const float s = overshootOrAmplitude;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return 0.5f * (1 - std::cos(Mathf::PI * t));
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // At t = 0 the power would still be 2^-10, about 0.001, so 0 is returned outright.
      return t <= 0 ? 0 : std::exp2(10 * (t - 1));
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? 0.5f * std::exp2(20 * t - 10) : 1 - 0.5f * std::exp2(10 - 20 * t);
    case Ease::InCirc:
      // The Circ curves need t within 0..1: past 1 this root is of a negative number and gives
      // NaN.
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t)) : 0.5f * (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1);
    case Ease::InBack:
      return InBack(t, s);
    case Ease::OutBack:
      return 1 - InBack(1 - t, s);
    case Ease::InOutBack:
      // Each half is drawn at half height, which would also halve the swing, so the overshoot is
      // raised, from 1.70158 to about 2.59 by default.
      return t < 0.5f ? 0.5f * InBack(2 * t, s * 1.525f) : 1 - 0.5f * InBack(2 - 2 * t, s * 1.525f);
    case Ease::InElastic:
      return InElastic(t, s, period);
    case Ease::OutElastic:
      return OutElastic(t, s, period);
    case Ease::InOutElastic:
      return t < 0.5f ? 0.5f * InElastic(2 * t, s, period) : 0.5f + 0.5f * OutElastic(2 * t - 1, s, period);
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f + 0.5f * OutBounce(2 * t - 1);
  }
  // Reached only by a value outside the enum, which then runs linearly.
  return t;
}

}  // namespace engine
