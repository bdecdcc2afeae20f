/*
 * Turns calls on a handle into changes of the pooled body it names. A handle holds no pointer,
 * only the manager's serial, a slot and a generation, and each call looks the body up again
 * through Body, so a stale handle finds nothing and the call does nothing. Settings are written
 * straight into the body, while the delay and the controls go through TopLevelBody, which refuses
 * tweens that a sequence drives. The timing itself runs in TweenCore.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween(const TweenCore& body)
    : owner_(TweenManager::Current().serial()), slot_(body.slot()), generation_(body.generation()) {}

TweenCore* Tween::Body() const {
  // Owner 0 marks a default-made handle, as serials start at 1. The engine check comes before
  // Current, which needs an engine to ask.
  if (owner_ == 0 || !Engine::Exists()) return nullptr;
  return TweenManager::Current().Find(owner_, slot_, generation_);
}

TweenCore* Tween::TopLevelBody(const char* operation) const {
  TweenCore* body = Body();
  if (body && body->nested()) {
    Debug::LogWarning(std::string("Tween: ") + operation + " ignored on a tween inside a sequence");
    return nullptr;
  }
  return body;
}

Tween& Tween::SetEase(Ease ease) { return SetEase(ease, Easing::DefaultParameter(ease)); }

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (TweenCore* body = Body()) {
    body->ease = ease;
    body->easeParameter = overshootOrAmplitude;
    // A period of zero or less falls back to the default.
    body->easePeriod = period > 0 ? period : Easing::kElasticPeriod;
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenCore* body = Body()) {
    // Any negative count becomes -1, endless, and 0 becomes 1, so a tween runs at least once.
    body->loops = loops < 0 ? -1 : std::max(loops, 1);
    body->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // The delay is taken up at the first Advance; a change after that counts only from the next
  // Restart.
  if (TweenCore* body = TopLevelBody("SetDelay")) body->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (TweenCore* body = Body()) body->unscaledTime = unscaledTime;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenCore* body = Body()) body->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (TweenCore* body = Body()) body->SetTarget(target);
  return *this;
}

Tween& Tween::SetId(int id) {
  if (TweenCore* body = Body()) {
    body->id = id;
    // Separate from the number, so that 0 can be used as an id without matching tweens that were
    // given none.
    body->hasId = true;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  return SetCallback(&TweenSettings::onStart, std::move(callback));
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  return SetCallback(&TweenSettings::onUpdate, std::move(callback));
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  return SetCallback(&TweenSettings::onComplete, std::move(callback));
}
Tween& Tween::OnKill(std::function<void()> callback) {
  return SetCallback(&TweenSettings::onKill, std::move(callback));
}

// The member pointer selects which of the four callbacks to replace; a new callback replaces the
// previous one rather than adding to it.
Tween& Tween::SetCallback(std::function<void()> TweenSettings::*slot, std::function<void()> callback) {
  if (TweenCore* body = Body()) body->*slot = std::move(callback);
  return *this;
}

void Tween::Pause() {
  if (TweenCore* body = TopLevelBody("Pause")) body->Pause();
}

void Tween::Play() {
  if (TweenCore* body = TopLevelBody("Play")) body->Play();
}

void Tween::Restart() {
  if (TweenCore* body = TopLevelBody("Restart")) body->Restart();
}

void Tween::Kill(bool complete) {
  if (TweenCore* body = TopLevelBody("Kill")) body->Kill(complete);
}

void Tween::Complete() {
  if (TweenCore* body = TopLevelBody("Complete")) body->Complete();
}

bool Tween::IsPlaying() const {
  const TweenCore* body = Body();
  // Also true while the delay runs. Completing leaves the playing flag set, hence the second
  // check.
  return body && body->playing() && !body->complete();
}

bool Tween::IsComplete() const {
  const TweenCore* body = Body();
  return body && body->complete();
}

float Tween::Duration(bool includeLoops) const {
  const TweenCore* body = Body();
  if (!body) return 0;
  // Three loops of 0.5 seconds give 1.5, or 0.5 without loops.
  return static_cast<float>(includeLoops ? body->FullDuration() : body->duration);
}

float Tween::Elapsed() const {
  const TweenCore* body = Body();
  // Stays 0 during the delay, since only Goto moves it forward.
  return body ? static_cast<float>(body->elapsed()) : 0.0f;
}

}  // namespace engine
