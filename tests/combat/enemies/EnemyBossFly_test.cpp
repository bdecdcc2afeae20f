#include "combat/enemies/EnemyBossFly.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/BossBattleFixture.h"
#include "combat/enemies/states/EnemyBossFlightStates.h"
#include "combat/enemies/states/EnemyBossFlyAttacks.h"
#include "meta/levels/LevelRewardManager.h"

namespace {

namespace Fsm = MerrowGames::Framework::Fsm;
using combat::testing::BossBattle;

class Boss : public BossBattle {
 protected:
  template <class S>
  bool In(const EnemyBossFly& boss) const {
    return boss.sniperFsm->currentState() == boss.sniperFsm->GetState<S>(boss.GetFsmKey());
  }
  static bool InMissileAttack(const EnemyBossFly& boss) {
    return boss.sniperFsm->currentState() ==
           boss.sniperFsm->GetState<Fsm::EnemyBossFlyAttack<EnemyBossFly>>(boss.GetFsmKey());
  }
  int Flying(const std::string& name) const { return ShownCount(name); }
};

TEST_F(Boss, ABossLevelFromTheWarningToTheWreckage) {
  EnemyBossFly* boss = CallIn();
  ASSERT_NE(boss, nullptr) << Errors();
  EXPECT_TRUE(bossProbe->last.at("BATTLE_VIEW_BOSSWARNING")->Body().AsBool());
  EXPECT_LT(engine::Vector3::Distance(boss->transform()->position(), kBossStart), 1);
  EXPECT_EQ(boss->CurEnemyState, EnemyState::ShowUp);
  EXPECT_EQ(enemies.GetEnemyEnities().size(), 0u) << "the boss is no planned enemy";

  const float full = boss->enemyData.CurAllHp;
  Shoot(*boss, 500, BodyType::Middle);
  EXPECT_FLOAT_EQ(boss->enemyData.CurHp, full) << "no damage before the HUD has shown the bar";
  EXPECT_EQ(bossProbe->Count("BATTLE_VIEW_BOSSHPVALUE"), 0);

  ASSERT_TRUE(ArriveAndBare(*boss));
  EXPECT_LT(engine::Vector3::Distance(boss->transform()->position(), kBossCover), 0.01f);
  EXPECT_FLOAT_EQ(boss->EnemyAnimator->GetFloat("Blend"), 1);
  EXPECT_TRUE(In<Fsm::EnemyBossSquatIdle<EnemyBossFly>>(*boss));
  EXPECT_FALSE(bossProbe->last.at("BATTLE_VIEW_BOSSWARNING")->Body().AsBool()) << "the warning ends after 3 s";

  // Hover 1.6 s, then a missile volley at the player's cover: the tip at 1 s, four missiles from 3 s.
  ASSERT_TRUE(game.RunUntil([&] { return InMissileAttack(*boss); }, 120));
  ASSERT_TRUE(game.RunUntil([&] { return bossProbe->Count("BATTLE_VIEW_CHANGEHIDETIP") > 0; }, 90));
  EXPECT_TRUE(bossProbe->last.at("BATTLE_VIEW_CHANGEHIDETIP")->Bodys().AsArray()[1].AsBool()) << "forced";
  ASSERT_TRUE(game.RunUntil([&] { return Flying("MissileBullet") == 4; }, 150));
  ASSERT_TRUE(game.RunUntil([&] { return Flying("MissileBullet") == 0; }, 300));
  EXPECT_EQ(PlayerHitsTaken(), 4 * boss->enemyData.GetBossMissileCareRate()) << "missiles reach cover";

  // The second attack of the cycle is missiles again, the third the gun: fifteen bullets, which cover stops.
  const int afterVolley = PlayerHitsTaken();
  ASSERT_TRUE(game.RunUntil([&] { return In<Fsm::EnemyBossFlyAttack_2<EnemyBossFly>>(*boss); }, 900));
  int mostBullets = 0;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        mostBullets = std::max(mostBullets, Flying("NpcBullet02_boss"));
        return In<Fsm::EnemyBossSquatIdle<EnemyBossFly>>(*boss);
      },
      600));
  EXPECT_GE(mostBullets, 5);
  EXPECT_EQ(PlayerHitsTaken(), afterVolley + 4 * boss->enemyData.GetBossMissileCareRate());

  // A pod shot away drops its wreckage, which is hidden 2 s later.
  Shoot(*boss, 10000, BodyType::Left);
  EXPECT_TRUE(boss->leftBody->IsDeath);
  EXPECT_FALSE(boss->leftBody->gameObject()->activeSelf());
  EXPECT_EQ(ShownCount("Wreck"), 1);
  game.Run(2.1f);
  EXPECT_EQ(ShownCount("Wreck"), 0);

  // Its death wins the level with three times an enemy's gold.
  while (!boss->IsDeath()) Shoot(*boss, 10000, BodyType::Middle);
  const auto gold = bossProbe->last.at("BATLLEGOLD_UPDATE_ANIM")->Bodys().AsArray();
  EXPECT_DOUBLE_EQ(gold[1].AsDouble(), 3 * LevelRewardManager::Instance().GetOneReward());
  EXPECT_FLOAT_EQ(bossProbe->last.at("BATTLE_VIEW_BOSSHPVALUE")->Body().AsFloat(), 0);
  EXPECT_FALSE(boss->gameObject()->activeSelf());
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
  ASSERT_TRUE(game.RunUntil([&] { return bossProbe->Count("GAME_SUCCESS") > 0; }, 600));
}

}  // namespace
