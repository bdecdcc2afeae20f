/*
 * Drives SceneManager through loading, delayed activation, failed lookups and unloading, one
 * engine frame at a time. The fixture class registers two scenes whose builders each create a
 * single root object, and records every name reported by sceneLoaded. A test requests a load or
 * unload, runs a frame so that the request takes effect, then inspects the objects, the recorded
 * names and the scene manager's answers.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

class SceneTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the engine fixture exists when the scenes are
  // registered. The builder copies only the `name` pointer, which stays valid because it points to
  // a string literal. "Loading" gets the path "Scenes/Loading" and a root called "LoadingRoot".
  SceneTest() {
    for (const char* name : {"Loading", "Main"}) {
      SceneManager::RegisterScene(name, std::string("Scenes/") + name,
                                  [name](Scene) { GameObject::Create(std::string(name) + "Root"); });
    }
    token = SceneManager::sceneLoaded.Add([this](Scene s, LoadSceneMode) { loaded.push_back(s.name()); });
  }
  EngineFixture e;
  std::vector<std::string> loaded;
  int token = 0;
};

TEST_F(SceneTest, SingleLoadKeepsOnlyPersistentObjects) {
  SceneManager::LoadScene("Loading");
  e.Frame();
  GameObject* kept = GameObject::Create("Kept");
  Object::DontDestroyOnLoad(kept);
  // A Ref compares equal to nullptr once its object is destroyed, which the check after the next
  // load relies on. A raw pointer would keep its old address.
  Ref<GameObject> loadingRoot = GameObject::Find("LoadingRoot");
  ASSERT_NE(loadingRoot, nullptr);
  // This load goes by path, the first one by name, yet sceneLoaded reports the short name for
  // both.
  SceneManager::LoadScene("Scenes/Main");
  e.Frame();
  EXPECT_EQ(loadingRoot, nullptr);
  EXPECT_NE(GameObject::Find("Kept"), nullptr);
  EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "Main"}));
  EXPECT_TRUE(SceneManager::GetSceneByPath("Scenes/Main").isLoaded());
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  auto op = SceneManager::LoadSceneAsync("Main");
  ASSERT_NE(op, nullptr);
  // Set before the first frame, because activation happens while frames run.
  op->allowSceneActivation = false;
  bool completed = false;
  op->OnCompleted([&](AsyncOperation&) { completed = true; });
  float last = 0;
  for (int i = 0; i < 10; ++i) {
    e.Frame();
    EXPECT_GE(op->progress(), last);
    last = op->progress();
  }
  EXPECT_GE(op->progress(), 0.9f);  // exactly: callers wait for "reaches 0.9"
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(loaded.empty());
  // A single further frame has to activate the scene, raise sceneLoaded and run the completion
  // callback.
  op->allowSceneActivation = true;
  e.Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Main"}));
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingHappens) {
  // The async call reports an unknown scene by returning null. LoadScene returns nothing to check
  // here, so the log and the empty `loaded` list stand for both calls.
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  SceneManager::LoadScene("Nowhere");
  e.Frame();
  EXPECT_TRUE(e.log.Contains("Scene 'Nowhere' couldn't be loaded", LogLevel::Error));
  EXPECT_TRUE(loaded.empty());
}

TEST_F(SceneTest, UnloadRemovesTheScene) {
  SceneManager::LoadScene("Main");
  e.Frame();
  auto op = SceneManager::UnloadSceneAsync("Main");
  ASSERT_NE(op, nullptr);
  e.Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(GameObject::Find("MainRoot"), nullptr);
  EXPECT_FALSE(SceneManager::GetSceneByName("Main").IsValid());
}

}  // namespace
}  // namespace engine
