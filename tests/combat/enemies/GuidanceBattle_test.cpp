// The tutorial battle of a new install: level 1 at unlocked level 1, four tutorial enemies in two stages.

#include <gtest/gtest.h>

#include "combat/battle/GuidanceManager.h"
#include "combat/enemies/EnemyBattleFixture.h"
#include "combat/enemies/EnemyGuidanceEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/LevelEnemyConfigManager.h"
#include "core/app/GameGlobalData.h"
#include "core/app/GameManager.h"

namespace {

using enemies::testing::EnemyBattle;

class GuidanceBattle : public ::testing::Test {
 protected:
  GuidanceBattle() : b(1, 1) {}

  // Tutorial cover points 0 to 2 in the scene's order and a start point, as the tutorial scene has them.
  bool Start() {
    b.Area({EnemyBattle::Cover(EnemyType::Bottom, {-4, 0, 12}), EnemyBattle::Cover(EnemyType::Bottom, {0, 0, 12}),
            EnemyBattle::Cover(EnemyType::Bottom, {4, 0, 12}), EnemyBattle::Start(EnemyType::Bottom, {0, 0, 30})});
    LevelEnemyConfigManager::Instance().Build(GameJson::LevelEnemyConfigJson[0], 10, 1);
    return b.Load();
  }
  std::vector<int> Count() const {
    auto sent = b.probe->last.at("BATTLE_VIEW_ENEMYCOUNT")->Bodys().AsArray();
    return {sent[0].AsInt(), sent[1].AsInt()};
  }
  EnemyGuidanceEnity* Tutorial(std::size_t index) const { return dynamic_cast<EnemyGuidanceEnity*>(b.Enemy(index)); }
  static engine::Vector3 PointOf(int index) {
    return SceneController::Instance().GeiGuidanceHidePoint(EnemyType::Bottom, index)->transform()->position();
  }
  // The first living enemy: stage-Two enemies stay listed when they die.
  EnemyEnity& Living() const {
    for (const auto& enemy : b.Alive())
      if (!enemy->IsDeath()) return *enemy;
    ADD_FAILURE() << "no living tutorial enemy";
    return *b.Enemy(0);
  }
  // The stage-One enemy, then the one called in for point 1.
  void FinishStageOne() {
    b.Kill(*b.Enemy(0));
    b.Kill(*b.Enemy(0));
  }

  EnemyBattle b;
  GuidanceManager& guidance = GuidanceManager::Instance();
  EnemyManager& enemies = EnemyManager::Instance();
};

TEST_F(GuidanceBattle, StageOnePlacesOneEnemyOnPointZeroAttackingWithoutFiringOrAHead) {
  guidance.isPlayerMoveFinish = true;
  ASSERT_TRUE(Start());
  EXPECT_EQ(guidance.GetCurGuidance(), Guidance::One) << "a new install's tutorial battle opens at stage One";
  ASSERT_EQ(enemies.GetWaveCount(), 4);
  ASSERT_EQ(b.Alive().size(), 1u);
  EnemyGuidanceEnity* first = Tutorial(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->position(), PointOf(0));
  EXPECT_EQ(first->CurEnemyState, EnemyState::Shoot);
  EXPECT_FALSE(first->headBody->isHead);
  EXPECT_EQ(b.probe->Count("GUIDANCE_VIEW_STAGE"), 1) << "its attack asks for the stage hint";
  b.game.Run(8);
  EXPECT_TRUE(first->shootTimeList.empty()) << "step-One enemies never fire";
}

TEST_F(GuidanceBattle, TwoStagesOfTwoEnemiesWinTheBattleAtTheFourthKill) {
  ASSERT_TRUE(Start());
  b.Kill(*b.Enemy(0));
  EXPECT_EQ(Count(), (std::vector<int>{3, 4}));
  ASSERT_EQ(b.Alive().size(), 1u);
  EXPECT_EQ(b.probe->Count("GUIDANCE_VIEW_ENEMYPOS"), 1);
  EXPECT_EQ(enemies.GetEnemyHideByInstanceId(b.Enemy(0)->GetInstanceId())->transform()->position(), PointOf(1));
  b.Kill(*b.Enemy(0));
  EXPECT_EQ(Count(), (std::vector<int>{2, 4}));
  EXPECT_EQ(guidance.GetCurGuidance(), Guidance::Two);
  EXPECT_EQ(b.probe->Count("GUIDANCE_VIEW_ENEMYDEATH"), 1);
  EXPECT_EQ(b.probe->Count("GUIDANCE_VIEW_STAGE"), 1) << "the stage-Two hint";
  ASSERT_EQ(b.Alive().size(), 2u) << "the second stage's two enemies, the further call finding none left";
  EXPECT_EQ(enemies.curKillCount, 0) << "tutorial kills are counted apart";

  // They run to points 0 and 1 and fire one at a time, in turn.
  b.game.Run(10);  // 18 m from the start point at 3 m/s, then the attack's start
  int firing = 0;
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Tutorial(i)->CurEnemyState, EnemyState::Shoot);
    firing += Tutorial(i)->canShoot;
  }
  EXPECT_EQ(firing, 1);

  b.Kill(Living());
  EXPECT_EQ(Count(), (std::vector<int>{1, 4}));
  EXPECT_NE(GameGlobalData::GameState, "GAME_SUCCESS");
  b.Kill(Living());
  EXPECT_EQ(Count(), (std::vector<int>{0, 4}));
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
  ASSERT_TRUE(b.game.RunUntil([&] { return b.probe->Count("GAME_SUCCESS") == 1; }, 6 * 60));
  EXPECT_EQ(guidance.GetCurGuidance(), Guidance::Three);
}

TEST_F(GuidanceBattle, ALossInStageTwoIsReplayedFromStageOneWithItsCountsAfresh) {
  ASSERT_TRUE(Start());
  FinishStageOne();
  ASSERT_EQ(guidance.GetCurGuidance(), Guidance::Two);
  ApplicationFacade::Instance().SendNotification("GAME_MAIN");  // the battle is left
  b.game.Run(1);
  ASSERT_TRUE(enemies.GetEnemyEnities().empty());

  ASSERT_TRUE(Start());
  EXPECT_EQ(guidance.GetCurGuidance(), Guidance::One);
  ASSERT_EQ(b.Alive().size(), 1u);
  EXPECT_EQ(b.Alive()[0]->transform()->position(), PointOf(0));
  FinishStageOne();
  EXPECT_EQ(Count(), (std::vector<int>{2, 4}));
  EXPECT_EQ(guidance.GetCurGuidance(), Guidance::Two);
  ASSERT_EQ(b.Alive().size(), 2u);
  b.game.Run(10);  // 18 m from the start point at 3 m/s, then the attack's start
  int firing = 0;
  for (const auto& enemy : b.Alive()) firing += dynamic_cast<EnemyGuidanceEnity*>(enemy.get())->canShoot;
  EXPECT_EQ(firing, 1) << "the turn goes round this battle's enemies only";
  b.Kill(Living());
  b.Kill(Living());
  EXPECT_EQ(Count(), (std::vector<int>{0, 4}));
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
}

}  // namespace
