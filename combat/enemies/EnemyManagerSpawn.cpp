// The enemy manager's placement: the enemies standing in cover when a level
// opens, the stream from start points once the player has fired, cover moves,
// the tutorial's enemies, and the pause of the enemy side.
//
// Planned entries come from the level's enemy list, bounded by its length. An
// entry whose template never loaded (or whose row names no position type) is
// left out of the battle: logged, and counted as killed so the level can end.

#include <algorithm>

#include "combat/battle/GuidanceManager.h"
#include "combat/enemies/EnemyGuidanceEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat/scene/SceneController.h"
#include "core/data/LevelConfigManager.h"
#include "core/framework/KestleExtensions.h"
#include "core/framework/PluginExtensions.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Debug.h"

namespace {

const char* const kMissingTemplate = "怪物路径配置错误,检查EnemyData是否没有加上怪物预设路径";

// Checked before the number is cast to EnemyType, so that 0 or 4 from a config row never reaches
// the scene's point lookups.
bool IsPositionType(int type) { return type >= 1 && type <= 3; }

}  // namespace

// ---- the plan

bool EnemyManager::PlannedEntry(int index, const LevelEnemyInfo*& entry, EnemyConfigStruct& row) const {
  // Fails in two ways. An index outside the plan returns false silently and leaves both outputs
  // untouched; a missing template or bad position type is logged, with the outputs already filled.
  // Callers may therefore use entry and row only after true. The entry points into the config
  // manager's own list, so it must not be kept past a change of that list.
  const std::vector<LevelEnemyInfo>& plan = LevelEnemyConfigManager::Instance().enemyList;
  if (index < 0 || index >= static_cast<int>(plan.size())) return false;
  entry = &plan[index];
  row = GetEnemyConfig(entry->enemyId);
  if (!enemyPrefabDicts.contains(row.SkinValue) || !IsPositionType(row.EnemyPosType)) {
    engine::Debug::LogError(std::string(kMissingTemplate) + " (entry " + std::to_string(index) + ", EnemyID " +
                            std::to_string(entry->enemyId) + ", template \"" + row.SkinValue + "\", position type " +
                            std::to_string(row.EnemyPosType) + ")");
    return false;
  }
  return true;
}

// Counts the enemies that Place has listed; one that is made but not yet placed does not count.
bool EnemyManager::AtAliveCap() const { return static_cast<int>(EnemyEnities.size()) >= maxEnemyNum; }

void EnemyManager::ReadLevelCaps() {
  const LevelEnemyConfigStruct& level = LevelConfigManager::Instance().GetLvEnemyConfig();
  autoEnemy = std::max(level.AutoEnemy, 0);
  maxEnemyNum = level.MaxEnemyNum;
  // With a cap of 0 the test in AtAliveCap would read 0 >= 0, true on an empty field, and no enemy
  // could ever enter. That is why the cap is raised to 1, while a negative AutoEnemy merely
  // becomes 0.
  if (maxEnemyNum < 1) {
    engine::Debug::LogWarning("Level " + std::to_string(level.LevelID) + " has MaxEnemyNum " +
                              std::to_string(level.MaxEnemyNum) + "; one enemy at a time is let in");
    maxEnemyNum = 1;
  }
}

// ---- making and placing

EnemyEnity* EnemyManager::MakeEnemy(const std::string& path, int enemyId, int type, int hp, float scale,
                                    float dissolve, bool keepNewAgent) {
  // Shared by ordinary enemies and bosses: finds the template, takes an instance from that
  // template's pool and resets it. The result is active but not yet in EnemyEnities and, as a
  // rule, has its agent off; Place finishes the job.
  auto prefab = enemyPrefabDicts.find(path);
  if (prefab == enemyPrefabDicts.end() || prefab->second == nullptr) {
    engine::Debug::LogError(std::string(kMissingTemplate) + " (template \"" + path + "\")");
    return nullptr;
  }
  // The lookup creates an empty pool the first time a path is used, and the template is set just
  // that once.
  ListPool<EnemyEnity>& pool = enemyPool[path];
  if (!pool.Template()) pool.SetTemplate(prefab->second.get());
  // Comparing the pool's size before and after Get tells a new instance from a reused one: 3 then
  // 4 means it was just made, 3 then 3 means it was used before.
  const std::size_t made = pool.Items().size();
  EnemyEnity* enemy = pool.Get(LayerTransform());
  if (!enemy) return nullptr;
  const bool isNew = pool.Items().size() > made;
  // The agent is off while the enemy is parented and reset to the origin, and Place turns it on
  // again at the final position. A newly made boss is the exception: keepNewAgent leaves its agent
  // as the template had it.
  if (enemy->AIAgent && !(isNew && keepNewAgent)) enemy->AIAgent->SetEnabled(false);
  enemy->gameObject()->SetActive(true);
  enemy->transform()->SetParent(LayerTransform(), false);
  KestleExtensions::SetTransformOrigin(enemy->transform());
  enemy->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
  enemy->Init(enemyId, type, objId, hp);
  enemy->DissovleEffect(dissolve);
  // Raised only after an enemy was really made, so a failed attempt uses up no number.
  ++objId;
  return enemy;
}

