/*
 * Runs one engine instance: the constructor makes it current and opens a first scene, Frame
 * carries time and control through systems, scene requests, behaviour hooks, coroutines and
 * destruction, and the destructor tears it all down. Objects are owned by store_, while scenes
 * hold plain pointers to their roots, so destroying a root has to update both. Hooks go through
 * SafeHook and may add, move or destroy objects, so many loops here walk a copy or an index, and
 * MarkForDestroy only queues its work. Scene loads and unloads likewise wait in sceneRequests
 * until RunSceneStep takes them.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/StackList.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
// More fixed steps than this in one frame are dropped: a long frame must not
// make physics spiral.
constexpr int kMaxFixedStepsPerFrame = 17;
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) : clock_(std::move(options.clock)) {
  assert(g_current == nullptr && "one engine at a time");
  // Set before the rest of the setup, so code called from here on can already use
  // Engine::Current().
  g_current = this;
  if (!clock_) clock_ = std::make_unique<SteppedClock>();
  // These statics outlive an engine. Without the resets a second engine would inherit, for one, a
  // pending quit request and deliver it at the end of its first frame.
  Time::Reset();
  Random::InitState(options.seed);
  Application::ResetQuit();
  RegisterEngineComponents();
  persistent_.name = "DontDestroyOnLoad";
  persistent_.handle = -1;
  persistent_.isLoaded = true;
  // CreateScene increments before it assigns, so this scene gets handle 1. The persistent scene
  // keeps -1, and 0 matches no scene.
  SceneData* first = CreateScene("Untitled", "");
  first->isLoaded = true;
  activeSceneHandle = first->handle;
}

Engine::~Engine() {
  // Gathered up front because DestroyImmediate erases each root from its scene's list, which would
  // upset a walk over that list.
  std::vector<GameObject*> roots;
  for (auto& scene : scenes_) roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
  roots.insert(roots.end(), persistent_.roots.begin(), persistent_.roots.end());
  for (GameObject* root : roots) DestroyImmediate(root);
  while (!extensions_.empty()) {                         // newest first: a later one may use an earlier one
    ExtensionSlot last = std::move(extensions_.back());  // destroyed off the list, which it may still look into
    extensions_.pop_back();
  }
  coroutines_.Clear();
  MainThreadQueue::Clear();
  SceneManager::sceneLoaded.Clear();
  SceneManager::sceneUnloaded.Clear();
  // Cleared last: hooks and extension destructors run above may still call Engine::Current(),
  // which asserts on null.
  g_current = nullptr;
}

Engine& Engine::Current() {
  assert(g_current && "no engine exists");
  return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

void Engine::LogHookException(const Component* c, const char* hook, const char* what) {
  Debug::LogError("Exception in " + c->name() + "." + hook + ": " + what);
}

// ---- frame loop

void Engine::Frame(float unscaledSeconds) {
  if (quitDelivered_) return;
  clock_->Advance(unscaledSeconds);
  ++Time::frameCount;
  Time::unscaledDeltaTime = unscaledSeconds;
  // With timeScale 0 this is 0 and Time::time stands still, so no fixed time builds up and delayed
  // destruction waits too; the unscaled clocks go on.
  Time::deltaTime = unscaledSeconds * Time::timeScale;
  // The first frame seeds the average, later ones move it a fifth of the way: from 0.016, a frame
  // of 0.036 gives 0.0128 + 0.0072 = 0.020.
  Time::smoothDeltaTime =
      Time::frameCount == 1 ? Time::deltaTime : Time::smoothDeltaTime * 0.8f + Time::deltaTime * 0.2f;
  // Sums in double: float sums drift a frame off within minutes.
  scaledSeconds_ += static_cast<double>(unscaledSeconds) * Time::timeScale;
  unscaledSeconds_ += unscaledSeconds;
  Time::time = static_cast<float>(scaledSeconds_);
  Time::unscaledTime = static_cast<float>(unscaledSeconds_);
  Time::realtimeSinceStartup = static_cast<float>(clock_->RealtimeSinceStartup());

  MainThreadQueue::DrainPosted();
  RunFixedSteps();
  RunSystems(SystemPhase::Input);
  RunSceneStep();
  RunStartAndUpdate();
  coroutines_.ResumeFrameWaits();
  RunSystems(SystemPhase::Late);
  RunLateUpdate();
  RunSystems(SystemPhase::Draw);
  coroutines_.ResumeEndOfFrame();
  // Runs after drawing and the end-of-frame coroutines, so an object marked earlier in the frame
  // is still there for both.
  RunDeferredDestruction();
  behaviours_.Compact();
  if (Application::quitRequested()) DeliverQuit();
}

int Engine::AddSystem(SystemPhase phase, int priority, std::string name, std::function<void()> run) {
  auto system = std::make_unique<System>(System{++lastSystemId_, phase, priority, std::move(name), std::move(run)});
  // A system added while systems run joins after that pass, so no index of the pass moves.
  (runningSystems_ ? pendingSystems_ : systems_).push_back(std::move(system));
  if (!runningSystems_) SortSystems();
  return lastSystemId_;
}

void Engine::SortSystems() {
  // The sort is stable, so systems of equal phase and priority run in the order they were added.
  std::stable_sort(systems_.begin(), systems_.end(), [](const auto& a, const auto& b) {
    return a->phase < b->phase || (a->phase == b->phase && a->priority < b->priority);
  });
}

// Only marks the system, in both lists. RunSystems skips marked ones, so a system added and
// removed within the same pass never runs. An unknown id does nothing.
void Engine::RemoveSystem(int id) {
  for (auto* list : {&systems_, &pendingSystems_}) {
    for (auto& system : *list) {
      if (system->id == id) system->removed = true;  // erased after the pass that may be running it
    }
  }
}

void Engine::RunSystems(SystemPhase phase) {
  runningSystems_ = true;
  for (const auto& system : systems_) {
    if (system->phase != phase || system->removed) continue;
    try {
      system->run();
    } catch (const std::exception& e) {
      Debug::LogError("Exception in system " + system->name + ": " + e.what());
    }
  }
  runningSystems_ = false;
  // Erasing and merging wait until the walk is over, since either would invalidate its iterators.
  // The list is sorted again only when something joined.
  std::erase_if(systems_, [](const auto& s) { return s->removed; });
  if (pendingSystems_.empty()) return;
  for (auto& system : pendingSystems_) systems_.push_back(std::move(system));
  pendingSystems_.clear();
  SortSystems();
}

void Engine::RunFixedSteps() {
  fixedAccumulator_ += static_cast<double>(Time::deltaTime);
  float frameDelta = Time::deltaTime;
  int steps = 0;
  // The second test matters when the step is 0: subtracting it would never drain the accumulator
  // and the loop would not end.
  while (fixedAccumulator_ >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    // Steps over the limit still drain the accumulator but run nothing and leave fixedTime alone.
    // With a step of 0.02, a frame of 0.5 s owes 25 steps: 17 run and 8 are dropped, so the next
    // frame starts without a backlog.
    if (++steps > kMaxFixedStepsPerFrame) continue;
    Time::inFixedTimeStep = true;
    fixedSeconds_ += Time::fixedDeltaTime;
    Time::fixedTime = static_cast<float>(fixedSeconds_);
    // Hooks and systems of a fixed step read the step length from Time::deltaTime; the frame's own
    // value is put back after each step for the rest of the frame.
    Time::deltaTime = Time::fixedDeltaTime;
    behaviours_.ForEach(BehaviourList::Pass::Started, behaviours_.slotCount(),
                        [](Behaviour* b) { SafeHook(b, "FixedUpdate", [b] { b->FixedUpdate(); }); });
    RunSystems(SystemPhase::FixedStep);
    Time::inFixedTimeStep = false;
    Time::deltaTime = frameDelta;
  }
}

void Engine::RunStartAndUpdate() {
  // Those made by a Start wait for the next frame.
  const std::size_t n = behaviours_.slotCount();
  // Marked before Start is called, so a Start that throws is logged and not tried again. Both
  // walks share n, which keeps behaviours added by a Start out of this frame's Update as well.
  behaviours_.ForEach(BehaviourList::Pass::Unstarted, n, [this](Behaviour* b) {
    behaviours_.MarkStarted(b);
    SafeHook(b, "Start", [b] { b->Start(); });
  });
  behaviours_.ForEach(BehaviourList::Pass::Started, n, [](Behaviour* b) { SafeHook(b, "Update", [b] { b->Update(); }); });
}

void Engine::RunLateUpdate() {
  behaviours_.ForEach(BehaviourList::Pass::Started, behaviours_.slotCount(),
                      [](Behaviour* b) { SafeHook(b, "LateUpdate", [b] { b->LateUpdate(); }); });
}

void Engine::ForEachLiveBehaviour(const std::function<void(Behaviour*)>& f) {
  behaviours_.ForEach(BehaviourList::Pass::Runnable, behaviours_.slotCount(), f);
}

void Engine::SetApplicationPaused(bool paused) {
  ForEachLiveBehaviour(
      [paused](Behaviour* b) { SafeHook(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); }); });
}

void Engine::SetApplicationFocused(bool focused) {
  ForEachLiveBehaviour(
      [focused](Behaviour* b) { SafeHook(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); }); });
}

void Engine::DeliverQuit() {
  if (quitDelivered_) return;
  ForEachLiveBehaviour([](Behaviour* b) { SafeHook(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); }); });
  // From here on Frame returns at once, so hooks, systems and coroutines driven by it stop, and a
  // second DeliverQuit does nothing.
  quitDelivered_ = true;
}

// ---- object store and lifecycle

void Engine::Adopt(GameObject* go, SceneData* scene) {
  // The slot is the index the object is about to take. RemoveFromStore relies on it to find the
  // object without a search, so it must be kept in step with every move in store_.
  go->storeSlot_ = static_cast<int>(store_.size());
  store_.emplace_back(go);
  go->scene_ = scene;
}

void Engine::RemoveFromStore(GameObject* go) {
  int slot = go->storeSlot_;
  assert(slot >= 0 && store_[slot].get() == go);
  // Gives up ownership without deleting; the caller frees the object. The last entry then fills
  // the gap, so removing slot 1 of 5 moves slot 4 to 1 and updates its storeSlot_. Store order is
  // therefore not creation order.
  store_[slot].release();
  if (slot != static_cast<int>(store_.size()) - 1) {
    store_[slot] = std::move(store_.back());
    store_[slot]->storeSlot_ = slot;
  }
  store_.pop_back();
  go->storeSlot_ = -1;
}

void Engine::RegisterBehaviour(Behaviour* b) { behaviours_.Add(b); }

void Engine::UnregisterBehaviour(Behaviour* b) { behaviours_.Remove(b); }

void Engine::RunEnable(Component* c) {
  // Awake runs once, at the first activation, even when the component itself is disabled. The flag
  // is set first, so a hook that leads back here, or one that throws, does not cause a second
  // Awake.
  if (!c->awoken_) {
    c->awoken_ = true;
    SafeHook(c, "Awake", [c] { c->Awake(); });
  }
  // Awake may have disabled it or deactivated the object.
  if (c->IsEnabledSelf() && c->gameObject()->activeInHierarchy() && !c->destroyed_) {
    SafeHook(c, "OnEnable", [c] { c->OnEnable(); });
  }
}

void Engine::RunDisable(Component* c) {
  // A component that never woke, or is already disabled, gets no OnDisable. Callers must therefore
  // come here while the enabled flag is still set.
  if (!c->awoken_ || !c->IsEnabledSelf()) return;
  SafeHook(c, "OnDisable", [c] { c->OnDisable(); });
}

void Engine::RunActivation(GameObject* root) {
  // Prototypes never get hooks. An object's own components run before its children, and both loops
  // stop as soon as a hook deactivates the object.
  if (root->prototype_ || !root->activeInHierarchy_) return;
  // Hooks may add components or children: walk by index, re-reading sizes.
  for (std::size_t i = 0; i < root->components_.size() && root->activeInHierarchy_; ++i) {
    Component* c = root->components_[i].get();
    if (!c->destroyed_) RunEnable(c);
  }
  const auto& children = root->transform_->children();
  for (std::size_t i = 0; i < children.size() && root->activeInHierarchy_; ++i) {
    GameObject* child = children[i]->gameObject();
    if (child->activeInHierarchy_) RunActivation(child);
  }
}

void Engine::RunDeactivation(GameObject* root) {
  if (root->prototype_) return;
  for (auto& c : root->components_) {
    if (auto* b = c->AsBehaviour()) coroutines_.StopAll(b);
    if (!c->destroyed_) RunDisable(c.get());
  }
  // Hooks may reparent children: walk a copy.
  StackList<Transform*, 16> children;
  for (Transform* child : root->transform_->children()) children.push_back(child);
  for (Transform* child : children) {
    // Tests the child's own flag: a child switched off by itself was already inactive, so it is
    // not disabled a second time.
    if (child->gameObject()->activeSelf_) RunDeactivation(child->gameObject());
  }
}

void Engine::MarkForDestroy(Object* obj, float delaySeconds) {
  // A negative delay counts as 0, which is due at the end of the current frame. Marking an object
  // twice is harmless: once it is destroyed the other entry's reference is null and gets dropped.
  pendingDestroy_.push_back({Ref<Object>(obj), Time::time + std::max(0.0f, delaySeconds)});
}

void Engine::RunDeferredDestruction() {
  // Hooks of destroyed objects may destroy more; those due now go in this pass.
  while (true) {
    // Due entries are moved out before anything is destroyed, because hooks may call
    // MarkForDestroy and change pendingDestroy_. The loop repeats until a round finds nothing due.
    std::vector<Ref<Object>> due;
    std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
      if (p.target == nullptr) return true;
      if (p.dueTime > Time::time) return false;
      due.push_back(p.target);
      return true;
    });
    if (due.empty()) return;
    for (auto& ref : due) {
      Object* obj = ref.get();
      if (!obj) continue;
      if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyImmediate(go);
      } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyImmediate(c);
      }
    }
  }
}

// Runs the hooks but frees nothing; DestroyImmediate does that afterwards. Children go before
// their parent, and on each object the OnDisable calls all come before the first OnDestroy.
void Engine::DestroyTree(GameObject* go) {
  for (Transform* child : std::vector<Transform*>(go->transform_->children())) DestroyTree(child->gameObject());
  bool wasActive = go->activeInHierarchy_;
  for (auto& c : go->components_) {
    if (c->destroyed_) continue;
    if (auto* b = c->AsBehaviour()) coroutines_.StopAll(b);
    if (wasActive) RunDisable(c.get());
  }
  for (auto& c : go->components_) {
    if (c->destroyed_) continue;
    // Set before OnDestroy, so a hook that destroys this same component again returns early in
    // DestroyImmediate.
    c->destroyed_ = true;
    if (c->awoken_) SafeHook(c.get(), "OnDestroy", [&c] { c->OnDestroy(); });
    if (auto* b = c->AsBehaviour()) UnregisterBehaviour(b);
  }
}

void Engine::DestroyImmediate(GameObject* go) {
  // A negative slot means the object has already left the store.
  if (!go || go->storeSlot_ < 0) return;
  DestroyTree(go);
  // Detach from the hierarchy, then free the subtree bottom-up.
  go->transform_->SetParent(nullptr, false);
  if (SceneData* scene = go->scene_) std::erase(scene->roots, go);
  std::function<void(GameObject*)> release = [&](GameObject* node) {
    for (Transform* child : std::vector<Transform*>(node->transform_->children())) release(child->gameObject());
    node->transform_->children_.clear();
    RemoveFromStore(node);
    delete node;
  };
  release(go);
}

void Engine::DestroyImmediate(Component* c) {
  if (!c || c->destroyed_) return;
  GameObject* go = c->gameObject();
  // Other code here reads transform_ without a check, so the Transform can only go together with
  // its object.
  if (c == go->transform_) {
    Debug::LogError("Can't destroy Transform component of '" + go->name() + "'. Destroy the GameObject instead.");
    return;
  }
  if (auto* b = c->AsBehaviour()) coroutines_.StopAll(b);
  if (go->activeInHierarchy_) RunDisable(c);
  c->destroyed_ = true;
  if (c->awoken_) SafeHook(c, "OnDestroy", [c] { c->OnDestroy(); });
  if (auto* b = c->AsBehaviour()) UnregisterBehaviour(b);
  go->DetachComponent(c);
}

void Engine::MoveToPersistent(GameObject* root) {
  if (root->transform_->parent()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  if (root->scene_ == &persistent_ || root->prototype_) return;
  if (root->scene_) std::erase(root->scene_->roots, root);
  persistent_.roots.push_back(root);
  // Only the root is listed in a scene's roots, but each object carries its own scene_, so the
  // whole subtree has to be updated.
  std::function<void(GameObject*)> move = [&](GameObject* node) {
    node->scene_ = &persistent_;
    for (Transform* child : node->transform_->children()) move(child->gameObject());
  };
  move(root);
}

// Picks the scene for new objects: the one being built during a load, else the active one, else
// the oldest, and the persistent scene when there is no other.
SceneData* Engine::creationScene() {
  if (buildingScene_) return buildingScene_;
  if (SceneData* active = FindScene(activeSceneHandle)) return active;
  return scenes_.empty() ? &persistent_ : scenes_.front().get();
}

// ---- scenes

SceneData* Engine::CreateScene(std::string name, std::string path) {
  auto scene = std::make_unique<SceneData>();
  scene->handle = ++lastSceneHandle_;
  scene->name = std::move(name);
  scene->path = std::move(path);
  scenes_.push_back(std::move(scene));
  return scenes_.back().get();
}

SceneData* Engine::FindScene(int handle) {
  if (handle == persistent_.handle) return &persistent_;
  for (auto& scene : scenes_) {
    if (scene->handle == handle) return scene.get();
  }
  return nullptr;
}

const Engine::SceneSource* Engine::FindSceneSource(std::string_view nameOrPath) const {
  for (const auto& source : sceneSources_) {
    if (source.name == nameOrPath || source.path == nameOrPath) return &source;
  }
  return nullptr;
}

void Engine::RunSceneStep() {
  // One request advances per frame, in the order they were made; a
  // synchronous load was put at the front.
  if (sceneRequests.empty()) return;
  SceneRequest& request = sceneRequests.front();
  if (request.unload) {
    RunUnload(request);
  } else {
    // With asyncLoadFrames at 3, progress reads 0.3, 0.6 and 0.9 over three frames and the load
    // runs in the fourth at the earliest. A request without an operation skips the wait.
    if (request.operation && request.framesDone < asyncLoadFrames) {
      ++request.framesDone;
      // Exactly 0.9 at the hold, so a caller waiting for "progress >= 0.9" sees it.
      request.operation->SetProgress(request.framesDone == asyncLoadFrames
                                         ? 0.9f
                                         : 0.9f * static_cast<float>(request.framesDone) /
                                               static_cast<float>(asyncLoadFrames));
      return;
    }
    // A held request keeps its place in the queue, so those behind it wait too.
    if (request.operation && !request.operation->allowSceneActivation) return;
    RunLoad(request);
  }
  // Taken off the list before Complete, so whatever Complete triggers no longer finds this request
  // queued.
  SceneRequest done = std::move(sceneRequests.front());
  sceneRequests.erase(sceneRequests.begin());
  if (done.operation) done.operation->Complete();
}

void Engine::UnloadSceneObjects(SceneData& scene) {
  // Walks a copy because DestroyImmediate erases each root from scene.roots.
  for (GameObject* root : std::vector<GameObject*>(scene.roots)) DestroyImmediate(root);
}

void Engine::RunLoad(SceneRequest& request) {
  // Single mode: every loaded scene goes, the persistent objects stay. The new
  // scene exists first, so objects made by teardown hooks land in it.
  std::vector<int> old;
  for (auto& scene : scenes_) old.push_back(scene->handle);
  SceneData* scene = CreateScene(request.copy.name, request.copy.path);
  buildingScene_ = scene;
  for (int handle : old) {
    SceneData* gone = FindScene(handle);
    UnloadSceneObjects(*gone);
    gone->isLoaded = false;
    SceneManager::sceneUnloaded.Invoke(Scene(handle));
  }
  std::erase_if(scenes_, [&](const auto& s) { return std::find(old.begin(), old.end(), s->handle) != old.end(); });
  // Switched only after the old scenes are gone, so sceneUnloaded listeners still see the old
  // handle, while the builder already sees the new scene as active.
  activeSceneHandle = scene->handle;
  try {
    if (request.copy.builder) request.copy.builder(Scene(scene->handle));
  } catch (const std::exception& e) {
    Debug::LogError("Exception while building scene " + scene->name + ": " + e.what());
  }
  buildingScene_ = nullptr;
  scene->isLoaded = true;
  SceneManager::sceneLoaded.Invoke(Scene(scene->handle), LoadSceneMode::Single);
}

void Engine::RunUnload(SceneRequest& request) {
  auto it =
      std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->handle == request.unloadHandle; });
  // An unknown handle is no error: RunSceneStep still completes the operation.
  if (it == scenes_.end()) return;
  SceneData& scene = **it;
  UnloadSceneObjects(scene);
  scene.isLoaded = false;
  SceneManager::sceneUnloaded.Invoke(Scene(scene.handle));
  std::erase_if(scenes_, [&](const auto& s) { return s->handle == request.unloadHandle; });
  // If the active scene was the one unloaded, the oldest remaining scene takes over; 0 means none
  // is left.
  if (!FindScene(activeSceneHandle)) activeSceneHandle = scenes_.empty() ? 0 : scenes_.front()->handle;
}

}  // namespace engine
