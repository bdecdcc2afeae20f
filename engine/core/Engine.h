#pragma once
// The engine: owns every scene object and runs the frame loop. One engine
// exists at a time (the program's, or a test's fixture); the static facades
// (Time, SceneManager, GameObject::Find, Destroy) act on the current one.
//
// Engine::Frame(dt) runs, in order:
//   1. the main-thread queue
//   2. fixed steps: FixedUpdate, then the fixed-step systems (physics)
//   3. input systems (pointer events to the UI)
//   4. scene loading steps and scene-loaded events
//   5. Start for behaviours not yet started, then Update, in creation order
//   6. coroutines waiting for the next frame, seconds or a condition
//   7. late systems (animators, navigation, particles, tweens) by priority
//   8. LateUpdate
//   9. draw systems (front ends), then coroutines waiting for the end of frame
//  10. deferred destruction
// Behaviours created during a frame get their Start and first Update in the
// next frame's step 5. Steps 2, 5 and 8 visit only the behaviours that can run
// (enabled, active in the hierarchy), in creation order: one enabled or
// activated during a pass runs in it when it comes after the caller, one
// disabled, deactivated or destroyed during a pass does not run after.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/BehaviourList.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

enum class SystemPhase { FixedStep, Input, Late, Draw };

class Engine {
 public:
  struct Options {
    std::uint32_t seed = 0;
    std::unique_ptr<ClockSource> clock;  // a SteppedClock when null
  };

  Engine();
  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  // One frame of `unscaledSeconds`.
  void Frame(float unscaledSeconds = 1.0f / 60.0f);

  // A system runs once per frame (per fixed step for FixedStep) in its phase,
  // lower priority first. Returns an id for RemoveSystem.
  int AddSystem(SystemPhase phase, int priority, std::string name, std::function<void()> run);
  void RemoveSystem(int id);

  // Delivered to every active and enabled behaviour.
  void SetApplicationPaused(bool paused);
  void SetApplicationFocused(bool focused);
  // OnApplicationQuit once, then nothing more runs; the program ends after the frame.
  void DeliverQuit();
  bool quitDelivered() const { return quitDelivered_; }

  // Per-engine state of a subsystem (the tween manager, for one): made with
  // T(Engine&) on first use, destroyed with the engine after its objects, so
  // nothing of a finished engine leaks into the next one.
  template <class T>
  T& Extension();
  // The extension of type T, or null when none was made.
  template <class T>
  T* FindExtension();

  ClockSource& clock() { return *clock_; }
  CoroutineScheduler& coroutines() { return coroutines_; }
  std::size_t objectCount() const { return store_.size(); }
  std::size_t behaviourCount() const { return behaviours_.count(); }

  // ---- used by the object model
  void Adopt(GameObject* go, SceneData* scene);
  void RegisterBehaviour(Behaviour* b);
  void UnregisterBehaviour(Behaviour* b);
  // After a registered behaviour's enabled flag or its object's activeInHierarchy changed.
  void RefreshRunnable(Behaviour* b) { behaviours_.Refresh(b); }
  // After `root`'s subtree became active in the hierarchy: Awake and OnEnable.
  void RunActivation(GameObject* root);
  // Before `root`'s subtree goes inactive: OnDisable, coroutines stop.
  void RunDeactivation(GameObject* root);
  void RunEnable(Component* c);
  void RunDisable(Component* c);
  void MarkForDestroy(Object* obj, float delaySeconds);
  void DestroyImmediate(GameObject* go);
  void DestroyImmediate(Component* c);
  void MoveToPersistent(GameObject* root);
  SceneData* creationScene();
  SceneData& persistentScene() { return persistent_; }

  // ---- scenes (SceneManager's state)
  struct SceneSource {
    std::string name, path;
    SceneManager::Builder builder;
  };
  struct SceneRequest {
    SceneSource copy;  // a copy: the source may be unregistered before the load runs
    std::shared_ptr<AsyncOperation> operation;
    bool unload = false;
    int unloadHandle = 0;
    int framesDone = 0;
  };
  std::vector<SceneSource>& sceneSources() { return sceneSources_; }
  const SceneSource* FindSceneSource(std::string_view nameOrPath) const;
  std::vector<std::unique_ptr<SceneData>>& scenes() { return scenes_; }
  SceneData* FindScene(int handle);
  int activeSceneHandle = 0;
  int asyncLoadFrames = 3;
  std::vector<SceneRequest> sceneRequests;
  SceneData* CreateScene(std::string name, std::string path);

  // Calls a hook, logging an exception with the object's name and the hook.
  template <class F>
  static void SafeHook(const Component* c, const char* hook, F&& f);
  static void LogHookException(const Component* c, const char* hook, const char* what);

 private:
  struct System {
    int id;
    SystemPhase phase;
    int priority;
    std::string name;
    std::function<void()> run;
    bool removed = false;
  };
  struct ExtensionSlot {
    const std::type_info* type;
    std::shared_ptr<void> state;
  };
  struct PendingDestroy {
    Ref<Object> target;
    float dueTime;
  };

  void RunSystems(SystemPhase phase);
  void SortSystems();
  void RunFixedSteps();
  void RunSceneStep();
  void RunLoad(SceneRequest& request);
  void RunUnload(SceneRequest& request);
  void UnloadSceneObjects(SceneData& scene);
  void RunStartAndUpdate();
  void RunLateUpdate();
  void RunDeferredDestruction();
  void ForEachLiveBehaviour(const std::function<void(Behaviour*)>& f);
  void DestroyTree(GameObject* go);
  void RemoveFromStore(GameObject* go);

  std::unique_ptr<ClockSource> clock_;
  std::vector<std::unique_ptr<GameObject>> store_;
  BehaviourList behaviours_;  // creation order
  std::vector<std::unique_ptr<System>> systems_;         // by phase, then priority; stable addresses
  std::vector<std::unique_ptr<System>> pendingSystems_;  // added while systems run
  bool runningSystems_ = false;
  int lastSystemId_ = 0;
  std::vector<PendingDestroy> pendingDestroy_;
  CoroutineScheduler coroutines_;
  double fixedAccumulator_ = 0;
  double scaledSeconds_ = 0;
  double unscaledSeconds_ = 0;
  double fixedSeconds_ = 0;
  bool quitDelivered_ = false;

  std::vector<SceneSource> sceneSources_;
  std::vector<std::unique_ptr<SceneData>> scenes_;
  SceneData persistent_;
  int lastSceneHandle_ = 0;
  SceneData* buildingScene_ = nullptr;
  std::vector<ExtensionSlot> extensions_;  // creation order
};

template <class T>
T* Engine::FindExtension() {
  for (const ExtensionSlot& slot : extensions_) {
    if (*slot.type == typeid(T)) return static_cast<T*>(slot.state.get());
  }
  return nullptr;
}

template <class T>
T& Engine::Extension() {
  if (T* existing = FindExtension<T>()) return *existing;
  auto state = std::make_shared<T>(*this);
  T& made = *state;
  extensions_.push_back({&typeid(T), std::move(state)});
  return made;
}

template <class F>
void Engine::SafeHook(const Component* c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    LogHookException(c, hook, e.what());
  } catch (...) {
    LogHookException(c, hook, "unknown exception");
  }
}

}  // namespace engine
