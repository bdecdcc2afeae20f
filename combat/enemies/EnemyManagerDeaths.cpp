// The enemy manager's bookkeeping: deaths, the kill combo, the continue rule,
// the win, the boss's warning and entrance, and the queries the enemies, the
// HUD and the markers ask.

#include <algorithm>
#include <limits>

#include "combat/battle/GuidanceManager.h"
#include "combat/battle/TimerBattleManager.h"
#include "combat/battle/TimerConfig.h"
#include "combat/enemies/EnemyCure.h"
#include "combat/enemies/EnemyGuidanceEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/SceneController.h"
#include "combat_screens/guidance/GuidanceView.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "core/data/LevelConfigManager.h"
#include "core/framework/PluginExtensions.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "meta/missions/DailyMissionManager.h"
#include "services/AnalyzeBaseData.h"

namespace {

Mvc::Interfaces::IFacade& Facade() { return ApplicationFacade::Instance(); }

}  // namespace

// ---- deaths

void EnemyManager::EnmeyDeath(EnemyEnity* enemy) {
  // Release doubles as the guard against counting twice: it succeeds only while the enemy holds a
  // cover point, so a second report of the same death stops here. An enemy that never held a point
  // is not counted either.
  if (!enemy || !Release(enemy)) return;
  // Comes after Release, so the dead enemy's cover point is already free when its successor is
  // scheduled.
  CreateStartPosEnemy();
  ++curKillCount;
  DailyMissionManager::Instance().SetMissionCount(MissionType::Kill);
  SendEnemyCount(curKillCount);
  AnalyzeBaseData::Instance().AddCurKillEnemys();
  // With 12 planned enemies, the kill that brings the count to 12 ends the planned part. The test
  // is >= because planned entries that cannot be made are also added to curKillCount.
  if (curKillCount >= GetWaveCount()) LastPlannedKill();
}

void EnemyManager::LastPlannedKill() {
  // Both conditions are needed: a boss level whose configured hit points are 0 is won at once,
  // like an ordinary level.
  if (LevelConfigManager::Instance().IsBossLevel() && LevelEnemyConfigManager::Instance().bossHp != 0) {
    BossWarning();
  } else {
    PassGame();
  }
}

// The boss is not counted in curKillCount, so the HUD is sent the same remaining number again. As
// in EnmeyDeath, Release lets one death through only once, which keeps the win from being started
// twice.
void EnemyManager::BossDeath(EnemyEnity* enemy) {
  if (!enemy || !Release(enemy)) return;
  CreateStartPosEnemy();
  DailyMissionManager::Instance().SetMissionCount(MissionType::Kill);
  SendEnemyCount(curKillCount);
  AnalyzeBaseData::Instance().AddCurKillEnemys();
  PassGame();
}

void EnemyManager::EnemyGuidanceDeath(EnemyGuidanceEnity* enemy) {
  if (!enemy) return;
  if (!enemyEnitiesGuidance.empty()) {
    // The dead enemy leaves the list before the turn to fire is passed on, so the turn cannot go
    // to it.
    std::erase(enemyEnitiesGuidance, engine::Ref<EnemyGuidanceEnity>(enemy));
    SetGuidanceEnemyState();
  }
  ++GuidanceKillCount;
  GuidanceManager& guidance = GuidanceManager::Instance();
  const int firstStage = LevelEnemyConfigManager::Instance().newGuideFirst;
  if (guidance.GetCurGuidance() == Guidance::One) {
    // The kill count serves as the id of the next tutorial cover point. With newGuideFirst at 2,
    // the first death sends an enemy to point 1, and the second sends none from here but moves the
    // tutorial to step Two.
    if (GuidanceKillCount < firstStage) GuidanceCreateStartPosEnemy(GuidanceKillCount);
    Release(enemy);
    if (GuidanceKillCount >= firstStage) {
      guidance.CloseTips();
      guidance.SetGuidance(Guidance::Two);
      guidance.TriggerGuidanceBattle();
      guidance.TriggerGuidanceBattleUI();
    }
  }
  // The step is asked for again and not remembered from above, so the death that has just ended
  // step One also brings the first enemy to point 2.
  if (guidance.GetCurGuidance() == Guidance::Two) GuidanceCreateStartPosEnemy(2);
  SendEnemyCount(GuidanceKillCount);
  AnalyzeBaseData::Instance().AddCurKillEnemys();
  if (GuidanceKillCount < GetWaveCount()) return;
  UIViewManager::Instance().HideView<GuidanceView>();
  GameGlobalData::GameState = "GAME_SUCCESS";
  GamePass();
  // Step Three is set only after the win sound, and before the notification, so its receivers
  // already see the new step. GameState, by contrast, has changed at once.
  WinAfterSound([] {
    GuidanceManager::Instance().SetGuidance(Guidance::Three);
    Facade().SendNotification("GAME_SUCCESS");
  });
}

// The count is a parameter because tutorial kills and ordinary kills are kept in separate
// counters. For 5 killed out of 12, the HUD gets 7 remaining and 12 in total.
void EnemyManager::SendEnemyCount(int killed) {
  const int waves = GetWaveCount();
  Facade().SendNotification("BATTLE_VIEW_ENEMYCOUNT", {waves - killed, waves, engine::Value()});
}

