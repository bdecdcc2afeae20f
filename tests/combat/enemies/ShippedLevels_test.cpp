// Battles on shipped levels, started by "GAME_START" and fought through the HUD's aiming pad.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "combat/battle/GuidanceManager.h"
#include "combat/battle/SkillManager.h"
#include "combat/enemies/EnemyBody.h"
#include "combat/enemies/EnemyBossFly.h"
#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/PointManager.h"
#include "combat/scene/PointRendering.h"
#include "combat/scene/UiPoint.h"
#include "combat_screens/continue/ContinueView.h"
#include "combat_screens/guidance/GuidanceView.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/result/ResultView.h"
#include "combat_screens/skill/SkillView.h"
#include "core/app/GameGlobalData.h"
#include "core/data/LevelConfigManager.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "meta/levels/LevelManager.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"
#include "support/ShippedBattleFixture.h"

namespace {

using battle::testing::ShippedLevel;

TEST_F(ShippedLevel, ALevelIsWonByShootingEveryPlannedEnemy) {
  ASSERT_TRUE(StartBattle(3));
  const int planned = enemies.GetWaveCount();
  ASSERT_GT(planned, 0);
  EXPECT_FALSE(enemies.GetEnemyEnities().empty()) << "the level's opening enemies stand in cover";
  SkillManager::Instance().IsInviable = true;  // the enemies' shots do not decide this battle
  Fight(300);
  EXPECT_EQ(enemies.curKillCount, planned);
  EXPECT_EQ(probe->Count("BATLLEGOLD_UPDATE_ANIM"), planned) << "every kill drops its gold";
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
  EXPECT_TRUE(game.RunUntil([&] { return probe->Count("GAME_SUCCESS") > 0; }, 10 * 60));
}

TEST_F(ShippedLevel, ABossLevelIsWonByShootingItsPlanAndThenTheHelicopter) {
  ASSERT_TRUE(StartBattle(10));
  const int planned = enemies.GetWaveCount();
  SkillManager::Instance().IsInviable = true;
  Fight(600);
  EXPECT_EQ(enemies.curKillCount, planned);
  ASSERT_EQ(enemies.GetBossEnitys().size(), 1u) << "the helicopter came after the last planned kill";
  EXPECT_TRUE(enemies.GetBossEnitys().front()->IsDeath());
  EXPECT_EQ(probe->Count("BATLLEGOLD_UPDATE_ANIM"), planned + 1) << "the boss drops its gold too";
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
  EXPECT_TRUE(game.RunUntil([&] { return probe->Count("GAME_SUCCESS") > 0; }, 10 * 60));
}

// The living enemy that stands furthest off the screen's left or right edge, with its viewport x.
std::pair<EnemyEnity*, float> FurthestOffScreen() {
  engine::Camera* camera = CameraManager::Instance().MainCamera.get();
  std::pair<EnemyEnity*, float> found{nullptr, 0.5f};
  for (const auto& enemy : EnemyManager::Instance().GetEnemyEnities()) {
    if (!enemy || enemy->IsDeath()) continue;
    const float x = camera->WorldToViewportPoint(enemy->transform()->position()).x;
    if (std::abs(x - 0.5f) > std::abs(found.second - 0.5f)) found = {enemy.get(), x};
  }
  return found;
}

TEST_F(ShippedLevel, AnEnemyTheAimTurnsAwayFromIsMarkedAtThatEdgeOfTheHudUntilItIsSeenAgain) {
  ASSERT_TRUE(StartBattle(3));
  SkillManager::Instance().IsInviable = true;
  PointManager& markers = PointManager::Instance();
  // The finger drags the aim as far left as the camera turns.
  finger = Pad();
  engine::Input::SimulatePointerDown(finger);
  game.Frame();
  for (int i = 0; i < 60; ++i) {
    finger += engine::Vector2(-40, 0);
    engine::Input::SimulatePointerMove(finger);
    game.Frame();
  }
  game.Run(0.2f);
  auto [enemy, x] = FurthestOffScreen();
  ASSERT_NE(enemy, nullptr);
  ASSERT_GT(x, 1 + PointRendering::kMargin) << "the enemies on the right have left the screen";
  ASSERT_TRUE(markers.noRenderingEnemy.contains(enemy->GetInstanceId()));
  const UiPoint* marker = markers.noRenderingEnemy.at(enemy->GetInstanceId()).get();
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->gameObject()->activeInHierarchy());
  EXPECT_EQ(marker->transform()->parent(), hud->tran_pointParent.get());
  const auto* rect = marker->GetComponent<engine::RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, UIViewManager::Instance().curDevWidth() * 0.5f - PointManager::kEdgeInset)
      << "at the right edge";

  // The aim swings back onto it: once in sight again its marker is free.
  auto inSight = [&] {
    const float seen = CameraManager::Instance().MainCamera->WorldToViewportPoint(enemy->transform()->position()).x;
    return seen > 0.05f && seen < 0.95f;
  };
  for (int frame = 0; frame < 10 * 60 && !inSight(); ++frame) Steer(*enemy);
  ASSERT_TRUE(inSight());
  game.Frame();
  EXPECT_FALSE(markers.noRenderingEnemy.contains(enemy->GetInstanceId()));
  EXPECT_FALSE(marker->gameObject()->activeSelf());
}

