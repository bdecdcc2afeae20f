#pragma once
// The enemy side of a battle. Sections of the implementation:
//   EnemyManager.cpp         the enemy table, the loading of the enemy and shared templates, sounds, teardown
//   EnemyManagerSpawn.cpp    the initial placement, start-point spawning, cover moves, tutorial spawning, pause
//   EnemyManagerDeaths.cpp   deaths, the kill combo, the continue rule, the win, the boss's entrance, queries
//   EnemyManagerPools.cpp    the pools of enemies, bullets, grenades, missiles and hit particles; the token
//
// Every object it makes sits under scene layer 85, which survives scene loads.
// The overlay and marker templates it loads are handed on, typed, to
// ShowHpManager and PointManager, which own them from then on.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/EnemyData.h"
#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/ListPool.h"
#include "combat/scene/SceneMarkers.h"
#include "core/assets/AssetBundleInfo.h"
#include "core/data/records/EnemyConfigStruct.h"
#include "core/framework/Singleton.h"
#include "core/framework/Timer.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

class EnemyGuidanceEnity;
class EnemyCure;
class NpcBullets01;
class NpcBomb;
class MissileBullet;
class NpcBullets02_boss;
class LevelEnemyInfo;

class EnemyManager : public Singleton<EnemyManager> {
 public:
  static constexpr int kSceneLayer = 85;
  static constexpr float initKillDelayTime = 8;  // the widest combo window
  static constexpr float minKillDelayTime = 0.5f;
  static constexpr float kContinueKillPercent = 40;
  static constexpr float kBulletAudioDelay = 0.5f;
  static constexpr float kBossWarningDelay = 0.5f;
  static constexpr float kBossWarningSeconds = 3;
  static constexpr int kBossWarningPlays = 3;
  static constexpr float kBossMusicVolume = 0.7f;
  static constexpr float kWinSoundDelay = 1;
  static constexpr float kWreckageSeconds = 2;
  static constexpr float kRunDelay = 0.5f;   // a start-point spawn starts running this much later
  static constexpr float kFadeInSeconds = 1;
  static inline const std::string enemyPath = "Assets.Project.Prefabs.Enemy.{0}.prefab";
  static inline const std::string bulletpath = "Assets.Project.Prefabs.Bullet.MissileBullet.prefab";
  static inline const std::string missileBulletTipPath = "Assets.Project.Prefabs.ShowHp.MissileBulletTip.prefab";
  static inline const std::string weakPath = "Assets.Project.Prefabs.ShowHp.BossWeakness.prefab";
  static inline const std::string npcBossBulletPath = "Assets.Project.Prefabs.Bullet.NpcBullet02_boss.prefab";
  static inline const std::string bossNoBodyTipsPath = "Assets.Project.Prefabs.ShowHp.BossNoBodyTips.prefab";
  static inline const std::array<std::string, 5> bulletAudios = {"enemy_bullet1", "enemy_bullet2", "enemy_bullet3",
                                                                 "enemy_bullet4", "enemy_bullet5"};

  // "Assets.Project.Prefabs.Enemy.<name>.prefab".
  static std::string EnemyTemplatePath(const std::string& name);
  // The shared templates of every battle and the boss level's three, in request order.
  static const std::vector<std::string>& SharedTemplatePaths();
  static const std::vector<std::string>& BossTemplatePaths();

  // ---- start-up and loading
  // Frees the token and indexes the enemy table by EnemyID (the first row of an id wins).
  void Init();
  // A copy of the row of `id`; an unknown id is logged and answers an empty row.
  EnemyConfigStruct GetEnemyConfig(int id) const;
  // "LOAD_ENEMY": clears the battle's counters and loads the enemy templates, then the
  // shared ones; places the first enemies and sends "LOAD_ENEMY_FINISH".
  void CreateEnemy();

