/*
 * Checks the two ordering rules of loaders: how CompareTo sorts a queue, and how SetPrority passes
 * a value on through depLoaders. The loaders are built directly and linked by hand, so no manager,
 * package or frame takes part.
 */
#include "core/assets/AssetBundleLoader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/assets/MissAssetBundleLoader.h"

namespace Game::ABSystem {
namespace {

std::shared_ptr<AssetBundleLoader> Loader(int prority = 0) {
  auto loader = std::make_shared<MissAssetBundleLoader>();
  loader->SetPrority(prority);
  return loader;
}

TEST(AssetBundleLoader, QueueOrderIsHigherPriorityThenTheOlderLoader) {
  auto old = Loader();
  auto young = Loader();
  auto urgent = Loader(2);
  EXPECT_LT(old->id, young->id);
  EXPECT_LT(old->CompareTo(*young), 0);
  EXPECT_GT(young->CompareTo(*old), 0);
  EXPECT_EQ(old->CompareTo(*old), 0);
  std::vector<std::shared_ptr<AssetBundleLoader>> queue = {young, urgent, old};
  // A negative CompareTo means earlier in the queue.
  std::stable_sort(queue.begin(), queue.end(), [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  EXPECT_EQ(queue, (std::vector<std::shared_ptr<AssetBundleLoader>>{urgent, old, young}));
}

TEST(AssetBundleLoader, PriorityOnlyEverRisesDownTheDependencies) {
  auto root = Loader();
  auto middle = Loader();
  auto leaf = Loader(5);
  root->depLoaders.emplace({middle});
  middle->depLoaders.emplace({leaf});
  root->SetPrority(3);
  EXPECT_EQ(middle->prority(), 3);
  EXPECT_EQ(leaf->prority(), 5);  // already higher
  // Lowering stays with the loader it is called on: root drops from 3 to 1 while middle keeps the
  // 3 it was raised to.
  root->SetPrority(1);
  EXPECT_EQ(root->prority(), 1);
  EXPECT_EQ(middle->prority(), 3);
  root->SetPrority(7);
  EXPECT_EQ(leaf->prority(), 7);
}

}  // namespace
}  // namespace Game::ABSystem
