// The periodic unloading of unused bundles.
#include <gtest/gtest.h>

#include "core/assets/AssetBundleManager.h"
#include "engine/core/GameObject.h"
#include "tests/core/assets/ManagerFixture.h"

namespace Game::ABSystem {
namespace {

using testing::ManagerFixture;
using testing::TestPackage;

constexpr const char* kA = "Assets.Project.GameJson.A.json";
constexpr const char* kB = "Assets.Project.GameJson.B.json";

// The tests rely on a check every 5 s of game time and a grace of 5 s. A bundle loaded near 0 s is
// too young at the first check and goes at the one at 10 s.
class AssetBundleManagerUnloadTest : public ManagerFixture {
 protected:
  // The map of loaded records is keyed by file name, so the asset path is converted first.
  bool IsLoaded(const std::string& path) const {
    return manager->loadedAssetBundle().contains(TestPackage::FileOf(path));
  }
  // Frames until the game time reaches `seconds`.
  void RunUntil(float seconds) {
    while (engine::Time::time < seconds) e.Frame();
  }
};

TEST_F(AssetBundleManagerUnloadTest, BundleWhoseUserIsGoneGoesAtTheFirstCheckPastItsGraceWithItsOwnDependency) {
  package.Text(kA, {kB}).Text(kB).Write();
  Start();
  auto a = LoadNow(kA);
  engine::GameObject* user = engine::GameObject::Create("User");
  a->Require(user);
  engine::Object::Destroy(user);
  RunUntil(9.9f);  // the check at 5 s finds it less than 5 s old
  EXPECT_TRUE(IsLoaded(kA));
  EXPECT_TRUE(IsLoaded(kB));
  RunUntil(10.1f);
  EXPECT_FALSE(IsLoaded(kA));
  // kB goes in the same check, since kA was all that held it.
  EXPECT_FALSE(IsLoaded(kB));
  // The test still owns the record, but unloading has taken its bundle away; a holder of an old
  // record must expect null here.
  EXPECT_EQ(a->bundle, nullptr);
}

TEST_F(AssetBundleManagerUnloadTest, LivingUserOrDependantKeepsABundle) {
  package.Text(kA, {kB}).Text(kB).Write();
  Start();
  auto a = LoadNow(kA);
  engine::GameObject* user = engine::GameObject::Create("User");
  a->Require(user);
  // This is past the checks at 10 s and 15 s, so it is the user that keeps kA, and kA that keeps
  // kB.
  RunUntil(16);
  EXPECT_TRUE(IsLoaded(kA));
  EXPECT_TRUE(IsLoaded(kB));
  engine::Object::Destroy(user);
  // The user is gone at about 16 s and the check at 20 s already drops both. The grace therefore
  // does not start anew when the last user goes.
  RunUntil(21);
  EXPECT_FALSE(IsLoaded(kA));
  EXPECT_FALSE(IsLoaded(kB));
}

TEST_F(AssetBundleManagerUnloadTest, RequestAgainRestartsTheGrace) {
  package.Text(kA).Write();
  Start();
  LoadNow(kA);
  RunUntil(9);
  LoadNow(kA);  // the batch ends at about 9 s: the check at 10 s finds it 1 s old
  RunUntil(14.9f);
  EXPECT_TRUE(IsLoaded(kA));
  // At 15 s the bundle is about 6 s past its last request, more than the grace.
  RunUntil(15.1f);
  EXPECT_FALSE(IsLoaded(kA));
}

TEST_F(AssetBundleManagerUnloadTest, AtMostTwentyGoInOneCheck) {
  std::vector<std::string> paths;
  for (int i = 0; i < 30; ++i) {
    paths.push_back("Assets.Project.GameJson.T" + std::to_string(i) + ".json");
    package.Text(paths.back());
  }
  package.Write();
  Start();
  for (const std::string& path : paths) manager->Load(path, nullptr);
  e.Frames(3);
  ASSERT_EQ(manager->loadedAssetBundle().size(), 30u);
  // The check at 10 s takes 20 of the 30 and leaves 10, which go at 15 s.
  RunUntil(10.1f);
  EXPECT_EQ(manager->loadedAssetBundle().size(), 10u);
  RunUntil(15.1f);
  EXPECT_TRUE(manager->loadedAssetBundle().empty());
}

TEST_F(AssetBundleManagerUnloadTest, NothingGoesWhileABatchRuns) {
  package.Text(kA).Text(kB).Write();
  Start();
  LoadNow(kA);
  RunUntil(9.9f);
  engine::PackageRequest::SetTestHook({.latencyFrames = 60, .intercept = nullptr});  // kB arrives after the 10 s check
  manager->Load(kB, nullptr);
  RunUntil(10.2f);
  EXPECT_TRUE(manager->isCurrentLoading());
  EXPECT_TRUE(IsLoaded(kA));
  // Called with true, the unloading does not wait for the batch to end. kA has no user and is past
  // its grace, so it goes.
  manager->UnloadUnusedBundle(true);
  EXPECT_FALSE(IsLoaded(kA));
}

TEST_F(AssetBundleManagerUnloadTest, UnloadedBundleReloadsThroughTheSameLoaderIntoANewRecord) {
  package.Text(kA).Write();
  Start();
  AssetBundleLoader* loader = manager->Load(kA, Record("first"));
  e.Frames(3);
  auto first = answers.back().info;
  auto text = first->Require<engine::TextAsset>(engine::GameObject::Create("User"));
  RunUntil(1);
  engine::Object::Destroy(engine::GameObject::Find("User"));
  RunUntil(10.1f);
  ASSERT_FALSE(IsLoaded(kA));
  // The loader is reset, not thrown away, so the next Load finds it and fetches again. If it kept
  // its loaded state or its record, it would answer with a bundle that is gone.
  EXPECT_EQ(loader->state, LoadState::State_None);
  EXPECT_EQ(loader->bundleInfo, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, kA);  // an asset taken before the unload stays
  EXPECT_EQ(manager->Load(kA, Record("second")), loader);
  e.Frames(3);
  ASSERT_NE(answers.back().info, nullptr);
  EXPECT_NE(answers.back().info, first);
  EXPECT_EQ(FetchCount(kA), 2);
}

}  // namespace
}  // namespace Game::ABSystem
