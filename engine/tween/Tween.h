#pragma once
// A handle to a running tween. Copies name the same tween; a handle whose
// tween was killed (or completed with auto-kill, or whose engine is gone)
// reads as inactive, and every call on it does nothing, so game code may keep
// one across frames and kill it without checking. Setters return the handle
// for chaining and are meant for the frame the tween is made in:
//
//   Tween pop = Tweens::Scale(icon, 1.4f, 0.1f).SetEase(Ease::Linear).OnComplete([this] { Settle(); });
//
// Controls on a tween inside a sequence are ignored: the sequence drives it.

#include <cstdint>
#include <functional>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Tween {
 public:
  Tween() = default;
  explicit Tween(const TweenCore& body);

  // ---- settings
  Tween& SetEase(Ease ease);
  // `overshootOrAmplitude`: how far Back swings, or the Elastic amplitude; `period`: the Elastic wobble.
  Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = Easing::kElasticPeriod);
  // `loops` -1 runs endlessly.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // True: runs on unscaled time, unaffected by the time scale.
  Tween& SetUpdate(bool unscaledTime);
  // False keeps the tween once complete, so it can be restarted.
  Tween& SetAutoKill(bool autoKill);
  // The object Tweens::Kill(target) finds it by; its destruction ends the tween quietly.
  Tween& SetTarget(Object* target);
  Tween& SetId(int id);
  Tween& OnStart(std::function<void()> callback);   // once, when it first runs after its delay
  Tween& OnUpdate(std::function<void()> callback);  // every frame it moves
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);  // when killed, by hand or by auto-kill

  // ---- control
  void Pause();
  void Play();
  void Restart();
  // `complete`: jump to the end and fire OnComplete first.
  void Kill(bool complete = false);
  void Complete();

  // ---- state
  bool IsActive() const { return Body() != nullptr; }
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds of one loop, or of all of them (the delay excluded; infinite when endless).
  float Duration(bool includeLoops = true) const;
  // Seconds run since the delay ended.
  float Elapsed() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& other) const = default;

 protected:
  friend class Sequence;
  TweenCore* Body() const;
  // The body, or null for an inactive handle or (with a warning) a tween inside a sequence.
  TweenCore* TopLevelBody(const char* operation) const;

 private:
  Tween& SetCallback(std::function<void()> TweenSettings::*slot, std::function<void()> callback);

  std::uint32_t owner_ = 0;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
