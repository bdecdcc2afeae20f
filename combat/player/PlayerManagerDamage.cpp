// Damage taken, death, revive and invincibility, where enemies aim, and the
// cover tips that warn of a cover point under repeated fire or an explosive.
#include "combat/battle/SkillManager.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/CameraManager.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/hurt/HurtTipManager.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AudioManager.h"
#include "core/framework/PluginExtensions.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "services/VibrateUtil.h"

namespace {

constexpr float kDeadDelay = 0.4f;         // seconds of game time from the lethal hit to "GAME_FAIL"
// Inclusive: with 1000 full hit points the loop starts at 300.
constexpr float kLowHpRate = 0.3f;         // of full hit points: the warning loop starts
constexpr float kOptTipsHpRate = 0.7f;     // of full hit points: the operation counters start counting
constexpr std::int64_t kHurtVibration = 45;  // milliseconds

// The HUD's cover tip toward the threatened point: [0] 1 asks for the right-hand tip, [1] an explosive.
void SendCoverTip(const PlayerHidePoint& target, bool force) {
  ApplicationFacade::Instance().SendNotification(
      "BATTLE_VIEW_CHANGEHIDETIP",
      std::vector<engine::Value>{-static_cast<int>(target.LeftOrRightId), force});
}

}  // namespace

// ---- damage

bool PlayerManager::Hurt(int atk, const std::string& enemyId, bool isBokenScreen, bool isNoDefence) {
  // Returns true only when the hit took hit points, so a caller can tell a landed hit from a
  // blocked one. Both the revive invincibility and the skill one block everything.
  if (isInvincible || SkillManager::Instance().IsInviable) return false;
  // A hit counts when the player is out shooting, or when the attack ignores cover and the player
  // isn't moving between cover points.
  bool counts = IsShoot() || (isNoDefence && IsCanCrump());
  if (!counts || playerData._isDeath || !GameGlobalData::IsBattleRunning() || !playerEnity) return false;
  AudioManager::Instance().PlaySound("battle_hit");
  // May go below zero: 20 hit points less 50 gives -30. The death test uses <= 0 and
  // ShowPlayerSlider clamps to 0.
  playerData.curHp -= atk;
  RecudeHpAction(isBokenScreen);
  HurtTipManager::Instance().ShowHurtTip(enemyId);
  VibrateUtil::Medium(kHurtVibration);
  // Attacks that reach cover shake the view with their own explosions.
  if (!isNoDefence) CameraManager::Instance().HurtRecoil();
  return true;
}

void PlayerManager::RecudeHpAction(bool isSniper) {
  if (playerData.curHp <= 0) {
    // Set before the low-health test below, so a lethal hit doesn't start the warning loop.
    playerData._isDeath = true;
    PluginExtensions::CancelGracefully(deadDelayTimer);
    deadDelayTimer = Timer::Register(kDeadDelay, [] { ApplicationFacade::Instance().SendNotification("GAME_FAIL"); });
  }
  ShowPlayerSlider(isNoTime);
  playerData.SendPlayerHp();
  EnemyManager::Instance().ShutDownKill();
  if (playerData.HpRate() <= kLowHpRate && !playerData._isDeath)
    AudioManager::Instance().PlaySpeciSound("battle_frequentDeath", true);
  if (isSniper) ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_BROKENSCREEN");
}

void PlayerManager::ShowPlayerSlider(bool noTime) const {
  ShowHpManager::Instance().ShowPlayerSlider(playerEnity ? playerEnity->tran_sliderPos.get() : nullptr,
                                             std::max(playerData.curHp, 0), playerData.DefaultHp, noTime);
}

// ---- revive and invincibility

void PlayerManager::ResetData() {
  // A fresh life: a lethal hit's "GAME_FAIL" still pending must not end it.
  PluginExtensions::CancelGracefully(deadDelayTimer);
  playerData.ResetFullHp();
  if (playerEnity) playerEnity->SetInvincibleMat(false);
  playerData.ResetFullBullect();
  // Attack counts from the life before are dropped, so the first shots after a revive don't
  // trigger a cover tip early.
  moveTipsDics.clear();
  grenadeHidePoint = nullptr;
  if (isNoTime) ShowPlayerSlider(true);
}

void PlayerManager::SetHpNoTime() {
  isNoTime = true;
  ShowPlayerSlider(true);
}

