#pragma once
// A boss level (level 10, boss 7) over the shipped package with the real
// player behind its first cover: one rifleman stands in cover 25 m ahead, the
// helicopter's start point lies far off and its cover point hovers 12 m up,
// 40 m ahead, at the end of a two-point flight path. The player's hit points
// are raised so the boss's volleys can be counted without ending the battle.
// It sets up in place of the projectile battle's level and plan, and keeps its helpers.
//
//   BossBattle fixture: EnemyBossFly* boss = CallIn(); ArriveAndBare(*boss); ... Shoot(*boss, 500, BodyType::Left);

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/EnemyBossFly.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat/enemies/ProjectileBattleFixture.h"
#include "combat/player/RayHitInfo.h"
#include "core/data/GameJson.h"
#include "core/ui/UIViewManager.h"
#include "meta/levels/LevelManager.h"

namespace combat::testing {

class BossBattle : public ProjectileBattle {
 protected:
  static constexpr int kBossHp = 2000;
  static inline const engine::Vector3 kBossCover{0, 12, 40};
  static inline const engine::Vector3 kBossStart{0, 20, 140};
  static constexpr int kPlayerHp = 100000;

  // The enemy points join the player's area, then the enemy side loads, as a level's loading finds them.
  void SetUp() override {
    PlayerBattle::SetUp();
    LevelManager::Instance().LV = 20;
    LevelManager::Instance().curSelectLv = 10;
    LevelEnemyConfigManager& plan = LevelEnemyConfigManager::Instance();
    plan.enemyList.clear();
    plan.enemyList.emplace_back(1, 1, 1, 100, 1);
    plan.bossHp = kBossHp;
    LevelEnemyConfigStruct& row = GameJson::LevelEnemyConfigJson.at(9);
    row.AutoEnemy = 1;
    row.MaxEnemyNum = 1;
    bossProbe = Probe({"LOAD_ENEMY_FINISH", "BATTLE_VIEW_BOSSWARNING", "BATTLE_VIEW_BOSSSHOWHP", "BATTLE_VIEW_BOSSHPVALUE",
                   "BATLLEGOLD_UPDATE_ANIM", "BATTLE_VIEW_HEADKILL", "BATTLE_VIEW_CHANGEHIDETIP", "GAME_SUCCESS",
                   "BATTLE_VIEW_TIPS", "BATTLE_VIEW_ENEMYCOUNT"});
    ASSERT_TRUE(ReachCover());
    AddEnemyPoints();
    enemies.CreateEnemy();
    ASSERT_TRUE(game.RunUntil([&] { return bossProbe->Count("LOAD_ENEMY_FINISH") == 1; })) << Errors();
    ASSERT_EQ(enemies.GetEnemyEnities().size(), 1u) << Errors();
    player.playerData.curHp = kPlayerHp;
  }

  // Kills the rifleman and runs until the boss is made; it then flies in.
  EnemyBossFly* CallIn() {
    EnemyEnity* rifleman = enemies.GetEnemyEnities().at(0).get();
    Shoot(*rifleman, rifleman->enemyData.CurHp + 1, BodyType::Middle);
    if (!game.RunUntil([&] { return !enemies.GetBossEnitys().empty(); }, 120)) return nullptr;
    return dynamic_cast<EnemyBossFly*>(enemies.GetBossEnitys().front().get());
  }
  // Runs until the boss has arrived and the HUD, as its bar fills, makes it hittable.
  bool ArriveAndBare(EnemyBossFly& boss) {
    if (!game.RunUntil([&] { return bossProbe->Count("BATTLE_VIEW_BOSSSHOWHP") > 0; }, 600)) return false;
    enemies.HpShowFinishCanShoot();
    return boss.bossCanHit;
  }

  // A shot of the player on the boss's zone `zone`.
  void Shoot(EnemyEnity& target, double damage, BodyType zone, bool isHead = false) {
    hit.RayInfo.point = target.transform()->position();
    hit.RayInfo.normal = engine::Vector3::back;
    target.Hurt(damage, isHead, hit, zone);
  }
  int PlayerHitsTaken() const { return kPlayerHp - player.playerData.curHp; }

  std::shared_ptr<screens::testing::ProbeMediator> bossProbe;
  RayHitInfo hit;

 private:
  void AddEnemyPoints() {
    engine::GameObject* area = engine::GameObject::Find("Area_Test");
    auto add = [&](const std::string& name, const engine::Vector3& at) {
      engine::GameObject* marker = engine::GameObject::Create(name, area->transform());
      marker->transform()->SetPosition(at);
      return marker;
    };
    for (float x : {-1.0f, 1.0f}) {
      auto* cover = add("GroundCover" + std::to_string(static_cast<int>(x)), {x, 0, 25})->AddComponent<EnemyHidePoint>();
      cover->enemyType = EnemyType::Bottom;
      cover->barrierType = BarrierType::Short;
    }
    add("GroundStart", {0, 0, 60})->AddComponent<EnemyStartPoint>()->enemyType = EnemyType::Bottom;
    add("BossStart", kBossStart)->AddComponent<EnemyStartPoint>()->enemyType = EnemyType::BossFly;
    auto* hover = add("BossCover", kBossCover)->AddComponent<EnemyHidePoint>();
    hover->enemyType = EnemyType::BossFly;
    hover->barrierType = BarrierType::None;
    hover->bossPath = {add("BossPath0", kBossCover + engine::Vector3(0, 2, 40))->transform(),
                       add("BossPath1", kBossCover)->transform()};
    SceneController& scene = SceneController::Instance();
    scene.CurSceneData.CurSceneConfig.UpEnemyScale = 1;
    scene.CurSceneData.CurSceneConfig.DownEnemyScale = 1;
    scene.CurSceneData.Init(*area);
  }
};

}  // namespace combat::testing