EnemyEnity* EnemyManager::GetEnemyEnity(const std::string& path, int enemyId, int type, int hp,
                                        float dissovleInitDelta) {
  const SceneConfigStruct scene = SceneController::Instance().GetCurSceneConfig();
  const auto scale = static_cast<float>(type == static_cast<int>(EnemyType::Bottom) ? scene.DownEnemyScale
                                                                                    : scene.UpEnemyScale);
  return MakeEnemy(path, enemyId, type, hp, scale, dissovleInitDelta, false);
}

EnemyEnity* EnemyManager::GetBossEnity(const std::string& path, int enemyId, int type, int hp) {
  // A boss ignores the scene's enemy scales: it gets scale 1 and a dissolve of 0.
  return MakeEnemy(path, enemyId, type, hp, 1, 0, true);
}

void EnemyManager::Place(EnemyEnity* enemy, const engine::Vector3& position) {
  // The position is set before the agent is enabled, so the agent starts from the right spot.
  // Joining the list makes the enemy count towards the alive cap and brings it under the pause.
  enemy->transform()->SetPosition(position);
  if (enemy->AIAgent) enemy->AIAgent->SetEnabled(true);
  EnemyEnities.emplace_back(enemy);
}

void EnemyManager::Hold(EnemyEnity* enemy, EnemyHidePoint* point) {
  // Marks the point as taken and books it under the enemy's instance id. An older booking is
  // overwritten without freeing its point, so a caller that moves an enemy must clear the old
  // hasEnemy first, as EnemyMoveToNextPoint does.
  point->hasEnemy = true;
  pointDic[enemy->GetInstanceId()] = point;
}

bool EnemyManager::Release(EnemyEnity* enemy) {
  auto held = pointDic.find(enemy->GetInstanceId());
  // The booking decides: an enemy without one returns false and nothing is changed, so a second
  // call for the same enemy has no effect.
  if (held == pointDic.end()) return false;
  if (held->second) held->second->hasEnemy = false;
  pointDic.erase(held);
  std::erase(EnemyEnities, engine::Ref<EnemyEnity>(enemy));
  return true;
}

// ---- the level's opening

void EnemyManager::CreateBuiltInEnemy() {
  // Read before the tutorial branch, because the tutorial's own spawns also test the alive cap.
  ReadLevelCaps();
  if (!GuidanceManager::Instance().isFinishFirstStage()) {
    GuidanceManager::Instance().TriggerGuidanceBattle();
    return;
  }
  waveId = 0;
  if (LevelConfigManager::Instance().IsBossLevel() && LevelEnemyConfigManager::Instance().bossHp != 0) LoadBossBullet();
  SceneController& scene = SceneController::Instance();
  if (!AtAliveCap()) {
    // waveId moves on only when an enemy really stands in cover. An entry that could not be placed
    // therefore stays next in line, and CreateStartPosEnemy meets it again later.
    for (int pass = 0; pass < autoEnemy; ++pass) {
      const LevelEnemyInfo* entry = nullptr;
      EnemyConfigStruct row;
      if (!PlannedEntry(waveId, entry, row)) continue;
      const auto type = static_cast<EnemyType>(row.EnemyPosType);
      if (!scene.HasFreeHidePoint(type)) continue;
      EnemyHidePoint* point = scene.GetEnemyHidePoint(type);
      EnemyEnity* enemy = GetEnemyEnity(row.SkinValue, entry->enemyId, row.EnemyPosType, entry->enemyHp, 0);
      if (!enemy || !point) continue;
      Hold(enemy, point);
      Place(enemy, point->transform()->position());
      enemy->AddBarrierTypeList(point->barrierType);
      enemy->WalkState();
      ++waveId;
    }
  }
  // If the player has already fired, the stream starts here; otherwise SetPlayerShoot starts it at
  // the first shot.
  if (isPlayerShoot) CreateStartPosEnemy();
  SendEnemyCount(curKillCount);
  // A plan without enemies ends at once, as its last kill would.
  if (GetWaveCount() == 0) {
    engine::Debug::LogWarning("The level's enemy plan is empty; the level ends at once");
    LastPlannedKill();
  }
}