// The order matters: ResetData switches the invincible material off, so Invincible has to come
// after it to leave the material on.
void PlayerManager::Revive() {
  ResetData();
  UpHandHide();
  Invincible();
}

void PlayerManager::Invincible() {
  // A repeated call restarts the full time. With 3 seconds and a second call at 2, the protection
  // ends at 5; the old timer would have ended it at 3.
  PluginExtensions::CancelGracefully(invincibleTimer);
  isInvincible = true;
  SetPlayerInvincible(true);
  invincibleTimer = Timer::Register(invincibleTime, [this] {
    isInvincible = false;
    SetPlayerInvincible(false);
  });
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_INVICIBLE", engine::Value(invincibleTime));
}

void PlayerManager::SetPlayerInvincible(bool on) {
  if (playerEnity) playerEnity->SetInvincibleMat(on);
}

void PlayerManager::PlayerBulletParticle() {
  if (playerEnity) playerEnity->PlayBulletParticle();
}

// ---- death

void PlayerManager::Death() {
  AudioManager::Instance().StopAllSound();
  if (playerEnity && playerEnity->SecondGunBoneTran) playerEnity->SecondGunBoneTran->gameObject()->SetActive(false);
  UIViewManager::Instance().HideView<BattleView>();
  CameraManager::Instance().DeathCamera();
  if (!playerEnity) return;
  if (playerEnity->AIAgent && playerEnity->AIAgent->enabled()) playerEnity->AIAgent->SetIsStopped(true);
  playerEnity->ResetShootRot();
  playerEnity->ChangeSkillState(PlayerState::Dead, PlayerState::None);
}

// ---- what enemies ask

engine::Transform* PlayerManager::GetPlayerHitPos() const {
  if (!playerEnity) return nullptr;
  return IsShoot() ? playerEnity->HitTran.get() : playerEnity->HideHitTran.get();
}

// States not listed answer false, so a newly added player state has to be entered here if it
// should count.
bool PlayerManager::IsUpSlider() const {
  if (!GameGlobalData::IsBattleRunning() || !playerEnity) return false;
  switch (playerEnity->CurPlayerState) {
    case PlayerState::Run:
    case PlayerState::Shoot:
    case PlayerState::HideFade:
    case PlayerState::Standby:
    case PlayerState::StandbyIdle:
    case PlayerState::ChangePosMove:
      return true;
    default:
      return false;
  }
}

bool PlayerManager::IsShowOptTipsByHp() const { return playerData.HpRate() <= kOptTipsHpRate && !playerData._isDeath; }

bool PlayerManager::IsCanCrump() const {
  return playerEnity && playerEnity->CurPlayerState != PlayerState::ChangePosMove;
}

// ---- cover tips

void PlayerManager::MoveTipsHandle(PlayerHidePoint* target, EnemyEnity* enemy) {
  if (!target || !enemy) return;
  std::vector<const EnemyEnity*>& attacks = moveTipsDics[target->GetInstanceID()];
  attacks.push_back(enemy);
  // While a grenade threatens this point the list keeps growing without a tip, so the explosive
  // warning isn't replaced. Once that ends, the next attack sends the tip at once if the count is
  // already reached.
  if (static_cast<int>(attacks.size()) < contionTimes || grenadeHidePoint == target) return;
  attacks.clear();
  SendCoverTip(*target, false);
}

void PlayerManager::CanelTipHandle(PlayerHidePoint* target, EnemyEnity* enemy) {
  if (!target || !enemy) return;
  auto found = moveTipsDics.find(target->GetInstanceID());
  if (found == moveTipsDics.end()) return;
  std::vector<const EnemyEnity*>& attacks = found->second;
  // Takes back a single attack, not all of this enemy's entries. The pointer is only compared,
  // never followed.
  if (auto one = std::find(attacks.begin(), attacks.end(), enemy); one != attacks.end()) attacks.erase(one);
}

void PlayerManager::GrenadeEnemyAttack(PlayerHidePoint* target) {
  if (!target) return;
  // Remembered so MoveTipsHandle holds back ordinary tips for this point until
  // CanelGrenadeEnemyAttack. BossMissleAttack sends the same tip but remembers nothing.
  grenadeHidePoint = target;
  SendCoverTip(*target, true);
}

void PlayerManager::BossMissleAttack(PlayerHidePoint* target) {
  if (target) SendCoverTip(*target, true);
}

void PlayerManager::CanelGrenadeEnemyAttack() { grenadeHidePoint = nullptr; }