// Every level of the table, its plan's enemies killed as soon as they are in, so only the spawning, the
// alive cap, the count and the win are under test (the aimed fight and the result are above).
class EveryLevel : public ShippedLevel, public ::testing::WithParamInterface<int> {
 protected:
  void KillWhatIsIn(const std::vector<engine::Ref<EnemyEnity>>& list, bool bosses) {
    const std::vector<engine::Ref<EnemyEnity>> alive = list;  // a death changes the list
    for (const auto& enemy : alive) {
      if (!enemy || enemy->IsDeath() || !enemy->gameObject()->activeInHierarchy()) continue;
      const auto* boss = dynamic_cast<const EnemyBossFly*>(enemy.get());
      if (bosses && (!boss || !boss->bossCanHit)) continue;  // before its bar is up a hit does nothing
      hit.RayInfo.point = enemy->transform()->position();
      hit.RayInfo.normal = engine::Vector3::up;
      enemy->Hurt(enemy->enemyData.CurAllHp + 1, false, hit, BodyType::Middle);
    }
  }
  RayHitInfo hit;
};

TEST_P(EveryLevel, ItsPlanSpawnsUpToTheAliveCapAndItsLastDeathWinsIt) {
  ASSERT_TRUE(StartBattle(GetParam()));
  const int planned = enemies.GetWaveCount();
  ASSERT_GT(planned, 0);
  ASSERT_FALSE(enemies.GetEnemyEnities().empty()) << "the opening enemies stand in cover";
  const int cap = LevelConfigManager::Instance().GetLvEnemyConfig().MaxEnemyNum;
  const bool bossLevel = LevelConfigManager::Instance().IsBossLevel() && LevelEnemyConfigManager::Instance().bossHp != 0;
  SkillManager::Instance().IsInviable = true;
  enemies.SetPlayerShoot();
  bool bossCame = false;
  for (int frame = 0; frame < 300 * 60 && GameGlobalData::GameState != "GAME_SUCCESS"; ++frame) {
    ASSERT_LE(static_cast<int>(enemies.GetEnemyEnities().size()), cap);
    KillWhatIsIn(enemies.GetEnemyEnities(), false);
    bossCame = bossCame || !enemies.GetBossEnitys().empty();
    KillWhatIsIn(enemies.GetBossEnitys(), true);
    game.Frame();
  }
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
  EXPECT_EQ(enemies.curKillCount, planned);
  EXPECT_EQ(bossCame, bossLevel);
  for (const engine::LogEntry& entry : game.log.Entries()) {
    EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.message;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryLevel, ::testing::Range(1, 61),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// Whether the free continue has been spent, and whether the continue is offered at the player's death.
class ShippedLoss : public ShippedLevel, public ::testing::WithParamInterface<bool> {};

TEST_P(ShippedLoss, TheEnemiesFireKillsAPlayerOutOfCoverAimingAtTheSkyAndTheContinueRuleDecides) {
  const bool freeContinueSpent = GetParam();
  GuidanceManager::Instance().isFirstContinue = freeContinueSpent;
  ASSERT_TRUE(StartBattle(21));
  Fight(60, true);  // the first shot of the battle sets the enemies on
  ASSERT_TRUE(enemies.IsPlayerShoot());
  AimAtTheSky();
  const int killed = enemies.curKillCount;
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_FAIL") > 0; }, 240 * 60));
  EXPECT_EQ(enemies.curKillCount, killed) << "the player shot nobody after aiming away";
  EXPECT_TRUE(player.playerData.isDeath());
  if (!freeContinueSpent) {
    EXPECT_TRUE(game.RunUntil([&] { return probe->Count("CONTINUE_VIEW_INIT") > 0; }, 3 * 60))
        << "the free continue is offered whatever the kills";
    return;
  }
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_RESULT") > 0; }, 30 * 60));
  EXPECT_EQ(probe->Count("CONTINUE_VIEW_INIT"), 0) << "under 40 % of the planned enemies dead";
  EXPECT_EQ(probe->last.at("GAME_RESULT")->Body().AsString(), "fail");
}

INSTANTIATE_TEST_SUITE_P(Level21, ShippedLoss, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("FreeContinueSpent") : std::string("FreeContinueLeft");
                         });

// The first battle of a new install: level 1 at unlocked level 1, on the tutorial's own scene.
class ShippedTutorial : public ShippedLevel {
 protected:
  bool IsNewInstall() const override { return true; }

  // Level 1 started from the menu, as the tutorial overlay's start button starts it; the overlay itself is
  // not what these battles test, so it is put away.
  bool StartTutorial() {
    game.Run(0.5f);  // the menu raises the overlay 0.1 s after it opens
    UIViewManager::Instance().HideView<GuidanceView>();
    LevelManager::Instance().curSelectLv = 1;
    probe = Probe({"LOAD_ENEMY_FINISH", "GAME_SUCCESS", "GAME_FAIL", "GAME_RESULT", "BATTLE_VIEW_ENEMYCOUNT",
                   "CONTINUE_VIEW_INIT"});
    ApplicationFacade::Instance().SendNotification("GAME_START");
    if (!game.RunUntil([&] { return probe->Count("LOAD_ENEMY_FINISH") > 0; }, 60 * 60)) return false;
    hud = screens::testing::ScreenFixture::ViewOf<BattleView>()->component.get();
    return game.RunUntil([&] { return player.playerEnity && player.playerEnity->CurPlayerState == PlayerState::HideIdle; },
                         60 * 60);
  }
  int Left() const { return probe->last.at("BATTLE_VIEW_ENEMYCOUNT")->Bodys().AsArray()[0].AsInt(); }

  GuidanceManager& guidance = GuidanceManager::Instance();
};

TEST_F(ShippedTutorial, TheTwoStagesAreFoughtAndWon) {
  ASSERT_TRUE(StartTutorial());
  EXPECT_EQ(guidance.GetCurGuidance(), Guidance::One);
  ASSERT_EQ(enemies.GetWaveCount(), 4);
  SkillManager::Instance().IsInviable = true;
  Fight(300);
  EXPECT_EQ(Left(), 0);
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_SUCCESS") > 0; }, 10 * 60));
  EXPECT_EQ(guidance.GetCurGuidance(), Guidance::Three);
}

TEST_F(ShippedTutorial, ABattleLostInStageTwoIsReplayedFromStageOneAndWon) {
  ASSERT_TRUE(StartTutorial());
  // Stage One's two enemies, then out of cover aiming at the sky while stage Two's enemies fire in turn.
  SkillManager::Instance().IsInviable = true;
  finger = Pad();
  engine::Input::SimulatePointerDown(finger);
  game.Frame();
  for (int frame = 0; frame < 120 * 60 && guidance.GetCurGuidance() != Guidance::Two; ++frame) {
    if (EnemyEnity* target = Target()) Steer(*target); else game.Frame();
  }
  ASSERT_EQ(guidance.GetCurGuidance(), Guidance::Two);
  SkillManager::Instance().IsInviable = false;
  player.playerData.curHp = 5;  // two hits from the end
  RaiseTheAim();
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_FAIL") > 0; }, 300 * 60));
  engine::Input::SimulatePointerUp(finger);
  // The continue is always offered before the tutorial's first stage is finished; the player gives up.
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("CONTINUE_VIEW_INIT") > 0; }, 3 * 60));
  screens::testing::ScreenFixture::ViewOf<ContinueView>()->component->btn_giveUp->onClick.Invoke();
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_RESULT") > 0; }, 30 * 60));
  // Back to the main menu through the result screen.
  ASSERT_TRUE(game.RunUntil([] { return screens::testing::ScreenFixture::ViewOf<ResultView>() != nullptr; }, 30 * 60));
  screens::testing::ScreenFixture::ViewOf<ResultView>()->component->btn_back->onClick.Invoke();
  game.Run(2);

  const int results = probe->Count("GAME_SUCCESS");
  ASSERT_TRUE(StartTutorial());
  EXPECT_EQ(guidance.GetCurGuidance(), Guidance::One) << "the replay opens at stage One";
  ASSERT_EQ(enemies.GetEnemyEnities().size(), 1u);
  SkillManager::Instance().IsInviable = true;
  Fight(300);
  EXPECT_EQ(Left(), 0);
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_SUCCESS") > results; }, 10 * 60));
  EXPECT_EQ(guidance.GetCurGuidance(), Guidance::Three);
}

}  // namespace
