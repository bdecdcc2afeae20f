#pragma once
// What a level scene's area object holds, read once when the scene has
// loaded: the player's start and cover points and the enemies' spawn and
// cover points by position type, each list in hierarchy order. The scene's
// camera tuning is handed to the camera rig and its object destroyed.

#include <map>
#include <string>
#include <vector>

#include "combat/scene/SceneMarkers.h"
#include "core/data/records/SceneConfigStruct.h"
#include "engine/core/GameObject.h"

struct SceneAreaData {
  engine::Ref<PlayerStartPoint> playerStartPoint;  // empty when the area has none
  std::vector<engine::Ref<PlayerHidePoint>> playerHidetPointsList;
  std::map<EnemyType, std::vector<engine::Ref<EnemyHidePoint>>> enemyHidetPointsDic;
  std::map<EnemyType, std::vector<engine::Ref<EnemyStartPoint>>> enemyStartPointsDic;
};

class SceneData {
 public:
  // Reads the area afresh; inactive markers are not registered.
  void Init(engine::GameObject& area);

  std::string SceneName;  // empty before the first load
  SceneConfigStruct CurSceneConfig;
  SceneAreaData CurSceneAreaData;
};
