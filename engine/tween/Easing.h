#pragma once
// The standard easing curves. Each maps a fraction of a tween's time (0..1)
// to a fraction of its change; every curve gives 0 at 0 and 1 at 1, and Back
// and Elastic overshoot in between.

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease of every tween that sets none: a quick start that settles gently.
// Sequences themselves run linearly; the tweens inside keep their own eases.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

struct Easing {
  static constexpr float kBackOvershoot = 1.70158f;  // how far Back curves swing past the ends
  static constexpr float kElasticAmplitude = 1.0f;   // peak of the Elastic wobble, at least 1
  static constexpr float kElasticPeriod = 0.3f;      // length of one wobble, as a fraction of the tween

  // The overshoot (Back) or amplitude (Elastic) an ease uses unless told otherwise.
  static float DefaultParameter(Ease ease);
  static float Evaluate(Ease ease, float t) { return Evaluate(ease, t, DefaultParameter(ease), kElasticPeriod); }
  // `overshootOrAmplitude` shapes Back and Elastic, `period` Elastic only.
  static float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);
};

}  // namespace engine