// ---- combo and counters

void EnemyManager::DeathComboSound(bool isHead) {
  const float now = engine::Time::time;
  // The window narrows as the combo grows: 8 s at a combo of 0 or 1, 4 s at 2, 2 s at 4, and never
  // under 0.5 s, which is reached at 16. Starting from no combo, kills at 10, 15 and 18 s give
  // combos of 1, 2 and 3, since the gaps of 5 and 3 s fit their windows of 8 and 4 s.
  float window = continuityKill <= 0 ? initKillDelayTime : initKillDelayTime / static_cast<float>(continuityKill);
  killDelayTime = std::clamp(window, minKillDelayTime, initKillDelayTime);
  if (now - continuityKillTime > killDelayTime) {
    continuityKill = 1;
    continuityKillTime = now;
  } else {
    continuityKillTime = now;
    // After ShutDownKill the combo is 0 but the time of the last kill remains, so a quick next
    // kill comes through here too and makes 1, which plays no combo sound.
    ++continuityKill;
    if (continuityKill >= 2) {
      // Clip names stop at 8; from the ninth kill on, the eighth clip is repeated.
      AudioManager::Instance().PlaySound("enemy_killcombo" + std::to_string(std::min(continuityKill, 8)));
    }
  }
  // Only a kill outside a combo gets the head-shot sound, so one kill never plays both.
  if (continuityKill <= 1 && isHead) AudioManager::Instance().PlaySound("enemy_headshut");
  // The window sent is the one this kill was measured against, worked out before the combo was
  // raised.
  Facade().SendNotification("BATTLE_VIEW_COMBO", {continuityKill, killDelayTime});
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
  // The kill threshold applies only when isFirstContinue is set and the first stage is finished;
  // in the other cases the offer is allowed whatever the score. Under the threshold, 3 kills of 10
  // give 30 percent and no offer, while 5 give 50 and allow it.
  if (!guidance.isFirstContinue || !guidance.isFinishFirstStage()) return true;
  return GetKillEnemysRate() >= kContinueKillPercent;
}

// ---- the win

void EnemyManager::PassGame() {
  // The state changes immediately, while the "GAME_SUCCESS" notification waits for the 1 s delay
  // and the end of the sound.
  GameGlobalData::GameState = "GAME_SUCCESS";
  GamePass();
  WinAfterSound([] { Facade().SendNotification("GAME_SUCCESS"); });
}

void EnemyManager::WinAfterSound(std::function<void()> then) {
  // The callback is moved into the timer's lambda and runs long after the caller has returned, so
  // it must not capture references to locals.
  Timer::Register(kWinSoundDelay,
                  [then = std::move(then)] { AudioManager::Instance().SoundFinishCallBack("battle_win", then); });
}

// ---- the boss

void EnemyManager::BossWarning() {
  // Counted from the call, the banner, the boss and the helicopter sound come at 0.5 s, and the
  // banner goes at 3.5 s. The second timer is registered inside the first, so its 3 s run from the
  // moment the banner appears.
  TimerBattleManager::Instance().AddTimer(TimerConfig::Battle_bossWarning_1, kBossWarningDelay, [this] {
    Facade().SendNotification("BATTLE_VIEW_BOSSWARNING", true);
    TimerBattleManager::Instance().AddTimer(TimerConfig::Battle_bossWarning_2, kBossWarningSeconds,
                                            [] { Facade().SendNotification("BATTLE_VIEW_BOSSWARNING", false); });
    CreateBoss();
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySpeciSound("enemy_boss_helicopter", true);
    audio.SoundFinishCallBack("battle_boss_warning", [this] { PlayWarningAudio(); });
  });
}

void EnemyManager::PlayWarningAudio() {
  ++playWarningCount;
  AudioManager& audio = AudioManager::Instance();
  // Runs at the end of each playing. BossWarning starts the first; the counts 1 and 2 start the
  // second and third, and at 3 the looped boss music takes over.
  if (playWarningCount < kBossWarningPlays) {
    audio.SoundFinishCallBack("battle_boss_warning", [this] { PlayWarningAudio(); });
    return;
  }
  audio.PlaySpeciSound("bgm_battle_boss", true);
  audio.SetPlaySpeciVolume("bgm_battle_boss", kBossMusicVolume);
}

