/*
 * Measures timers against a clock instead of summing frame times: elapsed time is the clock minus
 * a start time, and pausing or looping works by moving that start. Cancel and Pause store an
 * elapsed snapshot whose presence is also the flag. Registering finds or makes the manager, whose
 * update then drives each timer until it reports itself done.
 */
#include "core/framework/Timer.h"

#include <exception>
#include <string>
#include <utility>

#include "core/framework/TimerManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

Timer::TimerManager* FindIn(const std::vector<engine::GameObject*>& roots) {
  for (engine::GameObject* root : roots) {
    if (auto* manager = root->GetComponentInChildren<Timer::TimerManager>()) return manager;
  }
  return nullptr;
}

// An active manager already in a loaded scene or among the kept objects.
Timer::TimerManager* FindExistingManager() {
  if (auto* kept = FindIn(engine::Engine::Current().persistentScene().roots)) return kept;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    if (auto* found = FindIn(engine::SceneManager::GetSceneAt(i).GetRootGameObjects())) return found;
  }
  return nullptr;
}

// One failing callback must not stall the timers after it, nor fire again.
template <class F>
void InvokeLogged(F&& callback) {
  try {
    callback();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Exception in a timer's callback: ") + e.what());
  } catch (...) {
    engine::Debug::LogError("Exception in a timer's callback: unknown exception");
  }
}

}  // namespace

// _hasAutoDestroyOwner is kept because an empty owner reference alone cannot tell a destroyed
// owner from one never given.
Timer::Timer(Token, float duration, std::function<void()> onComplete, std::function<void(float)> onUpdate,
             bool isLooped, bool usesRealTime, engine::Component* autoDestroyOwner)
    : _duration(duration),
      _isLooped(isLooped),
      _usesRealTime(usesRealTime),
      _onComplete(std::move(onComplete)),
      _onUpdate(std::move(onUpdate)),
      _autoDestroyOwner(autoDestroyOwner),
      _hasAutoDestroyOwner(autoDestroyOwner != nullptr) {
  _startTime = _lastUpdateTime = GetWorldTime();
}

std::shared_ptr<Timer> Timer::Register(float duration, std::function<void()> onComplete,
                                       std::function<void(float)> onUpdate, bool isLooped, bool useRealTime,
                                       engine::Component* autoDestroyOwner) {
  auto timer = std::make_shared<Timer>(Token{}, duration, std::move(onComplete), std::move(onUpdate), isLooped,
                                       useRealTime, autoDestroyOwner);
  Manager().RegisterTimer(timer);
  return timer;
}

Timer::TimerManager& Timer::Manager() {
  if (_manager == nullptr) _manager = FindExistingManager();
  if (_manager == nullptr) {
    engine::GameObject* go = engine::GameObject::Create("TimerManager");
    _manager = go->AddComponent<TimerManager>();
    engine::Object::DontDestroyOnLoad(go);
  }
  return *_manager;
}

void Timer::Cancel() {
  if (isDone()) return;
  // Read before the pause snapshot is cleared, since a paused timer's elapsed time comes from that
  // snapshot.
  _timeElapsedBeforeCancel = GetTimeElapsed();
  _timeElapsedBeforePause.reset();
}

void Timer::Pause() {
  if (isPaused() || isDone()) return;
  _timeElapsedBeforePause = GetTimeElapsed();
}

void Timer::Resume() {
  if (!isPaused() || isDone()) return;
  _timeElapsedBeforePause.reset();
}

void Timer::Restart() { _startTime = GetWorldTime(); }

float Timer::GetTimeElapsed() const {
  if (_isCompleted || GetWorldTime() >= GetFireTime()) return _duration;
  if (_timeElapsedBeforeCancel) return *_timeElapsedBeforeCancel;
  if (_timeElapsedBeforePause) return *_timeElapsedBeforePause;
  return GetWorldTime() - _startTime;
}

float Timer::GetWorldTime() const { return _usesRealTime ? engine::Time::realtimeSinceStartup : engine::Time::time; }

void Timer::Update() {
  if (isDone()) return;
  if (isPaused()) {
    // Shifts the start by the time since the last update, so the remaining time holds. With a
    // start of 10, a last update at 12 and a clock of 12.5, the start becomes 10.5 and elapsed
    // stays 2.
    _startTime += GetWorldTime() - _lastUpdateTime;
    _lastUpdateTime = GetWorldTime();
    return;
  }
  _lastUpdateTime = GetWorldTime();
  // On the firing frame elapsed time is capped, so this progress call receives exactly the
  // duration before completion runs.
  if (_onUpdate) InvokeLogged([this] { _onUpdate(GetTimeElapsed()); });
  if (GetWorldTime() >= GetFireTime()) {
    // InvokeLogged swallows exceptions, so the restart or the completed flag below is reached even
    // when the callback throws.
    if (_onComplete) InvokeLogged(_onComplete);
    if (_isLooped) {
      // The next period counts from this frame, not from the exact fire time: a 1-second loop
      // firing at 1.02 is next due at 2.02.
      _startTime = GetWorldTime();
    } else {
      _isCompleted = true;
    }
  }
}
