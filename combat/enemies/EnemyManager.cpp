#include "combat/enemies/EnemyManager.h"

#include <algorithm>
#include <utility>

#include "combat/battle/GuidanceManager.h"
#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat/player/PlayerManager.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/GameJson.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

using TemplateField = engine::Ref<engine::GameObject> EnemyManager::*;

struct SharedTemplate {
  const char* path;
  TemplateField field;  // null: kept for the overlays
};

const std::vector<SharedTemplate>& SharedTemplates() {
  static const std::vector<SharedTemplate> templates = {
      {"Assets.Project.Prefabs.Effect.Explosion.prefab", &EnemyManager::HitObsParPrefab},
      {"Assets.Project.Prefabs.Effect.eff_hit_head_die.prefab", &EnemyManager::HitHeadHeadBloodParPrefab},
      {"Assets.Project.Prefabs.Effect.BloodEffect_green.prefab", &EnemyManager::HitBloodParPrefab},
      {"Assets.Project.Prefabs.Effect.Eff_zhiliao.prefab", &EnemyManager::CureEffParPrefab},
      {"Assets.Project.Prefabs.Bullet.NpcBullet01.prefab", &EnemyManager::NpcBulletParPrefab},
      {"Assets.Project.Prefabs.Bullet.NpcBomb.prefab", &EnemyManager::NpcBombPrefab},
      {"Assets.Project.Prefabs.Effect.MineWarning.prefab", &EnemyManager::NpcBombWarnningPrefab},
      {"Assets.Project.Prefabs.ShowHp.HpTxt.prefab", nullptr},
      {"Assets.Project.Prefabs.ShowHp.HpSlider.prefab", nullptr},
      {"Assets.Project.Prefabs.ShowHp.PlayerHpSlider.prefab", nullptr},
      {"Assets.Project.Prefabs.FollowPoint.point.prefab", nullptr},
      {"Assets.Project.Prefabs.ShowHp.AttackWarning.prefab", nullptr},
      {"Assets.Project.Prefabs.Bullet.MissileBullet.prefab", &EnemyManager::missileBulletPrefab},
      {"Assets.Project.Prefabs.ShowHp.MissileBulletTip.prefab", nullptr},
  };
  return templates;
}

void DestroyObject(engine::Ref<engine::GameObject>& object) {
  if (object != nullptr) engine::Object::Destroy(object.get());
  object = nullptr;
}

Mvc::Interfaces::IFacade& Facade() { return ApplicationFacade::Instance(); }

}  // namespace

std::string EnemyManager::EnemyTemplatePath(const std::string& name) {
  return "Assets.Project.Prefabs.Enemy." + name + ".prefab";
}

const std::vector<std::string>& EnemyManager::SharedTemplatePaths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> list;
    for (const SharedTemplate& shared : SharedTemplates()) list.emplace_back(shared.path);
    return list;
  }();
  return paths;
}

void EnemyManager::Init() {
  enemyData.Init();
  enemyConfigDic.clear();
  for (const EnemyConfigStruct& row : GameJson::EnemyConfigJson) enemyConfigDic.emplace(row.EnemyID, row);
}

EnemyConfigStruct EnemyManager::GetEnemyConfig(int id) const {
  auto found = enemyConfigDic.find(id);
  if (found != enemyConfigDic.end()) return found->second;
  engine::Debug::LogError("No enemy-table row of EnemyID " + std::to_string(id));
  return {};
}

void EnemyManager::CreateEnemy() {
  isPlayerShoot = false;
  curKillCount = 0;
  headKillCount = 0;
  const int round = ++_loadRound;
  _enemyTemplatesAnswered = 0;
  _sharedTemplatesAnswered = 0;
  for (const std::string& name : EnemyData::EnemyResourcePath) {
    std::string path = EnemyTemplatePath(name);
    Game::ABSystem::AssetBundleManager::Instance()->Load(
        path, [this, round, path](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
          if (round != _loadRound) return;
          if (engine::GameObject* copy = PlaceCopy(path, info)) {
            DestroyObject(enemyPrefabDicts[copy->name()]);
            enemyPrefabDicts[copy->name()] = copy;
          }
          if (++_enemyTemplatesAnswered == static_cast<int>(EnemyData::EnemyResourcePath.size())) {
            LoadSharedTemplates(round);
          }
        });
  }
}

void EnemyManager::LoadSharedTemplates(int round) {
  for (const SharedTemplate& shared : SharedTemplates()) {
    std::string path = shared.path;
    TemplateField field = shared.field;
    Game::ABSystem::AssetBundleManager::Instance()->Load(
        path, [this, round, path, field](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
          if (round != _loadRound) return;
          if (engine::GameObject* copy = PlaceCopy(path, info)) {
            engine::Ref<engine::GameObject>& slot = field ? this->*field : overlayTemplates[path];
            DestroyObject(slot);
            slot = copy;
          }
          if (++_sharedTemplatesAnswered == static_cast<int>(SharedTemplates().size())) SharedTemplatesLoaded();
        });
  }
}

