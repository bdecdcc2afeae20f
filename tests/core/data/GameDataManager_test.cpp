#include "core/data/GameDataManager.h"

#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "core/app/LoadingScene.h"
#include "core/data/GamePrefsHelper.h"
#include "engine/core/Scene.h"
#include "engine/io/KeyValueStore.h"
#include "meta/wallet/CostManager.h"
#include "support/GameFixture.h"

namespace {

using game::testing::GameFixture;

// The diamond counter starts from the loaded wallet: were it set up before the
// load, the first credit would replace the stored diamonds instead of adding to them.
TEST(GameDataManager, TheStoredWalletIsLoadedBeforeTheFirstCredit) {
  GameFixture game(true, false);
  GamePrefsHelper::Instance().SetDiamond(40);
  ASSERT_TRUE(engine::KeyValueStore::Default().Save());
  engine::SceneManager::LoadScene(LoadingScene::kName);
  ASSERT_TRUE(game.StartUp());

  CostManager::Instance().AddDiamond(5);
  EXPECT_EQ(GameGlobalData::diamond, 45);
  ASSERT_TRUE(GameDataManager::Instance().SaveData());
  engine::KeyValueStore::ResetDefault();  // what is on disk
  EXPECT_EQ(GamePrefsHelper::Instance().GetDiamond(), 45);
}

}  // namespace
