/*
 * Loads a battle's templates in two waves, hands each copy to the pool or manager that uses it,
 * and clears the battle away again. CreateEnemy requests the enemy templates, the last answer to
 * those requests the shared ones, and the last shared answer places the first enemies and sends
 * "LOAD_ENEMY_FINISH". Answers may come in any order, since they are only counted. Each load
 * callback carries the value _loadRound had when it was requested and does nothing once that has
 * changed; CreateEnemy and DestroyAll both raise it. Init must have indexed the enemy table before
 * GetEnemyConfig can find a row.
 */
#include "combat/enemies/EnemyManager.h"

#include <functional>
#include <utility>

#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/PointManager.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/GameJson.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/framework/PluginExtensions.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace {

using HandOn = void (*)(EnemyManager&, engine::GameObject*);

// One template to load and what to do with its copy. `path` is a borrowed pointer, so it must come
// from a literal or from one of the manager's static path strings. `handOn` is a plain function
// pointer: the lambdas below can capture nothing and get the manager as an argument.
struct TemplateRequest {
  const char* path;
  HandOn handOn;
};

// The component a hand-off needs from a template copy; a copy without it is logged and destroyed.
template <class C>
C* ComponentOf(engine::GameObject* copy, const char* needed) {
  if (C* component = copy->GetComponent<C>()) return component;
  engine::Debug::LogError("The template " + copy->name() + " has no " + needed + "; it is left out of the battle");
  engine::Object::Destroy(copy);
  return nullptr;
}

// Takes the holder by reference so that it ends up null; an empty holder is accepted, and a second
// call does nothing.
void DestroyObject(engine::Ref<engine::GameObject>& object) {
  if (object != nullptr) engine::Object::Destroy(object.get());
  object = nullptr;
}

}  // namespace

// The shared templates of every battle, in request order, each with where its copy goes.
struct EnemyManager::SharedTemplate {
  // A pool's template.
  template <auto Pool>
  static void ToPool(EnemyManager& manager, engine::GameObject* copy) {
    (manager.*Pool).SetTemplate(copy);
  }

  // The size of this list is also the number of answers LoadSharedTemplates waits for, so an entry
  // added here is waited for without a change elsewhere. With the present 14 entries, the 14th
  // answer opens the battle.
  static const std::vector<TemplateRequest>& All() {
    static const std::vector<TemplateRequest> requests = {
        {"Assets.Project.Prefabs.Effect.Explosion.prefab", &ToPool<&EnemyManager::hitObsList>},
        {"Assets.Project.Prefabs.Effect.eff_hit_head_die.prefab", &ToPool<&EnemyManager::hitHeadBloodList>},
        {"Assets.Project.Prefabs.Effect.BloodEffect_green.prefab", &ToPool<&EnemyManager::hitBloodList>},
        {"Assets.Project.Prefabs.Effect.Eff_zhiliao.prefab", &ToPool<&EnemyManager::cureEffList>},
        {"Assets.Project.Prefabs.Bullet.NpcBullet01.prefab", &ToPool<&EnemyManager::npcBulletList>},
        {"Assets.Project.Prefabs.Bullet.NpcBomb.prefab", &ToPool<&EnemyManager::npcBombList>},
        {"Assets.Project.Prefabs.Effect.MineWarning.prefab",
         [](EnemyManager& m, engine::GameObject* copy) {
           // There is room for one marker only. A copy left from an earlier loading is destroyed
           // first, or it would stay under the scene layer with nothing pointing to it.
           DestroyObject(m.NpcBombWarnningPrefab);
           m.NpcBombWarnningPrefab = copy;
         }},
        {"Assets.Project.Prefabs.ShowHp.HpTxt.prefab",
         [](EnemyManager&, engine::GameObject* copy) {
           if (auto* number = ComponentOf<ShowHpAnim>(copy, "ShowHpAnim"))
             ShowHpManager::Instance().SetEnemyHpCommpent(number);
         }},
        {"Assets.Project.Prefabs.ShowHp.HpSlider.prefab",
         [](EnemyManager&, engine::GameObject* copy) {
           if (auto* bar = ComponentOf<ShowHpSlider>(copy, "ShowHpSlider")) ShowHpManager::Instance().SetEnemyHpSlider(bar);
         }},
        {"Assets.Project.Prefabs.ShowHp.PlayerHpSlider.prefab",
         [](EnemyManager&, engine::GameObject* copy) {
           if (auto* bar = ComponentOf<ShowHpSlider>(copy, "ShowHpSlider")) ShowHpManager::Instance().SetPlayerHpSlider(bar);
         }},
        {"Assets.Project.Prefabs.FollowPoint.point.prefab",
         [](EnemyManager&, engine::GameObject* copy) { PointManager::Instance().SetEnemyFllow(copy); }},
        {"Assets.Project.Prefabs.ShowHp.AttackWarning.prefab",
         [](EnemyManager&, engine::GameObject* copy) {
           if (auto* warning = ComponentOf<ShowHurtWarning>(copy, "ShowHurtWarning"))
             ShowHpManager::Instance().SetWarnningCommponent(warning);
         }},
        {EnemyManager::bulletpath.c_str(), &ToPool<&EnemyManager::MissileBulletList>},
        {EnemyManager::missileBulletTipPath.c_str(),
         [](EnemyManager&, engine::GameObject* copy) {
           if (auto* tip = ComponentOf<MissileBulletTip>(copy, "MissileBulletTip"))
             ShowHpManager::Instance().SetMissileBulletTipsCommponent(tip);
         }},
    };
    return requests;
  }

