#pragma once
// The off-screen enemy markers on the HUD's marker layer (`parent`, written
// by the battle HUD): a pool of them, one per enemy that is off screen, placed
// every frame at the screen's left or right edge at the enemy's height with
// the arrow turned toward it.
//
// Markers are made once per run, six when the first template arrives and more
// on demand, and are never destroyed; a battle's teardown hands them all back
// and destroys the battle's copy of the template, which every loading hands
// over afresh.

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
  static constexpr float kEdgeInset = 100;  // canvas units between a marker and the screen's edge
  static constexpr float kArrowPivotY = 0.3f;  // viewport height the arrows point away from

  // Takes over the battle's template; the first one of the run also makes the first markers.
  void SetEnemyFllow(engine::GameObject* markerTemplate);
  // Gives the enemy a marker (hidden until the next placement).
  void Show(const std::string& enemyId);
  void Recycle(const std::string& enemyId);
  // Places every marker in use; a marker whose enemy is gone is freed, one a frame.
  void Update(float time);
  // Every marker hidden and free again; the template copy destroyed.
  void ResetAll();

  engine::Ref<engine::Transform> parent;
  std::deque<engine::Ref<UiPoint>> _flyCoinQueue;                // free markers
  std::map<std::string, engine::Ref<UiPoint>> noRenderingEnemy;  // in use, by enemy instance id

 private:
  friend class Singleton<PointManager>;
  PointManager() = default;

  UiPoint* GetTran();
  void Free(UiPoint* marker);
  void Place(UiPoint& marker, const engine::Transform& enemy) const;

  engine::Ref<engine::GameObject> rendererComponent;
  bool _markersMade = false;
};
