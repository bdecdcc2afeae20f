/*
 * Checks how long a loaded bundle is considered in use, and what it hands out meanwhile. Info
 * builds a ready record around a bundle made in memory, so no files or loader are involved. Two
 * counts keep a record alive: the users that retained it, which drop out when their objects are
 * destroyed, and refCount, which other bundles raise by depending on it. UpdateReference reports
 * the users still living, isUnused combines both counts with a grace time, and Dispose lets go of
 * everything.
 */
#include "core/assets/AssetBundleInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/BundleFile.h"
#include "engine/io/Template.h"
#include "support/EngineFixture.h"

namespace Game::ABSystem {
namespace {

using engine::GameObject;

std::shared_ptr<AssetBundleInfo> Info(std::string kind, std::string_view payload, std::string path) {
  auto info = std::make_shared<AssetBundleInfo>();
  std::string name = path;
  std::replace(name.begin(), name.end(), '/', '.');
  // The bundle holds a single asset, stored under its path; the dotted form of that path names
  // both the asset and the bundle.
  info->bundle = engine::AssetBundle::LoadFromMemory(
      engine::BundleFile::Write(
          {{name, kind, path, std::span(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size())}}),
      name);
  info->bundleName = name;
  // Set by hand in place of a loader. The ready time keeps its initial value, which the test of
  // the grace time relies on.
  info->_isReady = true;
  return info;
}

// The root is called CrateRoot although the asset is Crate.prefab, so a test can tell which of the
// two names a copy received.
constexpr std::string_view kCrate = R"({"format": "sandbag-template", "version": 1,
  "root": {"name": "CrateRoot", "children": [{"name": "Lid"}]}})";

class AssetBundleInfoTest : public ::testing::Test {
 protected:
  engine::testing::EngineFixture e;
};

TEST_F(AssetBundleInfoTest, RequireOfAnotherTypeGivesNoneAndRetainsNobody) {
  auto info = Info("text", "[]", "Assets/Project/GameJson/T.json");
  GameObject* user = GameObject::Create("User");
  // The bundle holds text, so asking for a template fails, and a failed request must not leave the
  // user registered.
  EXPECT_EQ(info->Require<engine::Template>(user), nullptr);
  EXPECT_EQ(info->UpdateReference(), 0);
  auto text = info->Require<engine::TextAsset>(user);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "[]");
  EXPECT_EQ(info->UpdateReference(), 1);
}

TEST_F(AssetBundleInfoTest, RetainNeedsAUserAndCountsEachOnce) {
  auto info = Info("text", "[]", "Assets/Project/GameJson/T.json");
  try {
    info->Retain(nullptr);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Please set the user!");
  }
  GameObject* user = GameObject::Create("User");
  info->Retain(user);
  // Require registers the user as well, but this one is already known from Retain, so the count
  // stays at 1.
  info->Require(user);
  EXPECT_EQ(info->UpdateReference(), 1);
  engine::Object::Destroy(user);
  EXPECT_EQ(info->UpdateReference(), 1);  // destroyed at the end of the frame
  // Destruction takes effect when the frame ends, and only then does the user drop out of the
  // count.
  e.Frame();
  EXPECT_EQ(info->UpdateReference(), 0);
}

TEST_F(AssetBundleInfoTest, InstantiateMakesACopyNamedLikeTheTemplateAndHoldsIt) {
  auto info = Info("template", kCrate, "Assets/Project/Prefabs/Crate.prefab");
  GameObject* inactive = info->Instantiate(false);
  ASSERT_NE(inactive, nullptr);
  EXPECT_EQ(inactive->name(), "Crate");
  EXPECT_FALSE(inactive->activeSelf());
  EXPECT_NE(inactive->transform()->Find("Lid"), nullptr);
  GameObject* placed = info->Instantiate(engine::Vector3(1, 2, 3), engine::Quaternion::identity, true);
  EXPECT_TRUE(placed->activeSelf());
  EXPECT_EQ(placed->transform()->position(), engine::Vector3(1, 2, 3));
  // Each copy counts as a user of its own bundle, so the two made above keep it loaded without any
  // Retain by the caller.
  EXPECT_EQ(info->UpdateReference(), 2);
  EXPECT_EQ(Info("text", "[]", "Assets/Project/T.json")->Instantiate(), nullptr);
}

TEST_F(AssetBundleInfoTest, SceneBundleHasAScenePathAndNoMainObject) {
  auto info = Info("scene", R"({"format": "sandbag-scene", "version": 1, "roots": []})",
                   "Assets/Project/Scenes/Levels/7.kestle");
  EXPECT_EQ(info->GetScenePath(), "Assets/Project/Scenes/Levels/7.kestle");
  EXPECT_EQ(info->mainObject(), nullptr);
  EXPECT_EQ(info->Instantiate(), nullptr);
  EXPECT_EQ(Info("text", "[]", "Assets/Project/T.json")->GetScenePath(), "");
}

TEST_F(AssetBundleInfoTest, UnusedOnlyWhenReadyUnheldUndependedAndPastItsGrace) {
  auto info = Info("text", "[]", "Assets/Project/T.json");
  // From here on one condition at a time is broken and put back, so each expectation depends on
  // that condition alone. The grace time lies between the 4 s that are too short and the 5.5 s
  // that suffice.
  e.Run(5.5f);
  EXPECT_TRUE(info->isUnused());
  info->_readyTime = engine::Time::time - 4;
  EXPECT_FALSE(info->isUnused());
  info->_readyTime = 0;
  info->refCount = 1;
  EXPECT_FALSE(info->isUnused());
  info->refCount = 0;
  GameObject* user = GameObject::Create("User");
  info->Retain(user);
  EXPECT_FALSE(info->isUnused());
  engine::Object::Destroy(user);
  e.Frame();
  EXPECT_TRUE(info->isUnused());
  info->_isReady = false;
  EXPECT_FALSE(info->isUnused());
}

TEST_F(AssetBundleInfoTest, DependenciesCountOnceAndDisposeLetsGoOfThem) {
  auto dependency = Info("text", "[]", "Assets/Project/D.json");
  auto info = Info("template", kCrate, "Assets/Project/Prefabs/Crate.prefab");
  // Adding the same bundle twice counts once and null is ignored, so the single release in Dispose
  // brings the count back to exactly 0.
  info->AddDependency(dependency);
  info->AddDependency(dependency);
  info->AddDependency(nullptr);
  EXPECT_EQ(dependency->refCount, 1);
  EXPECT_EQ(*dependency->depChildren, std::vector<std::string>{info->bundleName});
  // Taken before Dispose, to check afterwards that the asset outlives its bundle.
  auto prefab = info->Require<engine::Template>(GameObject::Create("User"));
  int unloaded = 0;
  info->onUnloaded = [&](AssetBundleInfo& self) {
    EXPECT_EQ(&self, info.get());
    ++unloaded;
  };
  info->Dispose();
  // The second call must do nothing: no further callback, and no second release that would take
  // the dependency's count below 0.
  info->Dispose();
  EXPECT_EQ(unloaded, 1);
  EXPECT_EQ(dependency->refCount, 0);
  EXPECT_TRUE(dependency->depChildren->empty());
  EXPECT_EQ(info->bundle, nullptr);
  EXPECT_EQ(info->mainObject(), nullptr);
  EXPECT_EQ(prefab->root()->name(), "CrateRoot");  // what was taken stays alive
  info->Retain(GameObject::Create("Late"));        // a disposed record holds nobody
  EXPECT_EQ(info->UpdateReference(), 0);
}

}  // namespace
}  // namespace Game::ABSystem
