/*
 * Answers questions about scenes and queues their loading and unloading, with the state kept in
 * the current Engine. A Scene holds just a number and asks the engine for its data at each access,
 * so a handle whose scene is gone gives empty values. Load and unload calls check their argument,
 * then leave a request in engine.sceneRequests; no scene is built or torn down in these calls. The
 * asynchronous ones also hand back an operation that the caller shares with the queued request.
 */
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;

// ---- Scene

SceneData* Scene::data() const {
  // Handle 0 is what a default-constructed Scene holds. Engine::Exists() is asked first, so a
  // handle can still be queried when there is no engine to look in.
  if (handle_ == 0 || !Engine::Exists()) return nullptr;
  return Engine::Current().FindScene(handle_);
}

std::string Scene::name() const {
  SceneData* d = data();
  return d ? d->name : std::string();
}

std::string Scene::path() const {
  SceneData* d = data();
  return d ? d->path : std::string();
}

bool Scene::isLoaded() const {
  SceneData* d = data();
  return d && d->isLoaded;
}

int Scene::rootCount() const {
  SceneData* d = data();
  return d ? static_cast<int>(d->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  SceneData* d = data();
  // The list is returned by value, so a caller can reparent objects while looping over it.
  return d ? d->roots : std::vector<GameObject*>{};
}

// ---- SceneManager

void SceneManager::RegisterScene(std::string name, std::string path, Builder builder) {
  auto& sources = Engine::Current().sceneSources();
  // Only names are compared, so two names may share a path. A replaced entry keeps its place in
  // the list.
  for (auto& source : sources) {
    if (source.name == name) {
      source.path = std::move(path);
      source.builder = std::move(builder);
      return;
    }
  }
  sources.push_back({std::move(name), std::move(path), std::move(builder)});
}

void SceneManager::UnregisterScene(std::string_view nameOrPath) {
  // Erases each entry that matches by name or by path, which can be several when they share a
  // path.
  std::erase_if(Engine::Current().sceneSources(),
                [&](const Engine::SceneSource& s) { return s.name == nameOrPath || s.path == nameOrPath; });
}

bool SceneManager::CanLoad(std::string_view nameOrPath) {
  return Engine::Current().FindSceneSource(nameOrPath) != nullptr;
}

namespace {
void LogUnknownScene(std::string_view nameOrPath) {
  Debug::LogError("Scene '" + std::string(nameOrPath) +
                  "' couldn't be loaded because it has not been added to the build settings or the AssetBundle has "
                  "not been loaded.");
}
}  // namespace

void SceneManager::LoadScene(std::string_view nameOrPath) {
  Engine& engine = Engine::Current();
  const Engine::SceneSource* source = engine.FindSceneSource(nameOrPath);
  if (!source) {
    LogUnknownScene(nameOrPath);
    return;
  }
  Engine::SceneRequest request;
  // The request owns a copy of the source, so unregistering the scene before the request is
  // processed does not affect it.
  request.copy = *source;
  // Inserted at the front, ahead of the requests already waiting.
  engine.sceneRequests.insert(engine.sceneRequests.begin(), std::move(request));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath) {
  Engine& engine = Engine::Current();
  const Engine::SceneSource* source = engine.FindSceneSource(nameOrPath);
  if (!source) {
    LogUnknownScene(nameOrPath);
    return nullptr;
  }
  Engine::SceneRequest request;
  request.copy = *source;
  request.operation = std::make_shared<AsyncOperation>();
  // Taken before the move below, which empties request.
  auto operation = request.operation;
  engine.sceneRequests.push_back(std::move(request));
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  // False for an invalid handle as well as for a scene that is not loaded yet, so both are
  // refused.
  if (!scene.isLoaded()) {
    Debug::LogError("Scene to unload is invalid");
    return nullptr;
  }
  Engine& engine = Engine::Current();
  Engine::SceneRequest request;
  request.unload = true;
  request.unloadHandle = scene.handle();
  request.operation = std::make_shared<AsyncOperation>();
  auto operation = request.operation;
  engine.sceneRequests.push_back(std::move(request));
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view nameOrPath) {
  Scene scene = GetSceneByName(nameOrPath);
  // If the path fails too, the invalid Scene goes on to the other overload, which logs the error
  // and returns null.
  if (!scene.IsValid()) scene = GetSceneByPath(nameOrPath);
  return UnloadSceneAsync(scene);
}

Scene SceneManager::GetActiveScene() { return Scene(Engine::Current().activeSceneHandle); }

bool SceneManager::SetActiveScene(Scene scene) {
  if (!scene.isLoaded()) return false;
  Engine::Current().activeSceneHandle = scene.handle();
  return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  // The first match wins, and isLoaded is not consulted.
  for (auto& scene : Engine::Current().scenes()) {
    if (scene->name == name) return Scene(scene->handle);
  }
  return Scene();
}

Scene SceneManager::GetSceneByPath(std::string_view path) {
  for (auto& scene : Engine::Current().scenes()) {
    if (scene->path == path) return Scene(scene->handle);
  }
  return Scene();
}

int SceneManager::sceneCount() { return static_cast<int>(Engine::Current().scenes().size()); }

Scene SceneManager::GetSceneAt(int index) {
  auto& scenes = Engine::Current().scenes();
  if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
  return Scene(scenes[index]->handle);
}

// At least one frame: 0 and -5 both become 1.
void SceneManager::SetAsyncLoadFrames(int frames) { Engine::Current().asyncLoadFrames = frames < 1 ? 1 : frames; }

}  // namespace engine
