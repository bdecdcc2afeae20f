#pragma once
// A tween made of tweens and callbacks placed on one timeline. Append puts a
// tween after everything so far, Join alongside the last one placed, Insert
// at a given second; intervals stretch the timeline and callbacks fire when
// it passes them. The tweens inside take their start values when the
// timeline first reaches them, so a chain of moves of one object runs from
// where each previous move ended. A sequence runs linearly unless given an
// ease, loops as one piece (endless loops of a tween inside run once), and is
// built before it first runs: additions after that are refused.
//
//   Sequence pop = Tweens::CreateSequence();
//   pop.Append(Tweens::Scale(icon, 1.3f, 0.1f)).Append(Tweens::Scale(icon, 1.0f, 0.1f));

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore;

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const SequenceCore& body);

  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& Insert(float atSeconds, Tween tween);
  Sequence& AppendInterval(float seconds);
  // Shifts everything placed so far later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  SequenceCore* Editable(const char* operation) const;
  static void Place(SequenceCore& body, double atSeconds, const Tween& tween);
};

// The body of a sequence.
class SequenceCore : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  void Insert(double atSeconds, TweenCore& tween);
  void InsertCallback(double atSeconds, std::function<void()> callback);
  // Makes the timeline at least `seconds` long.
  void Stretch(double seconds) { duration = std::max(duration, seconds); }
  void Shift(double seconds);
  double lastInsertAt() const { return lastInsertAt_; }

  bool Animates(const Object* object) const override;
  void Reset() override;

 protected:
  void Apply(double easedFraction, std::int64_t loop) override;
  void Rewind() override;
  // False once its own target or anything a tween inside writes to is gone.
  bool Alive() const override;
  void OnKilled(bool quietly) override;

 private:
  struct Item {
    double start, end;  // seconds on the sequence's timeline
    double length;      // of the tween, exactly: end - start may round
    TweenCore* tween;   // null for a callback
    std::function<void()> callback;
  };

  // Moves the timeline from `position_` to `to` within one loop; false when the sequence must stop.
  bool Step(double to);
  static void Place(Item& item, double to);
  void RewindTweens();

  std::vector<Item> items_;
  double lastInsertAt_ = 0;
  double position_ = 0;
  std::int64_t loop_ = 0;
  bool atLoopStart_ = true;  // what sits at the current position has not run yet
};

}  // namespace engine
