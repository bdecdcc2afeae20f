#pragma once
// One level scene and its cover areas, keyed by `SceneId`.

#include <string>

#include "engine/core/Fields.h"

struct SceneConfigStruct {
  int SceneId = 0;        // key, unique
  std::string SceneName;  // the scene bundle's name
  std::string AreaId;     // name of the area object inside the scene
  int TopEnemyCount = 0;
  int DownEnemyCount = 0;
  double UpEnemyScale = 0;    // size of raised enemies
  double DownEnemyScale = 0;  // size of ground enemies

  void Reflect(engine::Fields& f) {
    f("SceneId", SceneId);
    f("SceneName", SceneName);
    f("AreaId", AreaId);
    f("TopEnemyCount", TopEnemyCount);
    f("DownEnemyCount", DownEnemyCount);
    f("UpEnemyScale", UpEnemyScale);
    f("DownEnemyScale", DownEnemyScale);
  }
};
