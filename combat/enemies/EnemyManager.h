#pragma once
// The enemy side of a battle: the enemy table, the loading of the enemy and
// shared templates when the loading chain asks for the enemies, the kill
// counters and the kill combo, the continue rule, the grenade token, the pause
// of the enemy side and the teardown at the end of a battle.
//
// Every object it makes sits under scene layer 85, which survives scene loads.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/EnemyData.h"
#include "combat/scene/SceneMarkers.h"
#include "core/assets/AssetBundleInfo.h"
#include "core/data/records/EnemyConfigStruct.h"
#include "core/framework/Singleton.h"
#include "core/framework/Timer.h"
#include "core/mvc/Interfaces.h"
#include "engine/core/GameObject.h"

class EnemyManager : public Singleton<EnemyManager> {
 public:
  static constexpr int kSceneLayer = 85;
  static constexpr float initKillDelayTime = 8;  // the widest combo window
  static constexpr float minKillDelayTime = 0.5f;
  static constexpr float kContinueKillPercent = 40;
  static constexpr float kBulletAudioDelay = 0.5f;
  static inline const std::array<std::string, 5> bulletAudios = {"enemy_bullet1", "enemy_bullet2", "enemy_bullet3",
                                                                 "enemy_bullet4", "enemy_bullet5"};

  // "Assets.Project.Prefabs.Enemy.<name>.prefab".
  static std::string EnemyTemplatePath(const std::string& name);
  // The shared hit, projectile, warning and marker templates, in request order.
  static const std::vector<std::string>& SharedTemplatePaths();

  // Start-up: frees the token and indexes the enemy table by EnemyID (the first row of an id wins).
  void Init();
  // A copy of the row of `id`; an unknown id is logged and answers an empty row.
  EnemyConfigStruct GetEnemyConfig(int id) const;

  // "LOAD_ENEMY": clears the battle's counters and loads the eight enemy
  // templates, then the shared ones; "LOAD_ENEMY_FINISH" follows once all are in.
  void CreateEnemy();
  // Planned enemies of the level: the length of the level's enemy list.
  int GetWaveCount() const;
  int GetCurKillCount() const { return curKillCount; }
  int GetHeadKillCount() const { return headKillCount; }
  void SetHeadKillCount() { ++headKillCount; }
  // Percent of the planned enemies killed (0 for a level without any).
  float GetKillEnemysRate() const;
  // Whether the continue offer may follow the player's death.
  bool CanShowContinue() const;

  // The first shot of a battle; `IsPlayerShoot` reads it.
  void SetPlayerShoot();
  bool IsPlayerShoot() const { return isPlayerShoot; }

  // Counts a kill into the combo, plays its sound and reports it to the HUD.
  void DeathComboSound(bool isHead);
  // A hit taken breaks the combo.
  void ShutDownKill() { continuityKill = 0; }
  int GetContinuityKill() const { return continuityKill; }

  // The cover point held by the enemy of that instance id; none (logged) when it holds none.
  EnemyHidePoint* GetEnemyHideByInstanceId(const std::string& id) const;

  bool GetCanThrowBombing() const { return enemyData.IsThrowBombing; }
  void SetCanThrowBombing(bool canThrow) { enemyData.IsThrowBombing = canThrow; }
  void HideBombWarnning();
  EnemyData& GetEnemyData() { return enemyData; }

  void ShootAudio();
  // One of the five bullet sounds, 0.5 s later.
  void BulletAudio();
  void DeadAudio() {}
  std::string GetRandomDeadAudio() const { return {}; }
  const std::string& GetRandomBulletAudio() const;

  // Pause and resume of the enemy side; harmless with no battle.
  void PauseGame();
  void ResumeGame();
  // The teardown of a battle; harmless with no battle and when repeated.
  void DestroyAll();

  int objId = 1;  // running number of the enemies made; set back to 1 when a battle finishes
  int curKillCount = 0;
  int headKillCount = 0;
  int waveId = 0;  // cursor into the level's enemy list
  float createTime = 0.5f;
  bool isPlayerShoot = false;

  int continuityKill = 0;
  float continuityKillTime = 0;  // scaled game time of the combo's last kill
  float killDelayTime = initKillDelayTime;

  std::map<int, EnemyConfigStruct> enemyConfigDic;
  EnemyData enemyData;
  std::map<std::string, engine::Ref<engine::GameObject>> enemyPrefabDicts;  // by template name
  std::map<int, std::shared_ptr<Timer>> createTimerDic;                     // pending start-point spawn by list index
  std::map<std::string, engine::Ref<EnemyHidePoint>> pointDic;  // the cover point of each enemy, by its InstanceId

  // Inactive copies of the shared templates.
  engine::Ref<engine::GameObject> HitObsParPrefab;
  engine::Ref<engine::GameObject> HitHeadHeadBloodParPrefab;
  engine::Ref<engine::GameObject> HitBloodParPrefab;
  engine::Ref<engine::GameObject> CureEffParPrefab;
  engine::Ref<engine::GameObject> NpcBulletParPrefab;
  engine::Ref<engine::GameObject> NpcBombPrefab;
  engine::Ref<engine::GameObject> NpcBombWarnningPrefab;  // the one grenade-warning marker itself
  engine::Ref<engine::GameObject> missileBulletPrefab;
  // The hit-point, warning and marker templates for the overlays, by asset path.
  std::map<std::string, engine::Ref<engine::GameObject>> overlayTemplates;

 private:
  friend class Singleton<EnemyManager>;
  EnemyManager() = default;

  void LoadSharedTemplates(int round);
  void SharedTemplatesLoaded();
  void SendEnemyCount();
  // An inactive copy of a delivered template under scene layer 85; none for a missing one (logged).
  engine::GameObject* PlaceCopy(const std::string& path, const std::shared_ptr<Game::ABSystem::AssetBundleInfo>& info);

  // A missing template counts as answered, so the battle still loads without it.
  int _enemyTemplatesAnswered = 0;
  int _sharedTemplatesAnswered = 0;
  int _loadRound = 0;  // deliveries of an earlier battle's loading are dropped
};
