/*
 * Chooses the level's scene, loads it and hands out the spawn and cover points of its area. Init
 * must fill the table before LoadScene, which starts an asynchronous load that ends in the
 * LOAD_SCENE notification. LoadSceneFinish belongs after the scene is in place, because it finds
 * the area object by name; it passes on to LOAD_PLAYER. The point queries work on the current area
 * and share the hasEnemy flag: some only look, others mark the point they return.
 */
#include "combat/scene/SceneController.h"

#include <vector>

#include "combat/enemies/EnemyEnity.h"
#include "core/framework/TextFormat.h"
#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "core/assets/AssetBundleManager.h"
#include "core/data/GameJson.h"
#include "core/data/LevelConfigManager.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/BattleLoadFailure.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "meta/levels/LevelManager.h"

namespace {

constexpr int kFallbackSceneId = 1;

using HidePoints = std::vector<engine::Ref<EnemyHidePoint>>;

// Returns a reference, so a type without points needs an empty list that outlives the call; hence
// the static one.
const HidePoints& PointsOf(const SceneAreaData& area, EnemyType type) {
  static const HidePoints kNone;
  auto found = area.enemyHidetPointsDic.find(type);
  return found == area.enemyHidetPointsDic.end() ? kNone : found->second;
}

// Null references are dropped before the test runs, so `keep` and the callers get valid points
// only.
template <class Keep>
std::vector<EnemyHidePoint*> Collect(const HidePoints& points, Keep keep) {
  std::vector<EnemyHidePoint*> kept;
  for (const auto& point : points) {
    if (point && keep(*point)) kept.push_back(point.get());
  }
  return kept;
}

bool IsFree(const EnemyHidePoint& point) { return !point.hasEnemy; }

// The nearest of `points` to `position`, the earliest among equals.
EnemyHidePoint* Nearest(const std::vector<EnemyHidePoint*>& points, const engine::Vector3& position) {
  if (points.empty()) return nullptr;
  EnemyHidePoint* best = points.front();
  float bestDistance = engine::Vector3::Distance(best->transform()->position(), position);
  for (EnemyHidePoint* point : points) {
    float distance = engine::Vector3::Distance(point->transform()->position(), position);
    // The strict comparison is what lets the earliest of equally distant points win.
    if (distance < bestDistance) {
      best = point;
      bestDistance = distance;
    }
  }
  return best;
}

// The nearest, marked taken.
EnemyHidePoint* TakeNearest(const std::vector<EnemyHidePoint*>& points, const engine::Vector3& position) {
  EnemyHidePoint* best = Nearest(points, position);
  // The mark is what makes the next IsFree search pass this point over; no method here resets it.
  if (best) best->hasEnemy = true;
  return best;
}

}  // namespace

void SceneController::Init() {
  config.clear();
  // emplace does not overwrite, so when two rows share a SceneId the first one counts.
  for (const SceneConfigStruct& row : GameJson::SceneConfigJson) config.emplace(row.SceneId, row);
}

// Falls back to scene 1 when the level's own row is absent, and returns null when that is absent
// too. `report` silences only the first message; a missing fallback is logged on both calls. The
// pointer leads into `config` and is valid until Init clears it.
const SceneConfigStruct* SceneController::BattleSceneRow(bool report) const {
  const LevelConfigStruct& level = LevelConfigManager::Instance().GetLvConfig();
  if (auto found = config.find(level.SceneId); found != config.end()) return &found->second;
  if (report) {
    engine::Debug::LogError("[Scene] Oh Shit! Level Id:" + std::to_string(LevelManager::Instance().curSelectLv) +
                            " of Scene not Exist Config");
  }
  if (auto fallback = config.find(kFallbackSceneId); fallback != config.end()) return &fallback->second;
  engine::Debug::LogError("[Scene] The scene table has no scene " + std::to_string(kFallbackSceneId));
  return nullptr;
}

void SceneController::LoadScene() {
  // A second request during a load is ignored. The flag is set only once a row is found, and both
  // ends of the load callback clear it, since otherwise no later scene could load.
  if (_isLoading) return;
  if (const SceneConfigStruct* row = BattleSceneRow(true)) LoadingScene(row->SceneName);
}

