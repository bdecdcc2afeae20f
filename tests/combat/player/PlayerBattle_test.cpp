// The player's side of whole battles on the shipped levels, played through the
// HUD's pointer events only, as a finger plays them.
#include <gtest/gtest.h>

#include "combat_screens/continue/ContinueView.h"
#include "combat_screens/result/ResultView.h"
#include "meta/boxes/BoxRewardView.h"
#include "meta/goldpool/OnlineRevenueView.h"
#include "meta/piggybank/PiggyBankView.h"
#include "meta/rating/GradeView.h"
#include "meta/signin/SignInView.h"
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
          Revive();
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
  // What the continue screen's revive does: it closes and the battle goes on with "GAME_CONTINUE" "revive".
  void Revive() {
    UIViewManager::Instance().HideView<ContinueView>();
    ApplicationFacade::Instance().SendNotification("GAME_CONTINUE", engine::Value("revive"));
  }
  // Back in the menu, the screens that came up over it closed as the player closes them.
  bool BackInTheMenu() {
    if (!game.RunUntil([&] { return probe->Count("MAIN_VIEW_INIT") > 0; })) return false;
    game.Run(1);  // the menu's pop-up comes 0.4 s after it opens
    UIViewManager& views = UIViewManager::Instance();
    views.HideView<WeaponUnlockView>();
    views.HideView<SignInView>();
    views.HideView<BoxRewardView>();
    views.HideView<PiggyBankView>();
    views.HideView<GradeView>();
    views.HideView<OnlineRevenueView>();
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

TEST_F(PlayerBattleEndToEnd, ACorpseTakesFourMoreAutomaticShotsAndTheFifthIsNotFired) {
  ASSERT_TRUE(StartLevel(3));
  Press(Pad());
  EnemyEnity* target = nullptr;
  for (int i = 0; i < 60 * 60 && !(target && target->IsDeath()); ++i) {
    if (!target || !target->gameObject()->activeInHierarchy()) target = NearestEnemy();
    if (!target || !SteerToward(AimPointOf(*target))) game.Frame();
  }
  ASSERT_TRUE(target && target->IsDeath());
  int atDeath = probe->Count("BATTLE_VIEW_SHOOTANIM");
  game.Run(1.5f);  // the finger still down, the crosshair still on the body
  EXPECT_EQ(probe->Count("BATTLE_VIEW_SHOOTANIM") - atDeath, 4);
  EXPECT_EQ(target->enemyData.DeathHitTimes, 5);  // its death and the four
  EXPECT_TRUE(IsExposed(State()));
}

TEST_F(PlayerBattleEndToEnd, ThePlayerLeftStandingOutDiesIsRevivedOnceAndTheNextDeathEndsInFail) {
  ASSERT_TRUE(StartLevel(3));
  player.playerData.curHp = 10;  // a few hits from the end
  Press(Pad());
  // A first shot wakes the enemy side; then the player stays out, aiming at the sky.
  for (int i = 0; i < 30 * 60 && probe->Count("BATTLE_VIEW_SHOOTANIM") == 0; ++i) {
    EnemyEnity* enemy = NearestEnemy();
    if (!enemy || !SteerToward(AimPointOf(*enemy))) game.Frame();
  }
  ASSERT_GT(probe->Count("BATTLE_VIEW_SHOOTANIM"), 0);
  DragBy({2000, 2000}, 10);
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_FAIL") == 1; }, 180 * 60)) << "hp " << player.playerData.curHp;
  EXPECT_EQ(probe->last["BATTLE_VIEW_PLAYERHP"]->Bodys()[0].AsInt(), 0);
  EXPECT_TRUE(GameManager::EnemyFsmMgr()->isPause());
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("CONTINUE_VIEW_INIT") == 1; }, 120));
  Revive();  // the free one
  EXPECT_EQ(player.playerData.curHp, player.playerData.DefaultHp);
  EXPECT_TRUE(player.isInvincible);
  Lift();
  ASSERT_TRUE(RunUntilState(PlayerState::HideIdle, 60));
  player.playerData.curHp = 10;
  Press(Pad());
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_FAIL") == 2; }, 180 * 60));
  EXPECT_EQ(State(), PlayerState::Dead);  // no second continue
  EXPECT_EQ(probe->Count("CONTINUE_VIEW_INIT"), 1);
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_RESULT") == 1; }, 10 * 60));
  EXPECT_EQ(probe->last["GAME_RESULT"]->Body().AsString(), "fail");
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