void EnemyManager::SharedTemplatesLoaded() {
  // The tutorial's first stage brings in its own enemies and counts them itself.
  if (GuidanceManager::Instance().isFinishFirstStage()) {
    waveId = 0;
    SendEnemyCount();
  }
  Facade().SendNotification("LOAD_ENEMY_FINISH");
}

engine::GameObject* EnemyManager::PlaceCopy(const std::string& path,
                                            const std::shared_ptr<Game::ABSystem::AssetBundleInfo>& info) {
  engine::GameObject* copy = info ? info->Instantiate(false) : nullptr;
  if (!copy) {
    engine::Debug::LogError("Cant load enemy template : " + path);
    return nullptr;
  }
  copy->transform()->SetParent(UIViewManager::Instance().GetLayerTran(kSceneLayer), false);
  return copy;
}

void EnemyManager::SendEnemyCount() {
  const int waves = GetWaveCount();
  Facade().SendNotification("BATTLE_VIEW_ENEMYCOUNT", {waves - curKillCount, waves, engine::Value()});
}

int EnemyManager::GetWaveCount() const {
  return static_cast<int>(LevelEnemyConfigManager::Instance().enemyList.size());
}

float EnemyManager::GetKillEnemysRate() const {
  const int waves = GetWaveCount();
  return waves == 0 ? 0.0f : static_cast<float>(curKillCount) / static_cast<float>(waves) * 100.0f;
}

bool EnemyManager::CanShowContinue() const {
  const GuidanceManager& guidance = GuidanceManager::Instance();
  if (!guidance.isFirstContinue || !guidance.isFinishFirstStage()) return true;
  return GetKillEnemysRate() >= kContinueKillPercent;
}

void EnemyManager::SetPlayerShoot() { isPlayerShoot = true; }

void EnemyManager::DeathComboSound(bool isHead) {
  const float now = engine::Time::time;
  float window = continuityKill <= 0 ? initKillDelayTime : initKillDelayTime / static_cast<float>(continuityKill);
  killDelayTime = std::clamp(window, minKillDelayTime, initKillDelayTime);
  if (now - continuityKillTime > killDelayTime) {
    continuityKill = 1;
    continuityKillTime = now;
  } else {
    continuityKillTime = now;
    ++continuityKill;
    if (continuityKill >= 2) {
      AudioManager::Instance().PlaySound("enemy_killcombo" + std::to_string(std::min(continuityKill, 8)));
    }
  }
  if (continuityKill <= 1 && isHead) AudioManager::Instance().PlaySound("enemy_headshut");
  Facade().SendNotification("BATTLE_VIEW_COMBO", {continuityKill, killDelayTime});
}

EnemyHidePoint* EnemyManager::GetEnemyHideByInstanceId(const std::string& id) const {
  auto found = pointDic.find(id);
  if (found != pointDic.end() && found->second != nullptr) return found->second.get();
  engine::Debug::LogError("[GetEnemyHideByInstanceId] _instanceId 不存在点位一次" + id);
  return nullptr;
}

void EnemyManager::HideBombWarnning() {
  if (NpcBombWarnningPrefab != nullptr) NpcBombWarnningPrefab->SetActive(false);
  PlayerManager::Instance().grenadeHidePoint = nullptr;  // the grenade's aim is forgotten
}

void EnemyManager::ShootAudio() { AudioManager::Instance().PlaySound("enemy_Shoot"); }

void EnemyManager::BulletAudio() {
  std::string clip = GetRandomBulletAudio();
  Timer::Register(kBulletAudioDelay, [clip] { AudioManager::Instance().PlaySound(clip); });
}

const std::string& EnemyManager::GetRandomBulletAudio() const {
  return bulletAudios[engine::Random::Range(0, static_cast<int>(bulletAudios.size()))];
}

void EnemyManager::PauseGame() {
  for (auto& [index, timer] : createTimerDic) timer->Pause();
}

void EnemyManager::ResumeGame() {
  for (auto& [index, timer] : createTimerDic) timer->Resume();
}

void EnemyManager::DestroyAll() {
  ++_loadRound;  // a loading still under way delivers into nothing
  curKillCount = 0;
  headKillCount = 0;
  isPlayerShoot = false;
  enemyData.IsThrowBombing = true;
  HideBombWarnning();
  for (auto& [index, timer] : createTimerDic) timer->Cancel();
  createTimerDic.clear();
  for (auto& [id, point] : pointDic) {
    if (point != nullptr) point->hasEnemy = false;
  }
  pointDic.clear();
  for (auto& [name, copy] : enemyPrefabDicts) DestroyObject(copy);
  enemyPrefabDicts.clear();
  for (const SharedTemplate& shared : SharedTemplates()) {
    if (shared.field) DestroyObject(this->*shared.field);
  }
  for (auto& [path, copy] : overlayTemplates) DestroyObject(copy);
  overlayTemplates.clear();
  AudioManager::Instance().StopSpeciSound("bgm_battle_boss");
  AudioManager::Instance().StopSpeciSound("enemy_boss_helicopter");
}
