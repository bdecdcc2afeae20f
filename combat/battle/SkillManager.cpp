/*
 * Keeps the two start skills and the single free use that either of them consumes. A Do call sets
 * its flag, spends the free use and sends the "on" notification; the matching Cancel call clears
 * the flag and sends "off". Invincibility also ends through its timer, which runs the same
 * CancelInviable that ResetSkillState uses.
 */
#include "combat/battle/SkillManager.h"

#include "combat/player/PlayerEnity.h"
#include "combat/player/PlayerManager.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/StoredInt.h"
#include "core/data/StoredState.h"
#include "core/framework/PluginExtensions.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Random.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/LevelOpenFuncManager.h"

namespace {

void Announce(const char* name, bool on) { ApplicationFacade::Instance().SendNotification(name, engine::Value(on)); }

}  // namespace

void SkillManager::Init() {
  IsFree = StoredInt::Read(kIsFreeKey, 1, StoredInt::IsFlag);
  IsUnlimtBullet = false;
  IsInviable = false;
  _loaded = true;
}

void SkillManager::SaveDB() {
  if (!StoredState::CanSave(_loaded, "SkillManager")) return;
  GamePrefsHelper::Instance().SetSkillIsFree(IsFree);
}

bool SkillManager::IsBattleStartSkillSelect() {
  // From 3 wins on, a draw below 30 refuses the offer before the other conditions are looked at;
  // with fewer wins no draw is made.
  if (LevelManager::Instance().winTimes >= kStreakForDraw && engine::Random::Range(0, 100) < kNoOfferPercent) {
    return false;
  }
  if (!LevelOpenFuncManager::Instance().IsOpenBattleSkill()) return false;
  return !PlayerManager::Instance().playerData.GetIsTryUse();
}

void SkillManager::DoUnlimtBullet() {
  IsUnlimtBullet = true;
  SpendFreeUse();
  Announce("BATTLE_VIEW_UNLIMITEDBULLET", true);
  PlayerManager::Instance().PlayerBulletParticle();
}

void SkillManager::DoInviable() {
  IsInviable = true;
  // Without this, a second use 10 s into the first would be ended by the old timer after only 5 s.
  if (InviableTimer) InviableTimer->Cancel();
  InviableTimer = Timer::Register(InviableTime, [this] { CancelInviable(); });
  SpendFreeUse();
  Announce("BATTLE_VIEW_INVICIABLESKILL", true);
  PlayerManager::Instance().SetPlayerInvincible(true);
}

void SkillManager::CancelUnlimtBullet() {
  IsUnlimtBullet = false;
  Announce("BATTLE_VIEW_UNLIMITEDBULLET", false);
}

void SkillManager::CancelInviable() {
  IsInviable = false;
  Announce("BATTLE_VIEW_INVICIABLESKILL", false);
  PlayerManager::Instance().SetPlayerInvincible(false);
}

// Both cancels run unconditionally, so the "off" notifications go out even when neither skill was
// on.
void SkillManager::ResetSkillState() {
  CancelInviable();
  CancelUnlimtBullet();
  PluginExtensions::CancelAndRelease(InviableTimer);
}

void SkillManager::SpendFreeUse() {
  // Changes memory only; the spent use reaches the store at the next SaveDB.
  if (IsFree == 1) IsFree = 0;
}