void SceneController::LoadingScene(const std::string& sceneName) {
  _isLoading = true;
  std::string asset = FillFirst(_scenePath, sceneName);
  if (Loading* loading = GameGlobalData::LoadingManager.get()) {
    loading->gameObject()->SetActive(true);
    loading->LoadBattleScene();
  }
  Game::ABSystem::AssetBundleManager::Instance()->Load(
      asset, [this, asset](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
        std::string scenePath = info ? info->GetScenePath() : std::string();
        // A missing bundle and a bundle without a scene path both arrive here as an empty string
        // and fail the same way.
        if (scenePath.empty()) {
          engine::Debug::LogError("Level scene did not load: " + asset);
          _isLoading = false;
          BattleLoadFailure::Report("the level scene " + asset);
          return;
        }
        // Stored before the notification, so that whoever handles it can already read the path.
        GameGlobalData::LoadGameSceneName = scenePath;
        ApplicationFacade::Instance().SendNotification("LOAD_SCENE");
        _isLoading = false;
      });
}

void SceneController::LoadSceneFinish() {
  // Starts from an empty record, so nothing of the previous level's area remains if a step below
  // stops early.
  CurSceneData = SceneData();
  // The scene loaded is the fallback's when the level's is missing; the load said so already.
  const SceneConfigStruct* row = BattleSceneRow(false);
  if (!row) return;
  CurSceneData.SceneName = row->SceneName;
  CurSceneData.CurSceneConfig = *row;
  LoadAreaIdData();
}

void SceneController::LoadAreaIdData() {
  const std::string& areaId = CurSceneData.CurSceneConfig.AreaId;
  if (engine::GameObject* area = engine::GameObject::Find(areaId)) {
    CurSceneData.Init(*area);
  } else {
    engine::Debug::LogError("[Scene] The scene " + CurSceneData.SceneName + " has no area object " + areaId);
  }
  // Sent even when the area object was not found, so the battle goes on loading; the type lookups
  // above then have no points of this area to offer.
  ApplicationFacade::Instance().SendNotification("LOAD_PLAYER");
}

bool SceneController::HasFreeHidePoint(EnemyType type) const {
  return !Collect(PointsOf(GetCurAreaData(), type), IsFree).empty();
}

EnemyStartPoint* SceneController::GetRandomStartPoint(EnemyType type) const {
  const auto& byType = GetCurAreaData().enemyStartPointsDic;
  auto found = byType.find(type);
  if (found == byType.end() || found->second.empty()) return nullptr;
  // The upper bound is exclusive: with 3 points the index is 0, 1 or 2.
  return found->second[engine::Random::Range(0, static_cast<int>(found->second.size()))].get();
}

// Only looks: the point returned is not marked, so a second call may return the same one.
EnemyHidePoint* SceneController::GetEnemyHidePoint(EnemyType type) const {
  std::vector<EnemyHidePoint*> free = Collect(PointsOf(GetCurAreaData(), type), IsFree);
  if (free.empty()) return nullptr;
  return free[engine::Random::Range(0, static_cast<int>(free.size()))];
}

// Unlike the random overload, this one marks the point as taken, so successive calls give
// different points until none is free.
EnemyHidePoint* SceneController::GetEnemyHidePoint(EnemyType type, const engine::Vector3& position) const {
  std::vector<EnemyHidePoint*> free = Collect(PointsOf(GetCurAreaData(), type), IsFree);
  if (free.empty()) {
    engine::Debug::LogError("创建出生点敌人类型:" + std::to_string(static_cast<int>(type)) + "的怪物点没有点位了！");
    return nullptr;
  }
  return TakeNearest(free, position);
}

// Leaves the point unmarked, so a caller can compare it with the enemy's present place without
// reserving it.
EnemyHidePoint* SceneController::GetEnemyNearHidePoint(const EnemyEnity* enemy) const {
  if (!enemy) return nullptr;
  return Nearest(Collect(PointsOf(GetCurAreaData(), enemy->enemyType), IsFree), enemy->transform()->position());
}

EnemyHidePoint* SceneController::GetWalkLookEnemyHidePoint(EnemyType type, const engine::Vector3& position) const {
  return TakeNearest(
      Collect(PointsOf(GetCurAreaData(), type), [](const EnemyHidePoint& point) { return !point.hasWalkLook; }),
      position);
}

// Picks by position in the authored list whether or not the point is taken. An index outside the
// list gives null.
EnemyHidePoint* SceneController::GeiGuidanceHidePoint(EnemyType type, int index) const {
  const HidePoints& points = PointsOf(GetCurAreaData(), type);
  if (index < 0 || index >= static_cast<int>(points.size())) return nullptr;
  return points[index].get();
}

ScenceObsHp* SceneController::GetScenceObs(const engine::GameObject& hitObject) const {
  const auto& obstacles = GetCurAreaData().scenceObsDic;
  // The keys are instance ids written as decimal text, so the id is converted before the lookup.
  // An object that is no obstacle gives null.
  auto found = obstacles.find(std::to_string(hitObject.GetInstanceID()));
  return found == obstacles.end() ? nullptr : found->second.get();
}
