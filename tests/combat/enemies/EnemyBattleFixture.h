#pragma once
// The enemy side of a battle over the shipped package and tables: the game
// started as the program starts it (so the enemy state-machine manager runs
// every frame), the tutorial finished, a small area of cover and start points
// built in code, and a plan of enemies set directly.
//
//   EnemyBattle b;                     // a test's fixture member
//   b.Area({b.Cover(EnemyType::Bottom, {0, 0, 10})}, {b.Start(EnemyType::Bottom, {0, 0, 30})});
//   b.Plan({{1, 300}}, 1, 2);          // one rifleman (EnemyID 1, 300 hp), one standing in cover, two alive
//   b.Load();                          // "LOAD_ENEMY" to "LOAD_ENEMY_FINISH"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/battle/GuidanceManager.h"
#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat/player/RayHitInfo.h"
#include "combat/scene/SceneController.h"
#include "core/app/GameGlobalData.h"
#include "core/data/GameJson.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/GameObject.h"
#include "meta/levels/LevelManager.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"

namespace enemies::testing {

struct PointAt {
  EnemyType type = EnemyType::Bottom;
  engine::Vector3 position;
  BarrierType barrier = BarrierType::Short;
  bool isStart = false;
};

class EnemyBattle {
 public:
  // A normal level: level 9 (no boss) with the unlocked level past the tutorial.
  explicit EnemyBattle(int level = 9, int unlocked = 20) {
    EXPECT_TRUE(game.StartUp());
    LevelManager::Instance().LV = unlocked;
    LevelManager::Instance().curSelectLv = level;
    GameGlobalData::GameState = "GAME_START";
    probe = Probe({"LOAD_ENEMY_FINISH", "BATTLE_VIEW_ENEMYCOUNT", "BATTLE_VIEW_COMBO", "BATTLE_VIEW_HEADKILL",
                   "BATLLEGOLD_UPDATE_ANIM", "BATTLE_VIEW_TIPS", "GAME_SUCCESS", "BATTLE_VIEW_BOSSWARNING",
                   "GUIDANCE_VIEW_ENEMYPOS", "GUIDANCE_VIEW_STAGE", "GUIDANCE_VIEW_ENEMYDEATH",
                   "BATTLE_VIEW_GRENADE_WARNING"});
  }

  static PointAt Cover(EnemyType type, engine::Vector3 position, BarrierType barrier = BarrierType::Short) {
    return {type, position, barrier, false};
  }
  static PointAt Start(EnemyType type, engine::Vector3 position) { return {type, position, BarrierType::None, true}; }

  // The battle's area: the points in this order, read as the scene's.
  void Area(const std::vector<PointAt>& points) {
    area = engine::GameObject::Create("Area_Test");
    int index = 0;
    for (const PointAt& wanted : points) {
      engine::GameObject* marker =
          engine::GameObject::Create((wanted.isStart ? "Start" : "Cover") + std::to_string(index++), area->transform());
      marker->transform()->SetPosition(wanted.position);
      if (wanted.isStart) {
        marker->AddComponent<EnemyStartPoint>()->enemyType = wanted.type;
      } else {
        auto* cover = marker->AddComponent<EnemyHidePoint>();
        cover->enemyType = wanted.type;
        cover->barrierType = wanted.barrier;
      }
    }
    SceneController& scene = SceneController::Instance();
    scene.CurSceneData = SceneData();
    scene.CurSceneData.CurSceneConfig.UpEnemyScale = 1;
    scene.CurSceneData.CurSceneConfig.DownEnemyScale = 1;
    scene.CurSceneData.Init(*area);
  }

  // The plan: {EnemyID, hit points} per entry; the level's opening count and alive cap.
  void Plan(const std::vector<std::pair<int, int>>& entries, int autoEnemy, int maxEnemyNum, int bossHp = 0) {
    LevelEnemyConfigManager& plan = LevelEnemyConfigManager::Instance();
    plan.enemyList.clear();
    for (auto [id, hp] : entries) plan.enemyList.emplace_back(id, 1, 1, hp, 1);
    plan.bossHp = bossHp;
    LevelEnemyConfigStruct& row = GameJson::LevelEnemyConfigJson.at(LevelManager::Instance().curSelectLv - 1);
    row.AutoEnemy = autoEnemy;
    row.MaxEnemyNum = maxEnemyNum;
  }

  // "LOAD_ENEMY": true once "LOAD_ENEMY_FINISH" has come.
  bool Load() {
    const int before = probe->Count("LOAD_ENEMY_FINISH");
    EnemyManager::Instance().CreateEnemy();
    return game.RunUntil([&] { return probe->Count("LOAD_ENEMY_FINISH") > before; });
  }

  const std::vector<engine::Ref<EnemyEnity>>& Alive() const { return EnemyManager::Instance().GetEnemyEnities(); }
  EnemyEnity* Enemy(std::size_t index) const {
    return index < Alive().size() ? Alive()[index].get() : nullptr;
  }

  // A shot of the player on the enemy's body (or head) with `damage`.
  void Shoot(EnemyEnity& enemy, double damage, bool isHead = false) {
    hit.RayInfo.point = enemy.transform()->position();
    hit.RayInfo.normal = engine::Vector3::up;
    enemy.Hurt(damage, isHead, hit, isHead ? BodyType::Up : BodyType::Middle);
  }
  void Kill(EnemyEnity& enemy, bool isHead = false) { Shoot(enemy, enemy.enemyData.CurHp + 1, isHead); }

  std::shared_ptr<screens::testing::ProbeMediator> Probe(std::vector<std::string> names) {
    auto made = std::make_shared<screens::testing::ProbeMediator>("EnemyProbe" + std::to_string(++probes_),
                                                                 std::move(names));
    ApplicationFacade::Instance().RegisterMediator(made);
    return made;
  }

  game::testing::GameFixture game;
  std::shared_ptr<screens::testing::ProbeMediator> probe;
  engine::GameObject* area = nullptr;
  RayHitInfo hit;

 private:
  int probes_ = 0;
};

}  // namespace enemies::testing