  // Requested on a boss level during the initial placement; not waited for.
  static const std::vector<TemplateRequest>& Boss() {
    static const std::vector<TemplateRequest> requests = {
        {EnemyManager::weakPath.c_str(),
         [](EnemyManager&, engine::GameObject* copy) {
           if (auto* weak = ComponentOf<BossWeaknessComponent>(copy, "BossWeaknessComponent"))
             ShowHpManager::Instance().SetWeak(weak);
         }},
        {EnemyManager::npcBossBulletPath.c_str(), &ToPool<&EnemyManager::npcBossBulletList>},
        {EnemyManager::bossNoBodyTipsPath.c_str(),
         [](EnemyManager&, engine::GameObject* copy) { ShowHpManager::Instance().SetBossNoBodyTips(copy); }},
    };
    return requests;
  }

  static std::vector<std::string> Paths(const std::vector<TemplateRequest>& requests) {
    std::vector<std::string> paths;
    for (const TemplateRequest& request : requests) paths.emplace_back(request.path);
    return paths;
  }
};

std::string EnemyManager::EnemyTemplatePath(const std::string& name) {
  return "Assets.Project.Prefabs.Enemy." + name + ".prefab";
}

// Derived from the request list itself, so the published paths cannot drift from what is really
// loaded. The vector is built on the first call and the reference stays valid afterwards.
const std::vector<std::string>& EnemyManager::SharedTemplatePaths() {
  static const std::vector<std::string> paths = SharedTemplate::Paths(SharedTemplate::All());
  return paths;
}

const std::vector<std::string>& EnemyManager::BossTemplatePaths() {
  static const std::vector<std::string> paths = SharedTemplate::Paths(SharedTemplate::Boss());
  return paths;
}

// ---- the enemy table

void EnemyManager::Init() {
  enemyData.Init();
  enemyConfigDic.clear();
  // emplace leaves an existing key alone, which is how the first of two rows with the same EnemyID
  // is kept. The clear above makes a repeated Init start from an empty index.
  for (const EnemyConfigStruct& row : GameJson::EnemyConfigJson) enemyConfigDic.emplace(row.EnemyID, row);
}

EnemyConfigStruct EnemyManager::GetEnemyConfig(int id) const {
  auto found = enemyConfigDic.find(id);
  if (found != enemyConfigDic.end()) return found->second;
  engine::Debug::LogError("No enemy-table row of EnemyID " + std::to_string(id));
  return {};
}

// ---- loading

void EnemyManager::CreateEnemy() {
  isPlayerShoot = false;
  curKillCount = 0;
  headKillCount = 0;
  ResetTutorialState();
  // The round is raised and both answer counters are zeroed before the first request, so even an
  // answer delivered inside Load would be counted correctly.
  const int round = ++_loadRound;
  _enemyTemplatesAnswered = 0;
  _sharedTemplatesAnswered = 0;
  for (const std::string& name : EnemyData::EnemyResourcePath) {
    std::string path = EnemyTemplatePath(name);
    Game::ABSystem::AssetBundleManager::Instance()->Load(
        path, [this, round, path](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
          // Tested before PlaceCopy, so a late answer neither makes an object nor touches the
          // counters of the newer round.
          if (round != _loadRound) return;
          if (engine::GameObject* copy = PlaceCopy(path, info)) {
            // The key is the copy's own name, not its path. For a new name the lookup creates an
            // empty entry, which DestroyObject accepts; for a known name the older copy is
            // destroyed before it is replaced.
            DestroyObject(enemyPrefabDicts[copy->name()]);
            enemyPrefabDicts[copy->name()] = copy;
          }
          // Counted outside the `if`, so a failed template still moves the loading on. With three
          // names, the third answer starts the shared wave, whichever name it belongs to. The step
          // is reached only from an answer, so the list needs at least one name.
          if (++_enemyTemplatesAnswered == static_cast<int>(EnemyData::EnemyResourcePath.size())) {
            LoadSharedTemplates(round);
          }
        });
  }
}

void EnemyManager::LoadSharedTemplates(int round) {
  const std::vector<TemplateRequest>& requests = SharedTemplate::All();
  for (const TemplateRequest& request : requests) {
    std::string path = request.path;
    HandOn handOn = request.handOn;
    Game::ABSystem::AssetBundleManager::Instance()->Load(
        path, [this, round, path, handOn](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
          if (round != _loadRound) return;
          // The hand-off comes before the count: when the last answer calls SharedTemplatesLoaded,
          // its own template is already in its pool or with its owner.
          if (engine::GameObject* copy = PlaceCopy(path, info)) handOn(*this, copy);
          if (++_sharedTemplatesAnswered == static_cast<int>(SharedTemplate::All().size())) SharedTemplatesLoaded();
        });
  }
}