void EnemyManager::CreateBoss() {
  const int id = LevelConfigManager::Instance().GetLvConfig().IsBoss;
  // IsBoss is used as the boss's EnemyID in the enemy table, with 0 for none.
  if (id == 0) return;
  CameraManager::Instance().SetBossOffset();
  const EnemyConfigStruct row = GetEnemyConfig(id);
  SceneController& scene = SceneController::Instance();
  const auto type = static_cast<EnemyType>(row.EnemyPosType);
  EnemyEnity* boss = GetBossEnity(row.SkinValue, id, row.EnemyType, LevelEnemyConfigManager::Instance().bossHp);
  const EnemyStartPoint* start = scene.GetRandomStartPoint(type);
  EnemyHidePoint* point = scene.GetEnemyHidePoint(type);
  // A boss that cannot enter can never die, and its death is what wins the level, so the win is
  // given here instead. The boss may have been made before another part turned out to be missing,
  // so it is switched off.
  if (!boss || !start || !point) {
    engine::Debug::LogError("The boss " + std::to_string(id) + " (template \"" + row.SkinValue +
                            "\") cannot enter: " + (!boss ? "no template" : !start ? "no start point" : "no free point") +
                            "; the level is won without it");
    if (boss) boss->gameObject()->SetActive(false);
    PassGame();
    return;
  }
  boss->transform()->SetPosition(start->transform()->position());
  bossEnitys.emplace_back(boss);
  // Records the reservation that BossDeath later releases. Without it Release would fail there,
  // and killing the boss would not win the level.
  Hold(boss, point);
  boss->walkHidePoint = point;
  // Comes last, so the entrance starts with the position, the reservation and the walk target
  // already set.
  boss->ChangeFsmState(EnemyState::ShowUp);
}

void EnemyManager::BossHpShow() {
  Facade().SendNotification("BATTLE_VIEW_BOSSSHOWHP");
  PlayerManager::Instance().SetHpNoTime();
}

void EnemyManager::HpShowFinishCanShoot() {
  for (const engine::Ref<EnemyEnity>& boss : bossEnitys) {
    if (boss) boss->EnemyCanShoot();
  }
}

void EnemyManager::AddBossWreckage(engine::GameObject* piece) {
  if (!piece) return;
  engine::Ref<engine::GameObject> ref = piece;
  // The list keeps each piece once, and keeps it after it is hidden, so that BossReset can still
  // destroy it.
  if (std::find(bossWreckageList.begin(), bossWreckageList.end(), ref) == bossWreckageList.end())
    bossWreckageList.push_back(ref);
  const int id = piece->GetInstanceID();
  // A piece reported again within the 2 s keeps its first timer. The callback erases the entry, so
  // a later report can schedule the piece anew.
  if (recyclyTimer.contains(id)) return;
  recyclyTimer[id] = Timer::Register(kWreckageSeconds, [this, ref, id] {
    if (ref) ref->SetActive(false);
    recyclyTimer.erase(id);
  });
}

// ---- queries

engine::Transform* EnemyManager::GetEnemyTran(const std::string& id) const {
  for (const engine::Ref<EnemyEnity>& enemy : EnemyEnities) {
    if (enemy && !enemy->IsDeath() && enemy->GetInstanceId() == id) return enemy->transform();
  }
  for (const engine::Ref<EnemyEnity>& boss : bossEnitys) {
    if (boss && !boss->IsDeath() && boss->GetInstanceId() == id) return boss->transform();
  }
  return nullptr;
}

namespace {

// The nearest of the enemies `keep` accepts, the earlier in the list among equal distances.
template <class Keep>
EnemyEnity* Nearest(const std::vector<engine::Ref<EnemyEnity>>& enemies, const EnemyEnity* from, float maxDistance,
                    Keep keep) {
  EnemyEnity* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  // `from` is used unchecked; both callers return early when it is null.
  const engine::Vector3 origin = from->transform()->position();
  for (const engine::Ref<EnemyEnity>& ref : enemies) {
    EnemyEnity* other = ref.get();
    if (!other || other == from || other->IsDeath() || !keep(*other)) continue;
    const float distance = engine::Vector3::Distance(origin, other->transform()->position());
    // The limit is inclusive and the comparison strict: with a limit of 10 and distances of 10, 7
    // and 7, the second enemy is chosen. An infinite limit leaves the range open.
    if (distance <= maxDistance && distance < bestDistance) {
      best = other;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

EnemyEnity* EnemyManager::CalEnemyDistance(const EnemyEnity* enemy, float perceptionDis) const {
  if (!enemy) return nullptr;
  return Nearest(EnemyEnities, enemy, perceptionDis, [](const EnemyEnity&) { return true; });
}

EnemyEnity* EnemyManager::CalEnemyCure(const EnemyEnity* enemy) const {
  if (!enemy) return nullptr;
  return Nearest(EnemyEnities, enemy, std::numeric_limits<float>::infinity(), [](const EnemyEnity& other) {
    // Wounded means strictly below full: 60 of 100 qualifies, 100 of 100 does not. Skipping allies
    // already marked for curing keeps two medics from choosing the same one.
    return !dynamic_cast<const EnemyCure*>(&other) && other.enemyType != EnemyType::Upper && !other.IsForCuring() &&
           other.enemyData.CurHp < other.enemyData.CurAllHp;
  });
}

void EnemyManager::NoticeCureEnemy() {
  // By index: a medic's reaction reads the list but never changes it.
  for (std::size_t i = 0; i < EnemyEnities.size(); ++i) {
    // dynamic_cast gives null for an empty entry as well as for an enemy that is no medic, so one
    // test skips both.
    auto* medic = dynamic_cast<EnemyCure*>(EnemyEnities[i].get());
    if (medic && !medic->IsDeath()) medic->TryTrrigerCure();
  }
}
