#pragma once
// A shipped level scene loaded the way a battle loads it, over the built
// package and the shipped tables, with the camera rig in (as the menu's
// loading leaves it): the selected level's scene bundle through
// SceneController ("LOAD_SCENE"), the scene itself as the loading controller
// loads it, then the area read (what the loading command does on
// "LOAD_SCENE_FINISH"), which sends "LOAD_PLAYER" and so starts the player's
// construction.
//
//   LevelSceneFixture s;
//   ASSERT_TRUE(s.LoadLevel(3));  // Harbor_A's area is read
//   const SceneAreaData& area = s.Area();

#include <string>

#include "combat/scene/CameraComponent.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/SceneController.h"
#include "core/app/GameGlobalData.h"
#include "core/data/GameJson.h"
#include "core/data/LevelConfigManager.h"
#include "engine/core/Scene.h"
#include "meta/levels/LevelManager.h"
#include "support/ScreenFixture.h"

namespace combat::testing {

class LevelSceneFixture : public screens::testing::ScreenFixture {
 public:
  LevelSceneFixture() {
    engine::Object::DontDestroyOnLoad(gameManager);  // as the game's manager keeps itself, the rig and the layers
    bool tables = false;
    GameJson::Instance().Init([&] { tables = true; }, engine::GameObject::Create("TableUser"));
    EXPECT_TRUE(RunUntil([&] { return tables; })) << "the shipped tables did not load";
    SceneController::Instance().Init();
    CameraManager::Instance().Init();
    EXPECT_TRUE(RunUntil([] { return CameraManager::Instance().MainCamera != nullptr; })) << "the camera rig did not load";
  }
  ~LevelSceneFixture() {
    LevelConfigManager::Instance().InstallProgress(nullptr);
    ClearTables();
  }

  // The SceneId of a level of the shipped tables (0 past the table).
  static int SceneOfLevel(int level) {
    const auto& rows = GameJson::LevelConfigJson;
    return level >= 1 && level <= static_cast<int>(rows.size()) ? rows[level - 1].SceneId : 0;
  }
  // The first level of the shipped tables played on that scene (0 for none).
  static int FirstLevelOf(int sceneId) {
    for (const LevelConfigStruct& row : GameJson::LevelConfigJson)
      if (row.SceneId == sceneId) return row.LevelID;
    return 0;
  }

  // Selects `level` (all levels unlocked below it) and loads its scene; true once the area is read.
  bool LoadLevel(int level) {
    LevelManager::Instance().curSelectLv = level;
    LevelConfigManager::Instance().InstallProgress([level] { return LevelProgress{level, level}; });
    auto probe = Probe({"LOAD_SCENE", "LOAD_PLAYER"});
    SceneController::Instance().LoadScene();
    if (!RunUntil([&] { return probe->Count("LOAD_SCENE") > 0; })) return false;
    engine::SceneManager::LoadScene(GameGlobalData::LoadGameSceneName);
    const std::string& areaId = SceneController::Instance().config[SceneOfLevel(level)].AreaId;
    if (!RunUntil([&] { return engine::GameObject::Find(areaId) != nullptr; })) return false;
    area = engine::GameObject::Find(areaId);
    if (auto* found = area->GetComponentInChildren<CameraComponent>(true)) {
      tuning = Tuning(*found);
      tuning.onTheAreaItself = found->gameObject() == area;
    }
    GameGlobalData::CurGameSceneName = GameGlobalData::LoadGameSceneName;
    SceneController::Instance().LoadSceneFinish();
    return probe->Count("LOAD_PLAYER") == 1;
  }

  const SceneAreaData& Area() const { return SceneController::Instance().GetCurAreaData(); }
  const SceneConfigStruct& Row() const { return SceneController::Instance().CurSceneData.CurSceneConfig; }

  // The camera tuning the scene held before it was read (its object is destroyed by the read).
  struct Tuning {
    bool found = false;
    engine::Vector2 xLimit, yLimit;
    float leftYaw = 0, rightYaw = 0, bossOffsetY = 0;
    bool onTheAreaItself = false;
    Tuning() = default;
    explicit Tuning(const CameraComponent& c)
        : found(true),
          xLimit(c.xLimit),
          yLimit(c.yLimit),
          leftYaw(c.LeftCamerOffsetRotate),
          rightYaw(c.RightCamerOffsetRotate),
          bossOffsetY(c.BossOffsetY) {}
  };
  Tuning tuning;
  engine::GameObject* area = nullptr;

 private:
  static void ClearTables() {
    GameJson::LanguageJson.clear();
    GameJson::SceneConfigJson.clear();
    GameJson::LevelConfigJson.clear();
    GameJson::LvRewardConfigJson.clear();
    GameJson::GunConfigJson.clear();
    GameJson::EnemyConfigJson.clear();
    GameJson::PlayerLevelConfigJson.clear();
    GameJson::PlayerConfigJson.clear();
    GameJson::ChapterConfigJson.clear();
    GameJson::GunUseConfigJson.clear();
    GameJson::MissionConfigJson.clear();
    GameJson::GunShopConfigJson.clear();
    GameJson::LevelEnemyConfigJson.clear();
    GameJson::OnlineBoxConfigJson.clear();
    GameJson::SignInConfigJson.clear();
    GameJson::ShopConfigJson.clear();
    GameJson::DiamondShopConfigJson.clear();
    GameJson::GoldRewardConfigJson.clear();
  }
};

}  // namespace combat::testing
