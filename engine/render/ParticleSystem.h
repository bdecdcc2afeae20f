#pragma once
// A particle effect. Headless no particles are simulated: the system keeps
// its playback state and ages with game time, so the game sees it play,
// stop emitting, and end once its last particle would have died (the
// emission's end plus `startLifetime`).
//
// Activation restarts a system that plays on awake; deactivation stops and
// clears it. Systems with `withChildren` act on every active particle system
// below them too. Each system draws through the ParticleSystemRenderer on its
// object (added when the object has none).

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// Draws a particle system's particles; sorting order and materials as any renderer.
class ParticleSystemRenderer : public Renderer {};

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5;       // seconds of one emission cycle
    bool loop = true;         // cycles again after `duration`
    bool playOnAwake = true;  // plays whenever the object becomes active
    float startLifetime = 5;  // seconds a particle lives
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    void Reflect(Fields& fields);
  };
  MainModule main;

  // Starts from the beginning, or resumes a paused system; a playing one goes on.
  void Play(bool withChildren = true);
  // StopEmitting lets live particles finish their lives; StopEmittingAndClear ends at once.
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  // Removes live particles; an emitting system goes on emitting.
  void Clear(bool withChildren = true);

  // Emitting or, after the emission's natural end, while particles live; not after Stop.
  bool isPlaying() const { return state_ == State::Playing; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  bool isPaused() const { return state_ == State::Paused; }
  // Nothing emitting and no particle alive.
  bool isStopped() const { return state_ == State::Stopped; }
  bool IsAlive() const { return state_ != State::Stopped; }
  // Seconds into the current cycle.
  float time() const;
  ParticleSystemRenderer* renderer() const { return GetComponent<ParticleSystemRenderer>(); }

  // Ages by `seconds` of the system's clock (before the simulation speed).
  void Simulate(float seconds);

  void Reflect(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Stopping, Paused };
  template <class F>
  void ForSystems(bool withChildren, F&& f);
  void PlayOne();
  void StopOne(ParticleSystemStopBehavior behavior);

  State state_ = State::Stopped;
  State pausedFrom_ = State::Stopped;
  bool emitting_ = false;
  float age_ = 0;           // seconds since Play
  float particlesEnd_ = 0;  // age at which the last live particle dies
  SystemMembership<ParticleSystem> membership_;
};

}  // namespace engine
