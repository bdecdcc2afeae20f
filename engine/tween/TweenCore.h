#pragma once
// The pooled body behind every Tween handle: timing (delay, duration, loops,
// ease), the play state and the callbacks. A subclass captures its start
// value the first time the tween runs (after its delay) and applies an eased
// fraction; sequences step the tweens inside them. Bodies belong to the
// TweenManager and go back to its pool once killed.
//
// Callbacks may kill, complete or restart any tween, their own included, and
// create new ones; an exception from one is logged and the tween goes on.

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace engine {

class TweenManager;

enum class LoopType {
  Restart,  // every loop starts again from the start value
  Yoyo,     // every other loop runs backwards
};

// What game code sets on a tween, through its handle, before it first runs.
struct TweenSettings {
  double delay = 0;     // seconds before the first loop; loops do not repeat it
  double duration = 0;  // seconds of one loop
  int loops = 1;        // -1 runs endlessly
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  float easeParameter = Easing::DefaultParameter(kDefaultEase);  // Back overshoot or Elastic amplitude
  float easePeriod = Easing::kElasticPeriod;
  bool unscaledTime = false;  // runs on unscaled time, so a time scale of 0 does not stop it
  bool autoKill = true;       // killed when complete; otherwise kept for Restart
  int id = 0;
  bool hasId = false;
  std::function<void()> onStart, onUpdate, onComplete, onKill;
};

class TweenCore : public TweenSettings {
 public:
  TweenCore() = default;
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // What the tween belongs to, for Tweens::Kill(target); once that object is
  // destroyed the tween ends quietly, without callbacks.
  void SetTarget(Object* target);
  // True when this tween, or a tween inside it, belongs to `object`.
  virtual bool Animates(const Object* object) const { return state_.hasTarget && state_.target == object; }

  // ---- state
  bool started() const { return state_.started; }  // its start value is captured
  bool playing() const { return state_.playing; }
  bool complete() const { return state_.complete; }
  bool killed() const { return state_.killed; }
  bool nested() const { return state_.parent != nullptr; }
  double elapsed() const { return state_.elapsed; }  // seconds since the delay ended, loops included
  // Seconds of every loop, the delay excluded; infinite when endless, 0 when a loop takes no time.
  double FullDuration() const;

  // ---- control of a tween that is not inside a sequence
  // Moves the tween on by `seconds`: the delay first, then its loops; kills it when complete.
  void Advance(double seconds);
  void Pause() { state_.playing = false; }
  void Play() { state_.playing = true; }
  // Back to the start value and the delay, playing.
  void Restart();
  // To the end of the last loop (an endless tween: of the loop it is in), firing OnComplete.
  void Complete();
  void Kill(bool complete);
  // Ends without any callback: the target is gone.
  void KillQuietly();

  // ---- used by sequences and the manager
  // Places the tween `seconds` after its delay, capturing the start value on
  // the first call and firing OnStart, OnUpdate and OnComplete.
  void Goto(double seconds);
  // Marks a tween as running inside `sequence`; its delay becomes part of its place there.
  void Nest(TweenCore* sequence);
  TweenCore& Root();
  // Called on a body going back to the pool: defaults again, handles to it go stale.
  virtual void Reset();
  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }
  int kind() const { return kind_; }

 protected:
  // Captures the start value; the target is known to be alive.
  virtual void Startup() {}
  // Shows the tween at `easedFraction` of its change during loop `loop` (from 0).
  virtual void Apply(double easedFraction, std::int64_t loop) = 0;
  // Back to the start value after Restart; the tween has started.
  virtual void Rewind() { Apply(0, 0); }
  // False once anything the tween writes to is destroyed.
  virtual bool Alive() const { return !state_.hasTarget || state_.target != nullptr; }
  // The tween was killed; sequences kill what they hold.
  virtual void OnKilled(bool quietly) {}

  // Runs a callback slot, logging what it throws; true when the tween was
  // killed, completed or restarted meanwhile and the caller must stop.
  bool Fire(std::function<void()>& callback, std::uint32_t epoch);
  std::uint32_t epoch() const { return epoch_; }

 private:
  friend class TweenManager;
  friend class SequenceCore;
  void Finish(bool quietly);

  struct State {
    Ref<Object> target;
    bool hasTarget = false;
    double delayLeft = 0;
    double elapsed = 0;
    bool started = false;
    bool playing = true;
    bool complete = false;
    bool killed = false;
    bool delayPending = true;  // the delay is still to be taken from `delay`
    TweenCore* parent = nullptr;
  };

  State state_;
  std::uint32_t epoch_ = 0;  // bumped by kill, complete and restart; stops a stale Goto
  TweenManager* manager_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 1;
  int kind_ = 0;
};

}  // namespace engine