// ---- start points

void EnemyManager::CreateStartPosEnemy() {
  // The loop goes round only for entries that are left out; the first usable one gets a timer and
  // ends the call. If entries 5 and 6 have no template and 7 is good, waveId goes from 5 to 7, two
  // kills are counted and one timer waits for entry 7.
  while (!AtAliveCap() && waveId < GetWaveCount()) {
    const LevelEnemyInfo* entry = nullptr;
    EnemyConfigStruct row;
    if (!PlannedEntry(waveId, entry, row)) {
      LeaveOut();
      continue;
    }
    if (!SceneController::Instance().HasFreeHidePoint(static_cast<EnemyType>(row.EnemyPosType))) return;
    // The method may be called again while the timer for this entry is still running; without this
    // test a second timer would replace the handle of the first.
    if (createTimerDic.contains(waveId)) return;
    const int index = waveId;
    // The index is captured by value, since waveId may have moved on by the time the timer fires.
    createTimerDic[index] = Timer::Register(createTime, [this, index] { SpawnFromStartPoint(index); });
    return;
  }
}

void EnemyManager::LeaveOut() {
  ++waveId;
  ++curKillCount;
  SendEnemyCount(curKillCount);
  // The entry left out may be the last one open: in a plan of 10 with 9 killed, it brings the
  // count to 10 and must end the level itself, as no death will follow.
  if (curKillCount >= GetWaveCount()) LastPlannedKill();
}

void EnemyManager::SpawnFromStartPoint(int index) {
  // Erased first, because CreateStartPosEnemy takes a listed index as a spawn still pending and
  // would refuse to schedule it again.
  createTimerDic.erase(index);
  // waveId may have passed this entry while the timer ran; spawning it now would bring it in
  // twice.
  if (index != waveId) return;
  const LevelEnemyInfo* entry = nullptr;
  EnemyConfigStruct row;
  if (!PlannedEntry(index, entry, row)) return;
  // A point taken in the meantime holds the entry back until a death frees one.
  if (!SceneController::Instance().HasFreeHidePoint(static_cast<EnemyType>(row.EnemyPosType))) return;
  // A dissolve of 1 is the starting value of the fade-in that InstanceInStartPoint runs down to 0.
  if (EnemyEnity* enemy = GetEnemyEnity(row.SkinValue, entry->enemyId, row.EnemyPosType, entry->enemyHp, 1)) {
    InstanceInStartPoint(enemy);
  }
  ++waveId;
  // Each spawn schedules the next, so enemies arrive one per createTime until the cap, the end of
  // the plan or a lack of free cover stops the chain.
  CreateStartPosEnemy();
}

void EnemyManager::InstanceInStartPoint(EnemyEnity* enemy) {
  SceneController& scene = SceneController::Instance();
  const EnemyType type = enemy->enemyType;
  const EnemyStartPoint* start = scene.GetRandomStartPoint(type);
  if (!start) {
    engine::Debug::LogError("The scene has no enemy start point of type " + std::to_string(static_cast<int>(type)) +
                            "; the enemy appears at its cover point");
  }
  // The cover point is searched from the start point's position, or from the zero vector when the
  // scene has no start point.
  EnemyHidePoint* point = scene.GetEnemyHidePoint(type, start ? start->transform()->position() : engine::Vector3::zero);
  if (!point) {
    enemy->gameObject()->SetActive(false);
    return;
  }
  Place(enemy, start ? start->transform()->position() : point->transform()->position());
  Hold(enemy, point);
  enemy->LookAtExactly(enemy->AtOwnHeight(point->transform()->position()));

  // The timers hold a reference instead of a bare pointer and check it when they fire, because the
  // enemy may be gone or dead by then.
  engine::Ref<EnemyEnity> self = enemy;
  // A reused enemy can still carry timers from its previous life. They are cancelled before the
  // handles are overwritten, or an old one could still fire on the new enemy.
  PluginExtensions::CancelGracefully(enemy->RunDelayTimer);
  enemy->RunDelayTimer = Timer::Register(kRunDelay, [self] {
    EnemyEnity* spawned = self.get();
    if (spawned && !spawned->IsDeath()) spawned->ChangeFsmState(EnemyState::Run);
  });
  PluginExtensions::CancelGracefully(enemy->ShowDissloveTimer);
  enemy->IsShowShadow = false;
  // Every tick lowers the dissolve by the frame time, for example from 1 to 0.98 in a frame of
  // 0.02 s. The finishing callback sets exactly 0, whatever the ticks left over, and brings the
  // shadow back.
  enemy->ShowDissloveTimer = Timer::Register(
      kFadeInSeconds,
      [self] {
        if (EnemyEnity* spawned = self.get(); spawned && !spawned->IsDeath()) {
          spawned->IsShowShadow = true;
          spawned->DissovleEffect(0);
        }
      },
      [self](float) {
        EnemyEnity* spawned = self.get();
        if (spawned && !spawned->IsDeath() && spawned->CurDissovleThreshold <= 1)
          spawned->DissovleEffect(spawned->CurDissovleThreshold - engine::Time::deltaTime);
      });
}

