/*
 * Runs playback as a small state machine over two numbers, age_ and particlesEnd_. While enabled,
 * a system belongs to ParticleAgeing, whose Run calls Simulate to advance the age and stop the
 * system once emission is over and the age reaches particlesEnd_. The public controls go through
 * ForSystems, which applies them to this system alone or to the whole hierarchy.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct ParticleAgeing {
  static constexpr SystemPhase kPhase = SystemPhase::Late;
  static constexpr int kPriority = 300;
  static constexpr const char* kName = "particles";
  MemberList<ParticleSystem> members;
  void Run() {
    members.ForEach(
        [](ParticleSystem* ps) { ps->Simulate(ps->main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); });
  }
};
}  // namespace

void ParticleSystem::MainModule::Reflect(Fields& f) {
  f("duration", duration);
  f("loop", loop);
  f("playOnAwake", playOnAwake);
  f("startLifetime", startLifetime);
  f("simulationSpeed", simulationSpeed);
  f("useUnscaledTime", useUnscaledTime);
}

void ParticleSystem::Reflect(Fields& f) { f("main", main); }

void ParticleSystem::Awake() {
  if (!renderer()) gameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
  membership_.Join<ParticleAgeing>(this);
  // Only this system starts here; a child has its own OnEnable and its own playOnAwake.
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  // Ending in Stopped matters for the next OnEnable: PlayOne returns early for a system still
  // Playing and would not restart it.
  StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
  membership_.Leave();
}

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& f) {
  if (!withChildren) {
    f(this);
    return;
  }
  for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>()) f(ps);
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem* ps) { ps->PlayOne(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSystems(withChildren, [behavior](ParticleSystem* ps) { ps->StopOne(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem* ps) {
    // Pausing twice must not store Paused in pausedFrom_, or resuming would leave the system
    // paused.
    if (ps->state_ != State::Playing && ps->state_ != State::Stopping) return;
    ps->pausedFrom_ = ps->state_;
    ps->state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem* ps) {
    if (ps->emitting_) return;
    // Moving the end to the current age leaves no particle alive. A paused system stays Paused and
    // stops at the first Simulate after it resumes.
    ps->particlesEnd_ = ps->age_;
    if (ps->state_ != State::Paused) ps->state_ = State::Stopped;
  });
}

void ParticleSystem::PlayOne() {
  if (state_ == State::Paused) {
    // age_ is kept, and a system paused while Stopping goes back to Stopping without emitting
    // again.
    state_ = pausedFrom_;
    return;
  }
  if (state_ == State::Playing) return;
  state_ = State::Playing;
  emitting_ = true;
  age_ = 0;
  particlesEnd_ = main.startLifetime;
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
  if (state_ == State::Paused) state_ = pausedFrom_;
  if (state_ == State::Stopped) return;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    emitting_ = false;
    state_ = State::Stopped;
    return;
  }
  // Stopped at age 3 with a lifetime of 5, the last particle dies at age 8. If emission had
  // already ended, the earlier end stands.
  if (emitting_) {
    emitting_ = false;
    particlesEnd_ = age_ + main.startLifetime;
  }
  state_ = age_ >= particlesEnd_ ? State::Stopped : State::Stopping;
}

void ParticleSystem::Simulate(float seconds) {
  if (state_ != State::Playing && state_ != State::Stopping) return;
  age_ += seconds * main.simulationSpeed;
  if (emitting_) {
    if (!main.loop && age_ >= main.duration) {
      emitting_ = false;
      // Counted from duration and not from age_, which may have overshot: with 5 and 5, a step
      // landing on 5.2 still gives 10.
      particlesEnd_ = main.duration + main.startLifetime;
    } else {
      particlesEnd_ = age_ + main.startLifetime;
    }
  }
  // Tested after the emission check, so one long step can end both emission and playback.
  if (!emitting_ && age_ >= particlesEnd_) state_ = State::Stopped;
}

float ParticleSystem::time() const {
  if (main.duration <= 0) return 0;
  // At age 12 with a duration of 5, a looping system reports 2 and a single run 5.
  return main.loop ? std::fmod(age_, main.duration) : std::min(age_, main.duration);
}

}  // namespace engine
