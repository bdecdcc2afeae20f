// The player's side of whole battles on the shipped levels, played through the
// HUD's pointer events only, as a finger plays them.
#include <gtest/gtest.h>

#include "combat_screens/continue/ContinueView.h"
#include "combat_screens/result/ResultView.h"
#include "meta/weaponshop/WeaponUnlockView.h"
#include "tests/combat/player/PlayerBattleFixture.h"

namespace {

class PlayerBattleEndToEnd : public combat::testing::PlayerBattle {
 protected:
  // Holds the pad and keeps the crosshair on the nearest enemy; the rifle fires by itself. A revive
  // (the continue screen's answer) follows every death. True once the battle is won.
  bool FightUntilWon(float seconds) {
    int frames = static_cast<int>(seconds * 60);
    bool held = false;
    for (int i = 0; i < frames; ++i) {
      if (probe->Count("GAME_SUCCESS") > 0) break;
      if (player.playerData.isDeath()) {
        if (held) Lift();
        held = false;
        if (probe->Count("CONTINUE_VIEW_INIT") > deaths) {
          deaths = probe->Count("CONTINUE_VIEW_INIT");
          ApplicationFacade::Instance().SendNotification("GAME_CONTINUE", engine::Value("revive"));
        }
        game.Frame();
        continue;
      }
      if (!held) {
        Press(Pad());
        held = true;
        continue;
      }
      EnemyEnity* enemy = NearestEnemy();
      if (!enemy || !SteerToward(AimPointOf(*enemy))) game.Frame();
    }
    if (held) Lift();
    return probe->Count("GAME_SUCCESS") > 0;
  }
  // Back in the menu, the screens that came up over it closed as the player closes them.
  bool BackInTheMenu() {
    if (!game.RunUntil([&] { return probe->Count("MAIN_VIEW_INIT") > 0; })) return false;
    game.Run(1);  // the menu's pop-up comes 0.4 s after it opens
    UIViewManager::Instance().HideView<WeaponUnlockView>();
    return true;
  }
  int deaths = 0;
};

TEST_F(PlayerBattleEndToEnd, ALevelStartedFromTheMenuIsFoughtThroughThePadAndWon) {
  ASSERT_TRUE(StartLevel(3));
  EXPECT_EQ(probe->Count("LOAD_PLAYER_FINISH"), 1);
  EXPECT_EQ(GameGlobalData::GameState, "GAME_START");
  ASSERT_TRUE(FightUntilWon(300)) << "enemies left: " << EnemyManager::Instance().GetEnemyEnities().size()
                                   << ", shots: " << probe->Count("BATTLE_VIEW_SHOOTANIM");
  EXPECT_GT(probe->Count("BATTLE_VIEW_SHOOTANIM"), 0);
  EXPECT_TRUE(game.RunUntil([&] { return probe->Count("GAME_RESULT") > 0; }, 600));
  EXPECT_EQ(probe->last["GAME_RESULT"]->Body().AsString(), "success");
}

TEST_F(PlayerBattleEndToEnd, ABattleLeftDuringAReloadLeavesNothingBehindAndTheNextPlaysLikeTheFirst) {
  ASSERT_TRUE(StartLevel(3));
  player.playerData.curBullet = 1;
  Tap(hud->btn_Reload.get());
  ASSERT_TRUE(player.playerEnity->isReloading);
  ApplicationFacade::Instance().SendNotification("GAME_RETURN");  // the pause screen's quit
  ASSERT_TRUE(BackInTheMenu());
  EXPECT_EQ(player.playerEnity, nullptr);
  EXPECT_TRUE(!player.ReloadTimer || player.ReloadTimer->isCancelled());
  game.Run(3);  // longer than the reload: nothing of it comes back
  EXPECT_EQ(player.playerData.curBullet, 1);

  int firstShots = probe->Count("BATTLE_VIEW_SHOOTANIM");
  ASSERT_TRUE(StartLevel(3));
  EXPECT_FALSE(player.playerEnity->isReloading);
  EXPECT_EQ(player.playerData.curBullet, player.playerData.GetDefultMainBullet());
  EXPECT_FALSE(GameManager::PlayerFsmMgr()->isPause());
  EXPECT_FALSE(GameManager::EnemyFsmMgr()->isPause());
  ASSERT_TRUE(FightUntilWon(300));
  EXPECT_GT(probe->Count("BATTLE_VIEW_SHOOTANIM"), firstShots);
}

TEST_F(PlayerBattleEndToEnd, AfterAWonBattleTheNextOneStartsWithThePlayersMachineRunning) {
  ASSERT_TRUE(StartLevel(3));
  ASSERT_TRUE(FightUntilWon(300));
  auto result = Probe({"RESULT_VIEW_INIT"});
  ASSERT_TRUE(game.RunUntil([&] { return result->Count("RESULT_VIEW_INIT") > 0; }, 600));
  ASSERT_TRUE(GameManager::PlayerFsmMgr()->isPause());  // a win pauses the player
  // The result screen's close.
  UIViewManager::Instance().HideView<ResultView>();
  ApplicationFacade::Instance().SendNotification("GAME_MAIN");
  ASSERT_TRUE(BackInTheMenu());
  ASSERT_TRUE(StartLevel(3));
  Press(Pad());
  EXPECT_TRUE(RunUntilState(PlayerState::StandbyIdle, 60));
}

}  // namespace