  // ---- spawning
  // Schedules the next planned enemy from a start point, 0.5 s of game time later.
  void CreateStartPosEnemy();
  // Every shot of the player; the first of a battle starts the spawning once the tutorial is finished.
  void SetPlayerShoot();
  bool IsPlayerShoot() const { return isPlayerShoot; }
  // An enemy of template `path`, taken from its pool or copied, active and initialised; none
  // (logged) when no such template loaded.
  EnemyEnity* GetEnemyEnity(const std::string& path, int enemyId, int type, int hp, float dissovleInitDelta);
  // Moves the enemy's reservation to another free cover point, when there is one.
  void EnemyMoveToNextPoint(EnemyEnity* enemy);
  // The cover point held by the enemy of that instance id; none (logged) when it holds none.
  EnemyHidePoint* GetEnemyHideByInstanceId(const std::string& id) const;

  // ---- tutorial spawning
  void GuidanceCreateBuiltInEnemy();
  // A tutorial enemy from a start point to tutorial cover point `id`.
  void GuidanceCreateStartPosEnemy(int id);
  void GuidanceTwoCreate();
  // Hands the turn to fire to the next stage-Two tutorial enemy when none has it.
  void SetGuidanceEnemyState();

  // ---- deaths, combo and the win
  void EnmeyDeath(EnemyEnity* enemy);
  void BossDeath(EnemyEnity* enemy);
  void EnemyGuidanceDeath(EnemyGuidanceEnity* enemy);
  // Counts a kill into the combo, plays its sound and reports it to the HUD.
  void DeathComboSound(bool isHead);
  // A hit taken breaks the combo.
  void ShutDownKill() { continuityKill = 0; }
  int GetContinuityKill() const { return continuityKill; }
  // Planned enemies of the level: the length of the level's enemy list.
  int GetWaveCount() const;
  int GetCurKillCount() const { return curKillCount; }
  int GetHeadKillCount() const { return headKillCount; }
  void SetHeadKillCount() { ++headKillCount; }
  // Percent of the planned enemies killed (0 for a level without any).
  float GetKillEnemysRate() const;
  // Whether the continue offer may follow the player's death.
  bool CanShowContinue() const;
  void PassGame();
  void GamePass();

  // ---- queries of the enemies, the HUD and the markers
  // The living planned enemy, else the boss, of that instance id; none otherwise.
  engine::Transform* GetEnemyTran(const std::string& id) const;
  // The nearest living ally within `perceptionDis` of `enemy`; the earlier in the list among equals.
  EnemyEnity* CalEnemyDistance(const EnemyEnity* enemy, float perceptionDis) const;
  // The nearest living, wounded ground ally that is no medic and has no medic coming.
  EnemyEnity* CalEnemyCure(const EnemyEnity* enemy) const;
  // Wakes every living medic.
  void NoticeCureEnemy();
  const std::vector<engine::Ref<EnemyEnity>>& GetEnemyEnities() const { return EnemyEnities; }
  const std::vector<engine::Ref<EnemyEnity>>& GetBossEnitys() const { return bossEnitys; }
  // Every enemy object made in this battle, by template name (the projector shadows walk it).
  const std::map<std::string, ListPool<EnemyEnity>>& GetEnemyPool() const { return enemyPool; }

  // ---- the boss
  void BossWarning();
  void PlayWarningAudio();
  void CreateBoss();
  EnemyEnity* GetBossEnity(const std::string& path, int enemyId, int type, int hp);
  void BossHpShow();
  // The HUD's boss bar has filled: the boss can be hurt.
  void HpShowFinishCanShoot();
  // Every flying missile explodes.
  void BossDeathToTrigger();
  // Hides a destroyed part's wreckage 2 s later.
  void AddBossWreckage(engine::GameObject* piece);

