#pragma once
// The shipped player behind its first cover (PlayerBattle) with the enemy
// side's shared templates loaded as "LOAD_ENEMY" loads them, on a level past
// the tutorial whose plan places nobody: the projectiles come from the enemy
// manager's pools and fly at the real player.
//
//   ProjectileBattle fixture: a Shooter() 20 m in front of the player fires; PopOut() leaves cover.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat/player/PlayerBattleFixture.h"
#include "core/data/GameJson.h"
#include "core/ui/UIViewManager.h"
#include "meta/levels/LevelManager.h"

namespace combat::testing {

class ProjectileBattle : public PlayerBattle {
 protected:
  static constexpr float kShooterRange = 20;  // metres in front of the player's cover

  // The player's fixture stops the loading chain at "LOAD_PLAYER_FINISH"; the enemy side loads here.
  void SetUp() override {
    PlayerBattle::SetUp();
    LevelManager::Instance().LV = 20;
    LevelManager::Instance().curSelectLv = 9;
    LevelEnemyConfigManager& plan = LevelEnemyConfigManager::Instance();
    plan.enemyList.clear();
    plan.enemyList.emplace_back(1, 1, 1, 100, 1);
    plan.bossHp = 0;
    LevelEnemyConfigStruct& row = GameJson::LevelEnemyConfigJson.at(8);
    row.AutoEnemy = 0;
    row.MaxEnemyNum = 1;
    enemyProbe = Probe({"LOAD_ENEMY_FINISH", "BATTLE_VIEW_GRENADE_WARNING"});
    ASSERT_TRUE(ReachCover());
    enemies.CreateEnemy();
    ASSERT_TRUE(game.RunUntil([&] { return enemyProbe->Count("LOAD_ENEMY_FINISH") > 0; })) << Errors();
    ASSERT_TRUE(GameGlobalData::IsBattleRunning());
    hits = 0;
  }

  // Out of cover into the shooting pose.
  bool PopOut() {
    player.PlayerPointDown();
    return RunUntilState(PlayerState::Standby) || State() == PlayerState::StandbyIdle;
  }

  engine::Vector3 CoverPosition() const { return player.playerEnity->CurPlayerHidePoint->transform()->position(); }
  engine::Vector3 HitPosition() const { return player.GetPlayerHitPos()->position(); }
  // Where an enemy's muzzle stands, straight in front of the player's cover and above the cover's height.
  engine::Vector3 Shooter() const { return CoverPosition() + engine::Vector3(0, 1.5f, kShooterRange); }

  // A damage action that counts the player's hits it lands, as an enemy's DamageCheck does; explosives
  // are flagged to reach the player in cover.
  std::function<void()> CountingHurt(bool isNoDefence = false) {
    return [this, isNoDefence] {
      if (player.Hurt(10, "enemy", false, isNoDefence)) ++hits;
    };
  }

  // A showing copy of a pooled template under the battle's scene layer; none when every copy is idle.
  static engine::Transform* ShownCopy(const std::string& name) {
    for (engine::Transform* child : UIViewManager::Instance().GetLayerTran(EnemyManager::kSceneLayer)->children()) {
      if (child->gameObject()->name() == name && child->gameObject()->activeSelf()) return child;
    }
    return nullptr;
  }
  static int ShownCount(const std::string& name) {
    int shown = 0;
    for (engine::Transform* child : UIViewManager::Instance().GetLayerTran(EnemyManager::kSceneLayer)->children())
      shown += child->gameObject()->name() == name && child->gameObject()->activeSelf();
    return shown;
  }

  std::shared_ptr<screens::testing::ProbeMediator> enemyProbe;
  EnemyManager& enemies = EnemyManager::Instance();
  int hits = 0;
};

}  // namespace combat::testing
