#pragma once
// Scenes. A Scene value is a handle; it reads as invalid once its scene is
// unloaded. Built-in scenes are functions that build their objects; bundles
// register their scene assets the same way while they are loaded.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

class GameObject;

struct SceneData {
  int handle = 0;
  std::string name;
  std::string path;
  bool isLoaded = false;
  std::vector<GameObject*> roots;  // hierarchy order
};

class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  bool IsValid() const { return data() != nullptr; }
  int handle() const { return handle_; }
  std::string name() const;
  std::string path() const;
  bool isLoaded() const;
  int rootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  bool operator==(const Scene& other) const { return handle_ == other.handle_; }

 private:
  SceneData* data() const;
  int handle_ = 0;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void(Scene)>;

  // Makes a scene loadable by name or path; a later registration of the same name replaces it.
  static void RegisterScene(std::string name, std::string path, Builder builder);
  static void UnregisterScene(std::string_view nameOrPath);
  static bool CanLoad(std::string_view nameOrPath);

  // Loads on the next scene-loading step (this frame's, if it has not passed).
  static void LoadScene(std::string_view nameOrPath);
  // Loads over a few frames; holds at 0.9 while allowSceneActivation is false.
  // Null (and a log line) for a scene nobody registered.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static Scene GetSceneByName(std::string_view name);
  static Scene GetSceneByPath(std::string_view path);
  static int sceneCount();
  static Scene GetSceneAt(int index);

  // Frames an asynchronous load takes to reach 0.9 (default 3).
  static void SetAsyncLoadFrames(int frames);

  static Event<Scene, LoadSceneMode> sceneLoaded;
  static Event<Scene> sceneUnloaded;
};

}  // namespace engine