void EnemyManager::SharedTemplatesLoaded() {
  // Placement runs before the notification, so whoever reacts to "LOAD_ENEMY_FINISH" does so after
  // the opening enemies have been dealt with.
  CreateBuiltInEnemy();
  ApplicationFacade::Instance().SendNotification("LOAD_ENEMY_FINISH");
}

void EnemyManager::LoadBossBullet() {
  // Joins the current round instead of raising it: raising it would make the battle's other
  // pending answers look stale. No answers are counted here, because nothing waits for these
  // templates.
  const int round = _loadRound;
  for (const TemplateRequest& request : SharedTemplate::Boss()) {
    std::string path = request.path;
    HandOn handOn = request.handOn;
    Game::ABSystem::AssetBundleManager::Instance()->Load(
        path, [this, round, path, handOn](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
          if (round != _loadRound) return;
          if (engine::GameObject* copy = PlaceCopy(path, info)) handOn(*this, copy);
        });
  }
}

engine::GameObject* EnemyManager::PlaceCopy(const std::string& path,
                                            const std::shared_ptr<Game::ABSystem::AssetBundleInfo>& info) {
  // A missing bundle and a failed instantiation both end as a null copy, so one check covers them,
  // and callers need only test the result.
  engine::GameObject* copy = info ? info->Instantiate(false) : nullptr;
  if (!copy) {
    engine::Debug::LogError("Cant load enemy template : " + path);
    return nullptr;
  }
  copy->transform()->SetParent(LayerTransform(), false);
  return copy;
}

engine::Transform* EnemyManager::LayerTransform() { return UIViewManager::Instance().GetLayerTran(kSceneLayer); }

// ---- sounds

void EnemyManager::ShootAudio() { AudioManager::Instance().PlaySound("enemy_Shoot"); }

void EnemyManager::BulletAudio() {
  // The clip is chosen now and captured by value, so the delayed call needs nothing from the
  // manager.
  std::string clip = GetRandomBulletAudio();
  Timer::Register(kBulletAudioDelay, [clip] { AudioManager::Instance().PlaySound(clip); });
}

const std::string& EnemyManager::GetRandomBulletAudio() const {
  // The size, 5, is passed as the upper bound and must be exclusive, giving indexes 0 to 4. The
  // returned reference is to a static string and does not expire.
  return bulletAudios[engine::Random::Range(0, static_cast<int>(bulletAudios.size()))];
}

// ---- teardown

void EnemyManager::DestroyAll() {
  ++_loadRound;  // a loading still under way delivers into nothing
  curKillCount = 0;
  headKillCount = 0;
  isPlayerShoot = false;
  // True means the grenade token is free. A battle can end while an enemy has it, and CreateEnemy
  // does not itself set it back.
  enemyData.IsThrowBombing = true;
  HideBombWarnning();
  // Pending spawns are cancelled while the map still knows them; once it is cleared, nothing here
  // could stop one from firing into the emptied battle.
  for (auto& [index, timer] : createTimerDic) timer->Cancel();
  createTimerDic.clear();
  // The cover points belong to the scene, not to this manager, so they are marked free rather than
  // destroyed.
  for (auto& [id, point] : pointDic) {
    if (point != nullptr) point->hasEnemy = false;
  }
  pointDic.clear();
  for (auto& [name, copy] : enemyPrefabDicts) DestroyObject(copy);
  enemyPrefabDicts.clear();
  for (auto& [name, pool] : enemyPool) {
    // Walks the pool and not EnemyEnities, which holds only the living. Each enemy gets
    // OnDestroyAll before its pool is destroyed, while its object is still there.
    for (const engine::Ref<EnemyEnity>& enemy : pool.Items()) {
      if (enemy) enemy->OnDestroyAll();
    }
    pool.DestroyAll(false);
  }
  enemyPool.clear();
  for (ListPool<engine::ParticleSystem>* pool : {&hitObsList, &hitBloodList, &hitHeadBloodList, &cureEffList})
    pool->DestroyAll(true);
  npcBulletList.DestroyAll(true);
  npcBombList.DestroyAll(true);
  MissileBulletList.DestroyAll(true);
  DestroyObject(NpcBombWarnningPrefab);
  EnemyEnities.clear();
  BossReset();
}

void EnemyManager::BossReset() {
  // PlayWarningAudio counts up from this zero; without the reset, the next boss's warning would be
  // cut short.
  playWarningCount = 0;
  AudioManager::Instance().StopSpeciSound("bgm_battle_boss");
  AudioManager::Instance().StopSpeciSound("enemy_boss_helicopter");
  for (const engine::Ref<engine::GameObject>& piece : bossWreckageList) {
    if (piece) engine::Object::Destroy(piece.get());
  }
  // These timers would otherwise fire later and erase from recyclyTimer, which by then may belong
  // to another battle.
  for (auto& [id, timer] : recyclyTimer) PluginExtensions::CancelGracefully(timer);
  recyclyTimer.clear();
  bossWreckageList.clear();
  npcBossBulletList.DestroyAll(true);
  bossEnitys.clear();
}
