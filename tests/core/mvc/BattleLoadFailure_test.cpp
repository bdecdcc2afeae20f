/*
 * Breaks one thing a battle needs, tries to start it and checks that the player ends up back in
 * the menu with an explanation. The table cases go through the normal level start, while the last
 * test builds the player directly in a test scene. Both look at the logged reason, the
 * notifications seen by the probe and the toast text.
 */
#include "core/mvc/BattleLoadFailure.h"

#include <gtest/gtest.h>

#include "core/app/Loading.h"
#include "core/data/GameJson.h"
#include "core/data/LanguageConfig.h"
#include "tests/combat/player/PlayerBattleFixture.h"

namespace {

using engine::LogLevel;

// What a battle that cannot be built leaves behind: the menu, a toast, no loading screen, no HUD.
struct BrokenBattle {
  const char* name;
  std::function<void()> breakIt;
  const char* missing;  // in the logged line
};

class BrokenBattles : public combat::testing::PlayerBattle, public ::testing::WithParamInterface<BrokenBattle> {};
// The same fixture without a parameter, for the case that does not go through the table.
class BrokenBattleScene : public combat::testing::PlayerBattle {};

TEST_P(BrokenBattles, GoBackToTheMenuWithAToastInsteadOfLoadingForEver) {
  const BrokenBattle& c = GetParam();
  // Runs after the fixture has set the game up and before the level starts, because it edits the
  // live configuration that the start reads.
  c.breakIt();
  EXPECT_FALSE(StartLevel(3));
  // The return to the menu takes frames, so the game runs until the main view reports itself
  // before the rest is checked.
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("MAIN_VIEW_INIT") > 0; }));
  EXPECT_TRUE(game.log.Contains(std::string("The battle cannot start: ") + c.missing, LogLevel::Error)) << Errors();
  EXPECT_EQ(GameGlobalData::GameState, "GAME_MAIN");
  EXPECT_GE(probe->Count("CLEAR_LOADING"), 1);
  EXPECT_FALSE(GameGlobalData::LoadingManager->gameObject()->activeSelf());
  ASSERT_GE(probe->Count("TIP_VIEW_SHOW"), 1);  // the menu may toast a mission of its own first
  // Looks at the latest toast, as an earlier one may belong to a mission.
  EXPECT_EQ(probe->last["TIP_VIEW_SHOW"]->Bodys()[0].AsString(), LanguageConfig::Battle_LoadFailed);
  EXPECT_FALSE(screens::testing::ScreenFixture::ViewOf<BattleView>()->IsShow);
  // A failed start must not leave a half-built player behind.
  EXPECT_EQ(player.playerEnity, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenBattles,
    ::testing::Values(
        BrokenBattle{"LevelSceneMissing", [] { SceneController::Instance().config[1].SceneName = "Nowhere"; },
                     "the level scene Assets.Project.Scenes.Levels.Nowhere.kestle"},
        BrokenBattle{"SceneWithoutItsArea", [] { SceneController::Instance().config[1].AreaId = "Area_Nowhere"; },
                     "a player start point in the scene"},
        BrokenBattle{"BodyTemplateMissing", [] { GameJson::PlayerConfigJson[0].SkinValue = "Player_Nobody"; },
                     "the player's template Assets.Project.Prefabs.Player.Player_Nobody.prefab"},
        BrokenBattle{"GunTemplateMissing",
                     [] {
                       // The gun is looked up by the player's current main id, so the broken
                       // template is the one this battle would load.
                       PlayerData& data = PlayerManager::Instance().playerData;
                       data.gunConfig[data.GetMainId()].GunPrefabName = "Gun_Nope";
                     },
                     "the player's template Assets.Project.Prefabs.Gun.Gun_Nope.prefab"},
        BrokenBattle{"CameraRigMissing", [] { CameraManager::Instance().MainCamera = nullptr; },
                     "the camera rig"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrokenBattleScene, WithoutALeftCoverPointIsRefusedTheSameWay) {
  // Both cover points face right, which leaves the left one missing. The logged reason names the
  // side and the scene.
  EXPECT_FALSE(BuildPlayer({PlayerHideDirState::Right, PlayerHideDirState::Right}));
  EXPECT_TRUE(game.log.Contains("The battle cannot start: a Left player cover point in the scene Test", LogLevel::Error));
  EXPECT_EQ(probe->Count("GAME_MAIN"), 1);
  EXPECT_GE(probe->Count("TIP_VIEW_SHOW"), 1);
  EXPECT_EQ(probe->last["TIP_VIEW_SHOW"]->Bodys()[0].AsString(), LanguageConfig::Battle_LoadFailed);
}

}  // namespace
