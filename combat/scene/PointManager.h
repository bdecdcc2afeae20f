#pragma once
// The pool of off-screen enemy markers on the HUD's marker layer (`parent`,
// written by the battle HUD). Markers are made once per run and never
// destroyed; a battle's teardown hands them all back.

#include <deque>
#include <map>
#include <string>

#include "combat/scene/UiPoint.h"
#include "core/framework/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class PointManager : public Singleton<PointManager> {
 public:
  static constexpr int InitCount = 6;

  // Keeps the template and makes the first markers, hidden, under `parent`.
  void SetEnemyFllow(engine::GameObject* markerTemplate);
  // Gives the enemy a marker (hidden until the next placement).
  void Show(const std::string& enemyId);
  void Recycle(const std::string& enemyId);
  // Every marker hidden and free again.
  void ResetAll();

  engine::Ref<engine::Transform> parent;
  std::deque<engine::Ref<UiPoint>> _flyCoinQueue;                // free markers
  std::map<std::string, engine::Ref<UiPoint>> noRenderingEnemy;  // in use, by enemy instance id

 private:
  friend class Singleton<PointManager>;
  PointManager() = default;

  UiPoint* GetTran();
  void Free(UiPoint* marker);

  engine::Ref<engine::GameObject> rendererComponent;
};
