#pragma once
// The level scene of the running battle. On "GAME_START" it loads the scene
// bundle of the battle's level (scene 1 when the level names a scene the
// table lacks) and hands its path to the loading chain ("LOAD_SCENE"); once the
// scene is in it reads the area's points and sends "LOAD_PLAYER". During the
// battle it answers the questions about cover and spawn points.

#include <map>
#include <string>

#include "combat/scene/SceneData.h"
#include "core/data/records/SceneConfigStruct.h"
#include "core/framework/Singleton.h"
#include "engine/core/Math.h"

class EnemyEnity;

class SceneController : public Singleton<SceneController> {
 public:
  const std::string _scenePath = "Assets.Project.Scenes.Levels.{0}.kestle";

  // The scene table by SceneId; call once the tables are in.
  void Init();
  // Ignored while a scene bundle is on its way.
  void LoadScene();
  void LoadingScene(const std::string& sceneName);
  // Builds the new scene data and reads the area.
  void LoadSceneFinish();
  void LoadAreaIdData();

  const SceneAreaData& GetCurAreaData() const { return CurSceneData.CurSceneAreaData; }
  SceneConfigStruct GetCurSceneConfig() const { return CurSceneData.CurSceneConfig; }

  // ---- enemy points (the nearest picks prefer the earliest point among equals)
  bool HasFreeHidePoint(EnemyType type) const;
  // A uniformly drawn spawn point; empty when the type has none.
  EnemyStartPoint* GetRandomStartPoint(EnemyType type) const;
  // A uniformly drawn free cover point, not marked.
  EnemyHidePoint* GetEnemyHidePoint(EnemyType type) const;
  // The nearest free cover point, marked taken; none (logged) when every point is taken.
  EnemyHidePoint* GetEnemyHidePoint(EnemyType type, const engine::Vector3& position) const;
  // The free cover point of the enemy's position type nearest to it, not marked; none when every point is taken.
  EnemyHidePoint* GetEnemyNearHidePoint(const EnemyEnity* enemy) const;
  // The nearest point that is no patrol partner yet, marked taken.
  EnemyHidePoint* GetWalkLookEnemyHidePoint(EnemyType type, const engine::Vector3& position) const;
  // The point at that index among all points of the type, taken or not; none past the end.
  EnemyHidePoint* GeiGuidanceHidePoint(EnemyType type, int index) const;

  // The destructible obstacle whose collider sits on `hitObject` (a shot's hit), or none.
  ScenceObsHp* GetScenceObs(const engine::GameObject& hitObject) const;

  bool _isLoading = false;
  std::map<int, SceneConfigStruct> config;
  SceneData CurSceneData;

 private:
  friend class Singleton<SceneController>;
  SceneController() = default;

  // The level's scene row, else scene 1's (logged when `report`); none without either.
  const SceneConfigStruct* BattleSceneRow(bool report) const;
};