  // ---- pools and the token
  // A projectile of its pool, active; none (logged) before its template loaded. The type is
  // the projectile's component, complete where the get is called.
  template <class Bullet = NpcBullets01>
  Bullet* GetNpcBullet() {
    return Take<Bullet>(npcBulletList);
  }
  template <class Bomb = NpcBomb>
  Bomb* GetNpcBomb() {
    return Take<Bomb>(npcBombList);
  }
  template <class Missile = MissileBullet>
  Missile* GetMissileBullet() {
    return Take<Missile>(MissileBulletList);
  }
  template <class Bullet = NpcBullets02_boss>
  Bullet* GetNpcBossBullet() {
    return Take<Bullet>(npcBossBulletList);
  }
  // Giving back deactivates the object when it is active.
  void RecyleBullet(engine::GameObject* bullet) { Deactivate(bullet); }
  void RecyleBomb(engine::GameObject* bomb) { Deactivate(bomb); }
  void RecyleMissileBullet(engine::GameObject* missile) { Deactivate(missile); }
  void RecyleNpcBossBullet(engine::GameObject* bullet) { Deactivate(bullet); }
  // Every object each projectile pool has made, active or not.
  const std::vector<engine::Ref<engine::Transform>>& NpcBullets() const { return npcBulletList.Items(); }
  const std::vector<engine::Ref<engine::Transform>>& NpcBombs() const { return npcBombList.Items(); }
  const std::vector<engine::Ref<engine::Transform>>& MissileBullets() const { return MissileBulletList.Items(); }
  // The hit particles, placed by the caller, already playing and back in their pool on their own.
  engine::ParticleSystem* GetHitObsPar();
  engine::ParticleSystem* GetHitBloodPar();
  engine::ParticleSystem* GetHitHeadBloodPar();
  engine::ParticleSystem* GetCurePar();
  void RecyleHitEffet(engine::GameObject* effect);

  bool GetCanThrowBombing() const { return enemyData.IsThrowBombing; }
  void SetCanThrowBombing(bool canThrow) { enemyData.IsThrowBombing = canThrow; }
  // The grenade-warning marker at the cover point's x and z and the player's height.
  void ShowBombWarnning(const PlayerHidePoint* curHidePoint);
  void HideBombWarnning();
  EnemyData& GetEnemyData() { return enemyData; }
  const EnemyData& GetEnemyData() const { return enemyData; }

  // ---- sounds
  void ShootAudio();
  // One of the five bullet sounds, 0.5 s later.
  void BulletAudio();
  void DeadAudio() {}
  std::string GetRandomDeadAudio() const { return {}; }
  const std::string& GetRandomBulletAudio() const;

  // ---- pause and teardown
  // Pause and resume of the enemy side; harmless with no battle.
  void PauseGame();
  void ResumeGame();
  // The teardown of a battle; harmless with no battle and when repeated.
  void DestroyAll();

  int objId = 1;  // running number of the enemies made; set back to 1 when a battle finishes
  int curKillCount = 0;
  int headKillCount = 0;  // kills by a head shot, the boss's included

 private:
  friend class Singleton<EnemyManager>;
  EnemyManager() = default;
  struct SharedTemplate;

  // ---- loading
  void LoadSharedTemplates(int round);
  void SharedTemplatesLoaded();
  void LoadBossBullet();
  // An inactive copy of a delivered template under scene layer 85; none for a missing one (logged).
  engine::GameObject* PlaceCopy(const std::string& path, const std::shared_ptr<Game::ABSystem::AssetBundleInfo>& info);
  void SendEnemyCount(int killed);

  // ---- placement
  void CreateBuiltInEnemy();
  // The planned entry at `index` and its table row; false (logged) past the list or without a loaded template.
  bool PlannedEntry(int index, const LevelEnemyInfo*& entry, EnemyConfigStruct& row) const;
  bool AtAliveCap() const;
  // The level's opening count and alive cap (at least one).
  void ReadLevelCaps();
  EnemyEnity* MakeEnemy(const std::string& path, int enemyId, int type, int hp, float scale, float dissolve,
                        bool keepNewAgent);
  // The entry at waveId cannot be made: it is passed over and counted as killed.
  void LeaveOut();
  void SpawnFromStartPoint(int index);
  void InstanceInStartPoint(EnemyEnity* enemy);
  // Puts a made enemy at `position` with its agent on and makes it one of the living.
  void Place(EnemyEnity* enemy, const engine::Vector3& position);
  void Hold(EnemyEnity* enemy, EnemyHidePoint* point);
  // Frees the enemy's cover point and forgets it; false when it held none.
  bool Release(EnemyEnity* enemy);
  void ResetTutorialState();