void EnemyManager::SetPlayerShoot() {
  if (isPlayerShoot) return;
  isPlayerShoot = true;
  // During the tutorial the shot is only remembered, and no stream is started.
  if (GuidanceManager::Instance().GetIsFinishGuidance()) CreateStartPosEnemy();
}

void EnemyManager::EnemyMoveToNextPoint(EnemyEnity* enemy) {
  if (!enemy || enemy->IsForCuring()) return;
  SceneController& scene = SceneController::Instance();
  EnemyHidePoint* next =
      enemy->IsBreakMove ? scene.GetEnemyNearHidePoint(enemy) : scene.GetEnemyHidePoint(enemy->enemyType);
  // With no other point to go to, the enemy keeps its present one. The old point is freed only
  // after this, so it still counts as taken during the search. Only the booking changes here; the
  // walk itself is not started.
  if (!next) return;
  if (auto held = pointDic.find(enemy->GetInstanceId()); held != pointDic.end() && held->second) {
    held->second->hasEnemy = false;
  }
  Hold(enemy, next);
}

EnemyHidePoint* EnemyManager::GetEnemyHideByInstanceId(const std::string& id) const {
  auto found = pointDic.find(id);
  // A booking whose point is empty is treated like no booking: logged, and null is returned.
  if (found != pointDic.end() && found->second != nullptr) return found->second.get();
  engine::Debug::LogError("[GetEnemyHideByInstanceId] _instanceId 不存在点位一次" + id);
  return nullptr;
}

// ---- the tutorial

void EnemyManager::ResetTutorialState() {
  waveId = 0;
  GuidanceKillCount = 0;
  enemyEnitiesGuidance.clear();
  // Here enemyId is the turn counter of SetGuidanceEnemyState, an index into enemyEnitiesGuidance,
  // so it restarts together with the cleared list.
  enemyId = 0;
  // A tutorial battle always opens at stage One, also when an earlier one was lost or left in stage Two.
  GuidanceManager& guidance = GuidanceManager::Instance();
  if (!guidance.isFinishFirstStage() && guidance.GetCurGuidance() != Guidance::One) guidance.SetGuidance(Guidance::One);
}

void EnemyManager::GuidanceCreateBuiltInEnemy() {
  waveId = 0;
  if (AtAliveCap()) return;
  const LevelEnemyInfo* entry = nullptr;
  EnemyConfigStruct row;
  if (!PlannedEntry(0, entry, row)) return;
  const auto type = static_cast<EnemyType>(row.EnemyPosType);
  // The point is looked up before the enemy is made, so a missing one leaves no enemy without
  // cover on the field.
  EnemyHidePoint* point = SceneController::Instance().GeiGuidanceHidePoint(type, 0);
  if (!point) {
    engine::Debug::LogError("The tutorial scene has no cover point 0 of type " + std::to_string(row.EnemyPosType));
    return;
  }
  EnemyEnity* enemy = GetEnemyEnity(row.SkinValue, entry->enemyId, row.EnemyPosType, entry->enemyHp, 0);
  if (!enemy) return;
  Hold(enemy, point);
  Place(enemy, point->transform()->position());
  enemy->AddBarrierTypeList(point->barrierType);
  enemy->SetNoHeadShoot();
  enemy->ChangeFsmState(EnemyState::Shoot);
  // Entry 0 is used up, so GuidanceCreateStartPosEnemy goes on with entry 1.
  waveId = 1;
}

