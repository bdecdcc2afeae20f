// Whole battles on shipped levels, framed by their screens: the pause screen over a running fight, the
// result screen after a win with the gold credited and stored on the way back to the menu, and a loss
// that reaches the continue screen and then the result.

#include <gtest/gtest.h>

#include "combat/battle/GuidanceManager.h"
#include "combat/battle/SkillManager.h"
#include "combat_screens/continue/ContinueView.h"
#include "combat_screens/pause/PauseView.h"
#include "combat_screens/result/ResultView.h"
#include "combat_screens/rewards/RewardLedger.h"
#include "core/app/GameManager.h"
#include "core/framework/GameUtils.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "meta/levels/LevelRewardManager.h"
#include "meta/menu/MainView.h"
#include "meta/wallet/CostManager.h"
#include "support/ShippedBattleFixture.h"

namespace {

using screens::testing::ScreenFixture;

class BattleFlow : public battle::testing::ShippedLevel {
 protected:
  // A tap at the widget's centre on screen: only a shown button that nothing covers takes it.
  template <class T>
  void Tap(const engine::Ref<T>& widget) {
    engine::Vector2 at = ScreenOf(widget.get());
    engine::EventSystem::current()->ProcessDown(at);
    engine::EventSystem::current()->ProcessUp(at);
  }
  static double StoredGold() {
    std::string text = engine::KeyValueStore(engine::KeyValueStore::Default().Path()).GetString("GameGold", "");
    return text.empty() ? -1 : std::stod(text);
  }
  template <class View>
  bool Shown() const {
    View* view = ScreenFixture::ViewOf<View>();
    return view && view->IsShow;
  }
};

TEST_F(BattleFlow, AWonBattleIsPausedAndResumedThenItsResultCreditsTheGoldAndStoresItOnTheWayBackToTheMenu) {
  ASSERT_TRUE(StartBattle(3));
  auto flow = Probe({"GAME_PAUSE", "GAME_CONTINUE", "RESULT_VIEW_INIT", "GAME_MAIN", "MAIN_VIEW_INIT",
                     "BATTLE_VIEW_COIN"});
  Tap(hud->btn_pause);
  ASSERT_TRUE(game.RunUntil([&] { return Shown<PauseView>(); }));
  EXPECT_EQ(flow->Count("GAME_PAUSE"), 1);
  EXPECT_TRUE(GameManager::EnemyFsmMgr()->isPause());
  Tap(ScreenFixture::ViewOf<PauseView>()->component->btn_close);
  EXPECT_FALSE(Shown<PauseView>());
  EXPECT_EQ(GameGlobalData::GameState, "GAME_CONTINUE");
  EXPECT_FALSE(GameManager::EnemyFsmMgr()->isPause());

  const double gold = GameGlobalData::gold;
  SkillManager::Instance().IsInviable = true;  // the enemies' shots do not decide this battle
  Fight(300);
  ASSERT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
  EXPECT_GT(CostManager::Instance().battleGold, 0);
  ASSERT_TRUE(game.RunUntil([&] { return flow->Count("RESULT_VIEW_INIT") > 0; }, 20 * 60));
  EXPECT_GT(flow->Count("BATTLE_VIEW_COIN"), 0) << "the kills' coins landed on the HUD";
  ResultViewComponent& result = *ScreenFixture::ViewOf<ResultView>()->component;
  const double earned = LevelRewardManager::Instance().GetAllReward();  // a won level, no head shots needed
  EXPECT_GE(std::stod(result.txt_allReward->text()), 0);

  Tap(result.btn_noTanks);  // the drawn diamonds drop into the piggy bank, then the screen closes
  ASSERT_TRUE(game.RunUntil([&] { return flow->Count("GAME_MAIN") > 0; }, 10 * 60));
  EXPECT_FALSE(Shown<ResultView>());
  EXPECT_GE(GameGlobalData::gold, gold + earned);
  EXPECT_DOUBLE_EQ(StoredGold(), GameGlobalData::gold);
  ASSERT_TRUE(game.RunUntil([&] { return Shown<MainView>(); }, 20 * 60));
  EXPECT_EQ(CostManager::Instance().battleGold, 0);
}

TEST_F(BattleFlow, TheHudShowsTheFightAsItGoesHitPointsKillsCombosAndTheGoldThatLanded) {
  ASSERT_TRUE(StartBattle(3));
  const int planned = probe->last.at("BATTLE_VIEW_ENEMYCOUNT")->Bodys()[1].AsInt();
  EXPECT_EQ(hud->txt_enemyCount->text(), "0/" + std::to_string(planned));
  EXPECT_EQ(hud->txt_coin->text(), "0");
  for (int round = 0; round < 30 && enemies.GetCurKillCount() < 2; ++round) Fight(2);
  ASSERT_GE(enemies.GetCurKillCount(), 2);
  EXPECT_EQ(hud->txt_enemyCount->text(), std::to_string(enemies.GetCurKillCount()) + "/" + std::to_string(planned));
  EXPECT_GE(std::stoi(hud->ComboCount->text()), 1);
  const PlayerData& data = player.playerData;
  EXPECT_EQ(hud->txt_playerHp->text(), std::to_string(std::max(data.curHp, 0)) + "/" + std::to_string(data.FullHp()));
  if (enemies.GetHeadKillCount() > 0) {
    EXPECT_EQ(hud->txt_killCount->text(), "X" + std::to_string(enemies.GetHeadKillCount()));
  }
  game.Run(3);  // every coin of the kills has landed
  EXPECT_GT(CostManager::Instance().battleGold, 0);
  EXPECT_EQ(hud->txt_coin->text(), GameUtils::FloatToUnit(static_cast<float>(CostManager::Instance().battleGold)));
}

TEST_F(BattleFlow, ALossOffersTheFreeContinueOnceAndTheNextDeathEndsOnTheResultScreen) {
  GuidanceManager::Instance().isFirstContinue = false;  // the free continue is still to be had
  ASSERT_TRUE(StartBattle(21));
  auto flow = Probe({"CONTINUE_VIEW_INIT", "GAME_CONTINUE", "GAME_RESULT", "RESULT_VIEW_INIT", "GAME_MAIN"});
  Fight(60, true);  // the first shot sets the enemies on
  AimAtTheSky();
  ASSERT_TRUE(game.RunUntil([&] { return flow->Count("CONTINUE_VIEW_INIT") > 0; }, 240 * 60));
  engine::Input::SimulatePointerUp(finger);
  game.Frame();
  ContinueViewComponent& offer = *ScreenFixture::ViewOf<ContinueView>()->component;
  ASSERT_TRUE(offer.obj_guidanceContinue->activeInHierarchy());
  Tap(offer.btn_free);
  ASSERT_EQ(flow->Count("GAME_CONTINUE"), 1);
  EXPECT_FALSE(Shown<ContinueView>());
  EXPECT_TRUE(GuidanceManager::Instance().isFirstContinue);
  EXPECT_FALSE(player.playerData.isDeath());
  EXPECT_EQ(player.playerData.curHp, player.playerData.FullHp());

  game.Run(9);  // the revive's invincibility runs out
  AimAtTheSky();
  ASSERT_TRUE(game.RunUntil([&] { return flow->Count("GAME_RESULT") > 0; }, 240 * 60));
  EXPECT_EQ(flow->Count("CONTINUE_VIEW_INIT"), 1) << "one continue a battle";
  EXPECT_EQ(flow->last.at("GAME_RESULT")->Body().AsString(), "fail");
  engine::Input::SimulatePointerUp(finger);
  ASSERT_TRUE(game.RunUntil([&] { return flow->Count("RESULT_VIEW_INIT") > 0; }, 20 * 60));
  ResultViewComponent& result = *ScreenFixture::ViewOf<ResultView>()->component;
  EXPECT_TRUE(result.obj_failIcon->activeInHierarchy());
  const double gold = GameGlobalData::gold;
  const double earned = std::stod(result.txt_allReward->text());
  Tap(result.obj_back->activeInHierarchy() ? result.btn_back : result.btn_noTanks);
  ASSERT_EQ(flow->Count("GAME_MAIN"), 1);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, gold + earned);
  EXPECT_DOUBLE_EQ(StoredGold(), GameGlobalData::gold);
}

}  // namespace