  // ---- the win
  // The last planned enemy is dead: the boss comes on a boss level with boss hit points, else the win.
  void LastPlannedKill();
  // 1 s later "battle_win"; `then` once it has ended.
  void WinAfterSound(std::function<void()> then);
  // Pauses or resumes every grenade and missile in flight.
  void PauseProjectiles(bool pause);
  // The pause (or resume) of the agents, the spawns' delayed runs and fades, the pending spawns and the projectiles.
  void HoldEnemySide(bool hold);

  // ---- pools
  template <class C>
  C* Take(ListPool<engine::Transform>& pool) {
    engine::Transform* item = pool.Get(LayerTransform());
    if (!item) return nullptr;
    item->gameObject()->SetActive(true);
    return item->GetComponent<C>();
  }
  engine::ParticleSystem* TakeParticle(ListPool<engine::ParticleSystem>& pool);
  static void Deactivate(engine::GameObject* object);
  static engine::Transform* LayerTransform();

  // ---- teardown
  void BossReset();

  // ---- battle state
  int waveId = 0;  // cursor into the level's enemy list
  float createTime = 0.5f;
  bool isPlayerShoot = false;
  int autoEnemy = 0;    // enemies standing in cover when the level opens
  int maxEnemyNum = 0;  // the level's alive cap
  int continuityKill = 0;
  float continuityKillTime = 0;  // scaled game time of the combo's last kill
  float killDelayTime = initKillDelayTime;
  int GuidanceKillCount = 0;
  int enemyId = 0;  // whose turn it is among the stage-Two tutorial enemies
  int playWarningCount = 0;

  std::map<int, EnemyConfigStruct> enemyConfigDic;
  EnemyData enemyData;
  std::map<std::string, engine::Ref<engine::GameObject>> enemyPrefabDicts;  // by template name
  std::map<std::string, ListPool<EnemyEnity>> enemyPool;                    // by template name
  std::vector<engine::Ref<EnemyEnity>> EnemyEnities;                        // the living planned enemies
  std::map<std::string, engine::Ref<EnemyHidePoint>> pointDic;  // the cover point of each enemy, by its InstanceId
  std::map<int, std::shared_ptr<Timer>> createTimerDic;         // pending start-point spawn by list index
  std::vector<engine::Ref<EnemyGuidanceEnity>> enemyEnitiesGuidance;
  std::vector<engine::Ref<EnemyEnity>> bossEnitys;
  std::vector<engine::Ref<engine::GameObject>> bossWreckageList;
  std::map<int, std::shared_ptr<Timer>> recyclyTimer;  // pending hide of each wreckage piece, by instance id

  ListPool<engine::ParticleSystem> hitObsList;
  ListPool<engine::ParticleSystem> hitBloodList;
  ListPool<engine::ParticleSystem> hitHeadBloodList;
  ListPool<engine::ParticleSystem> cureEffList;
  // Projectiles pool by object; their getters take the component.
  ListPool<engine::Transform> npcBulletList;
  ListPool<engine::Transform> npcBombList;
  ListPool<engine::Transform> MissileBulletList;
  ListPool<engine::Transform> npcBossBulletList;
  engine::Ref<engine::GameObject> NpcBombWarnningPrefab;  // the one grenade-warning marker itself

  // A missing template counts as answered, so the battle still loads without it.
  int _enemyTemplatesAnswered = 0;
  int _sharedTemplatesAnswered = 0;
  int _loadRound = 0;  // deliveries of an earlier battle's loading are dropped

};
