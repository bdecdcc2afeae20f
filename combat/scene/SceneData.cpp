/*
 * Fills a level's area data from the components found below its area object, replacing whatever
 * the previous level left. The shadow projector is looked up by object name, the camera tuning is
 * passed on and destroyed, and the markers are then gathered into lists. Obstacles go in last
 * through AddObstacle, which may refuse one and log why.
 */
#include "combat/scene/SceneData.h"

#include "combat/scene/CameraComponent.h"
#include "combat/scene/CameraManager.h"
#include "engine/core/Debug.h"

namespace {

// Every active marker of kind T below the area, in hierarchy order, into the list of its position type.
template <class T>
void GroupByType(engine::GameObject& area, std::map<EnemyType, std::vector<engine::Ref<T>>>& byType) {
  // The map's operator[] creates a type's list at its first marker, so a type without markers has
  // no entry at all rather than an empty list.
  for (T* point : area.GetComponentsInChildren<T>()) byType[point->enemyType].emplace_back(point);
}

}  // namespace

void SceneData::Init(engine::GameObject& area) {
  // The lists below are only appended to, so without this reset a second level would keep the
  // first one's points.
  CurSceneAreaData = SceneAreaData();
  CameraComponent* tuning = area.GetComponentInChildren<CameraComponent>(true);
  if (engine::GameObject* shadow = engine::GameObject::Find(kProjectorName)) {
    CurSceneAreaData.SceneProjectorShadow = shadow->GetComponentInChildren<ProjectorShadow>();
  }
  if (tuning) {
    // The parameters are handed over before either Destroy below, while the component is still
    // there to read.
    CameraManager::Instance().SetSceneCameraParam(*tuning);
    // Tuning put on the area itself goes alone: destroying its object would take every marker with it.
    if (tuning->gameObject() == &area) {
      engine::Debug::LogWarning("[Scene] " + SceneName + ": the camera tuning sits on the area " + area.name() +
                                "; only the component is removed");
      engine::Object::Destroy(tuning);
    } else {
      engine::Object::Destroy(tuning->gameObject());
    }
  }
  CurSceneAreaData.playerStartPoint = area.GetComponentInChildren<PlayerStartPoint>();
  for (PlayerHidePoint* point : area.GetComponentsInChildren<PlayerHidePoint>()) {
    CurSceneAreaData.playerHidetPointsList.emplace_back(point);
  }
  GroupByType(area, CurSceneAreaData.enemyStartPointsDic);
  GroupByType(area, CurSceneAreaData.enemyHidetPointsDic);
  for (ScenceObsHp* obstacle : area.GetComponentsInChildren<ScenceObsHp>()) AddObstacle(*obstacle);
}

void SceneData::AddObstacle(ScenceObsHp& obstacle) {
  const std::string& name = obstacle.gameObject()->name();
  if (!obstacle.meshRenderer) {
    engine::Debug::LogError("[Scene] " + SceneName + ": the obstacle " + name + " names no mesh renderer; not registered");
    return;
  }
  std::string key = std::to_string(obstacle.meshRenderer->gameObject()->GetInstanceID());
  // emplace leaves an existing entry untouched and returns it in `at`, which is how the warning
  // can name both obstacles.
  auto [at, added] = CurSceneAreaData.scenceObsDic.emplace(key, &obstacle);
  if (!added) {
    engine::Debug::LogWarning("[Scene] " + SceneName + ": the obstacles " + at->second->gameObject()->name() + " and " +
                              name + " share one renderer; " + name + " is left out");
  }
}
