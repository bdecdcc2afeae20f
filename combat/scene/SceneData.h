#pragma once
// What a level scene's area object holds, read once when the scene has
// loaded: the player's start and cover points, the enemies' spawn and cover
// points by position type (each list in hierarchy order), the destructible
// obstacles and the scene's shadow projector. The scene's camera tuning is handed to the camera rig and its
// object destroyed.

#include <map>
#include <string>
#include <vector>

#include "combat/scene/ProjectorShadow.h"
#include "combat/scene/ScenceObsHp.h"
#include "combat/scene/SceneMarkers.h"
#include "core/data/records/SceneConfigStruct.h"
#include "engine/core/GameObject.h"

struct SceneAreaData {
  engine::Ref<PlayerStartPoint> playerStartPoint;  // empty when the area has none
  std::vector<engine::Ref<PlayerHidePoint>> playerHidetPointsList;
  engine::Ref<ProjectorShadow> SceneProjectorShadow;  // the scene object "ProjectorShadow"'s; empty without one
  std::map<EnemyType, std::vector<engine::Ref<EnemyHidePoint>>> enemyHidetPointsDic;
  std::map<EnemyType, std::vector<engine::Ref<EnemyStartPoint>>> enemyStartPointsDic;
  // By the decimal instance id of the object holding the obstacle's mesh renderer.
  std::map<std::string, engine::Ref<ScenceObsHp>> scenceObsDic;
};

class SceneData {
 public:
  static constexpr const char* kProjectorName = "ProjectorShadow";

  // Reads the area afresh; inactive markers are not registered.
  void Init(engine::GameObject& area);

  std::string SceneName;  // empty before the first load
  SceneConfigStruct CurSceneConfig;
  SceneAreaData CurSceneAreaData;

 private:
  // The first obstacle on a renderer's object stays; one without a renderer is refused.
  void AddObstacle(ScenceObsHp& obstacle);
};