// The id chooses the cover point, while the plan entry comes from waveId: with waveId 1, a call
// with id 0 sends entry 1 to cover point 0.
void EnemyManager::GuidanceCreateStartPosEnemy(int id) {
  if (AtAliveCap() || waveId >= GetWaveCount()) return;
  const LevelEnemyInfo* entry = nullptr;
  EnemyConfigStruct row;
  if (!PlannedEntry(waveId, entry, row)) return;
  SceneController& scene = SceneController::Instance();
  const auto type = static_cast<EnemyType>(row.EnemyPosType);
  EnemyHidePoint* point = scene.GeiGuidanceHidePoint(type, id);
  const EnemyStartPoint* start = scene.GetRandomStartPoint(type);
  if (!point || !start) {
    engine::Debug::LogError("The tutorial scene lacks start point or cover point " + std::to_string(id) +
                            " of type " + std::to_string(row.EnemyPosType));
    return;
  }
  EnemyEnity* enemy = GetEnemyEnity(row.SkinValue, entry->enemyId, row.EnemyPosType, entry->enemyHp, 0);
  if (!enemy) return;
  Place(enemy, start->transform()->position());
  Hold(enemy, point);
  enemy->ChangeFsmState(EnemyState::Run);
  // Drops a stream timer still waiting for this same entry. It has to happen before waveId is
  // raised, since waveId is the key.
  if (auto pending = createTimerDic.find(waveId); pending != createTimerDic.end()) {
    PluginExtensions::CancelGracefully(pending->second);
    createTimerDic.erase(pending);
  }
  ++waveId;
  ApplicationFacade::Instance().SendNotification("GUIDANCE_VIEW_ENEMYPOS",
                                                engine::Value::From(engine::Ref<engine::Transform>(enemy->transform())));
  if (GuidanceManager::Instance().GetCurGuidance() == Guidance::Two) {
    // In stage Two only enemies of the tutorial type join the list whose shooting is handed out in
    // turn; others still fight but are not listed.
    if (auto* tutorial = dynamic_cast<EnemyGuidanceEnity*>(enemy)) enemyEnitiesGuidance.emplace_back(tutorial);
  }
}

void EnemyManager::GuidanceTwoCreate() {
  for (int i = 0; i < LevelEnemyConfigManager::Instance().newGuideSecond; ++i) GuidanceCreateStartPosEnemy(i);
}

void EnemyManager::SetGuidanceEnemyState() {
  // Destroyed enemies are removed first, because the code below reads through each reference
  // without a null check.
  std::erase(enemyEnitiesGuidance, nullptr);
  if (enemyEnitiesGuidance.empty()) return;
  // One enemy at a time may shoot: while any of them still has the permission, nobody else gets
  // it.
  if (std::any_of(enemyEnitiesGuidance.begin(), enemyEnitiesGuidance.end(),
                  [](const engine::Ref<EnemyGuidanceEnity>& enemy) { return enemy->canShoot; }))
    return;
  // The turn wraps round, so three enemies go 0, 1, 2, 0. The test also covers a list that has
  // shrunk: with a turn of 2 and two enemies left, it starts again at 0.
  if (enemyId >= static_cast<int>(enemyEnitiesGuidance.size())) enemyId = 0;
  enemyEnitiesGuidance[enemyId]->canShoot = true;
  ++enemyId;
}

// ---- pause

void EnemyManager::PauseGame() { HoldEnemySide(true); }

void EnemyManager::ResumeGame() { HoldEnemySide(false); }

void EnemyManager::HoldEnemySide(bool hold) {
  auto holdTimer = [hold](const std::shared_ptr<Timer>& timer) {
    // An enemy that never came from a start point may have no such timers, hence the null test.
    if (timer) hold ? timer->Pause() : timer->Resume();
  };
  for (const engine::Ref<EnemyEnity>& enemy : EnemyEnities) {
    if (!enemy) continue;
    if (enemy->AIAgent) enemy->AIAgent->SetIsStopped(hold);
    holdTimer(enemy->RunDelayTimer);
    holdTimer(enemy->ShowDissloveTimer);
  }
  // Pending spawns are held as well, so no enemy walks in during the pause and the wait goes on
  // from where it stopped.
  for (auto& [index, timer] : createTimerDic) holdTimer(timer);
  PauseProjectiles(hold);
}
