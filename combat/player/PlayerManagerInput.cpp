// The crosshair's cast, the pad and the buttons, firing, the shot's effect on
// what it hit, and the reload.
#include "combat/enemies/EnemyBody.h"
#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/MissileBullet.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/BulletHoleManager.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/ScenceObsHp.h"
#include "combat/scene/SceneController.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AudioManager.h"
#include "core/data/GunBaseConfigData.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/PluginExtensions.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "meta/debug/GMManager.h"
#include "services/VibrateUtil.h"

namespace {

constexpr float kAimDistance = 5000;  // metres the crosshair's cast reaches
constexpr float kToastSeconds = 1;

CameraManager& Camera() { return CameraManager::Instance(); }

// Exposed states duck through StandbyIdle; the others go straight to `state`.
void DuckInto(PlayerEnity& body, PlayerState animatorState, PlayerState state) {
  // The second argument of ChangeSkillState is the queued state. StandbyIdle hands over to it
  // after 0.1 s of counted time, and None queues nothing.
  if (IsExposed(animatorState)) {
    body.ChangeSkillState(PlayerState::StandbyIdle, state);
  } else {
    body.ChangeSkillState(state, PlayerState::None);
  }
}

}  // namespace

PlayerState PlayerManager::AnimatorState() const {
  return playerEnity ? playerEnity->AnimatorPlayerState() : PlayerState::None;
}

bool PlayerManager::IsReloading() const { return playerEnity && playerEnity->isReloading; }

// The methods below that start with this test lean on it before they dereference playerEnity, so
// it has to stay ahead of that use.
bool PlayerManager::IsInputIgnored() const { return playerData._isDeath || !playerEnity; }

// ---- aiming

void PlayerManager::RayHit() {
  RayHitInfoEnity.IsColider = false;
  RayHitInfoEnity.IsShooterColider = false;
  engine::Camera* camera = Camera().MainCamera.get();
  if (!camera) return;
  // Default is in the mask so that ordinary surfaces block the cast: one in front of an enemy is
  // what gets hit, and it can take a bullet hole, though IsColider stays false.
  static const int kMask = engine::LayerMask::GetMask({"Enemy", "Default", "Obs", "Defence"});
  static const int kEnemy = engine::LayerMask::NameToLayer("Enemy");
  static const int kDefence = engine::LayerMask::NameToLayer("Defence");
  static const int kObs = engine::LayerMask::NameToLayer("Obs");
  float radius = GetMainGunIsSniper() ? SniperCastRayRadius : CastRayRadius;
  engine::RaycastHit hit;
  bool hasHit = engine::Physics::SphereCast(camera->ScreenPointToRay(CursorScreenpoint), radius, hit, kAimDistance, kMask);
  // Stored before the miss test, since Shoot reads RayInfo and must not strike the target of an
  // earlier cast.
  RayHitInfoEnity.RayInfo = hit;
  if (!hasHit || !hit.gameObject()) return;
  int layer = hit.gameObject()->layer();
  // A breakable obstacle is a target too: shooting it away bares whoever hides behind it.
  RayHitInfoEnity.IsColider = layer == kEnemy || layer == kDefence ||
                              (layer == kObs && SceneController::Instance().GetScenceObs(*hit.gameObject()));
}

bool PlayerManager::GetMainGunIsSniper() const {
  const GunConfigStruct* gun = playerData.FindGun(playerData._curWeaponId);
  return gun && gun->IsSniper();
}

bool PlayerManager::IsShoot() const {
  return GameGlobalData::IsBattleRunning() && playerEnity && IsExposed(playerEnity->CurPlayerState);
}

// ---- the pad

void PlayerManager::PlayerPointDown() {
  if (IsInputIgnored()) return;
  if (GetMainGunIsSniper()) {
    OpenSniperCamera();
  } else {
    OpenShootCamera();
  }
  Camera().PointDown();
}

// A sniper pressed off target stays in cover. Each drag retries the pop-out, which happens once
// the crosshair is on a target; other guns are turned away inside OpenSniperCamera.
void PlayerManager::PlayerDrag() {
  Camera().DragScreen();
  OpenSniperCamera();
}

// Any gun but a sniper ducks on release. A sniper stays out only when the crosshair is on a target
// and UpShoot returns true; without a target UpShoot is not even called.
void PlayerManager::PlayerPointUp() {
  if (!GetMainGunIsSniper()) UpHandHide();
  Camera().PointUp();
  if (!RayHitInfoEnity.IsColider || !Camera().UpShoot()) UpHandHide();
}

void PlayerManager::OpenShootCamera() {
  // A state of HideIdle also proves that playerEnity exists, because AnimatorState gives None
  // without one.
  if (!GameGlobalData::IsBattleRunning() || AnimatorState() != PlayerState::HideIdle || IsReloading()) return;
  Camera().ShootCamera();
  // Standby is only the pop-out and needs a queued state to move on to, here StandbyIdle, from
  // which shots are accepted.
  playerEnity->ChangeSkillState(PlayerState::Standby, PlayerState::StandbyIdle);
}

void PlayerManager::OpenSniperCamera() {
  if (!GameGlobalData::IsBattleRunning() || Camera().IsShootCamera || !GetMainGunIsSniper()) return;
  if (RayHitInfoEnity.IsColider || RayHitInfoEnity.IsShooterColider) OpenShootCamera();
}

void PlayerManager::UpHandHide() {
  if (IsInputIgnored()) return;
  if (playerData.curBullet <= 0) {
    ReloadClick();
    return;
  }
  PlayerState state = AnimatorState();
  // These states change to their next state when they finish; forcing HideIdle in would cut the
  // move to cover short.
  if (state == PlayerState::Run || state == PlayerState::HideFade || state == PlayerState::ChangePosMove) return;
  Camera().HideCamera();
  // Unlike DuckInto, a pop-out still in Standby drops straight to HideIdle without passing through
  // StandbyIdle.
  if (state == PlayerState::StandbyIdle || state == PlayerState::Shoot) {
    playerEnity->ChangeSkillState(PlayerState::StandbyIdle, PlayerState::HideIdle);
  } else {
    playerEnity->ChangeSkillState(PlayerState::HideIdle, PlayerState::None);
  }
}

// ---- firing

namespace {

EnemyBody* BodyOf(const engine::RaycastHit& hit) {
  engine::Transform* t = hit.transform();
  return t ? t->GetComponent<EnemyBody>() : nullptr;
}

}  // namespace

bool PlayerManager::IsCanShont() const {
  const EnemyBody* body = BodyOf(RayHitInfoEnity.RayInfo);
  // A corpse takes a few more shots, then the rifle stops wasting bullets on it.
  return !body || body->IsMissileBullet || !body->ParentEnity || !body->ParentEnity->IsMaxDeathShootTimes();
}

void PlayerManager::Fire() {
  if (IsInputIgnored() || AnimatorState() != PlayerState::StandbyIdle || IsReloading()) return;
  if (!GetMainGunIsSniper()) OpenFire();
}

void PlayerManager::StopFire() {
  if (playerEnity && playerEnity->CurPlayerState == PlayerState::Shoot)
    playerEnity->ChangeSkillState(PlayerState::StandbyIdle, PlayerState::None);
}

// Starts a shot but deals no damage itself: the change to Shoot enters PlayerAttack, whose first
// update calls the body's Fire. True means that the shot was started.
bool PlayerManager::OpenFire() {
  if (IsInputIgnored()) return false;
  // An empty magazine reloads rather than fire into a negative count.
  if (playerData.curBullet <= 0) {
    ReloadClick();
    return false;
  }
  const GunConfigStruct* gun = playerData.GetCurGunData();
  if (!gun) return false;
  // Measured in real time, so time scale does not affect it. With a shoot time of 0.2 s and
  // FireTimeUpdate at 12.0, a call at 12.1 is refused and one at 12.3 passes.
  if (engine::Time::realtimeSinceStartup - playerEnity->FireTimeUpdate < GunBaseConfigData::Instance().GetShootTime(*gun))
    return false;
  playerEnity->ChangeSkillState(PlayerState::Shoot, PlayerState::None);
  EnemyManager::Instance().SetPlayerShoot();
  return true;
}

bool PlayerManager::SnipingFire() {
  if (IsInputIgnored()) return false;
  // Tested before the state, so an empty gun asks for its reload from cover too, not just while
  // aiming.
  if (playerData.curBullet <= 0) {
    ReloadClick();
    return false;
  }
  if (AnimatorState() != PlayerState::StandbyIdle || IsReloading()) return false;
  const GunConfigStruct* gun = playerData.GetCurGunData();
  return gun && !gun->IsAutomatic() && OpenFire();
}

// Settles the shot on RayInfo, the result of the latest cast, rather than casting again. The
// vibration, the bullet and its shell follow on a miss too.
void PlayerManager::Shoot() {
  const engine::RaycastHit& hit = RayHitInfoEnity.RayInfo;
  EnemyBody* body = BodyOf(hit);
  if (body && body->ParentEnity) {
    if (body->isDefence) {
      PlayHitMetalAudio();
      BulletHoleManager::Instance().GetBulletHole(hit.point, hit.transform());
    } else {
      body->ParentEnity->Hurt(GetGunAttack(), body->isHead, RayHitInfoEnity, body->bodyType);
    }
  } else if (body && body->IsMissileBullet) {
    if (body->bullet) body->bullet->BulletHit();  // it explodes in the air
  } else if (!body && hit.transform()) {
    // Not an enemy: a destructible obstacle loses hit points; any surface still standing keeps a hole.
    ScenceObsHp* obstacle = SceneController::Instance().GetScenceObs(*hit.gameObject());
    // Hurt runs first so that isDeath tells whether this shot destroyed the obstacle; a hole is
    // not attached to one that is gone.
    if (obstacle) obstacle->Hurt(static_cast<float>(GetGunAttack()));
    if (!obstacle || !obstacle->isDeath) BulletHoleManager::Instance().GetBulletHole(hit.point, hit.transform());
  }
  if (const GunConfigStruct* gun = playerData.GetCurGunData()) AudioManager::Instance().PlaySound(gun->GunAudio);
  VibrateLight();
  SpawnBullet(hit);
  SpawnBulletShell();
}

double PlayerManager::GetGunAttack() const {
  const GunConfigStruct* gun = playerData.GetCurGunData();
  // Attack is a bonus on top of the level's value: a value of 100 with an Attack of 2 gives 100 *
  // (2 + 1) = 300. With no gun the factor is 1.
  return playerData.GetLvData(playerData.curAttackLv).AttackValue * ((gun ? gun->Attack : 0) + 1);
}

void PlayerManager::PlayHitMetalAudio() const {
  static const char* const kClips[] = {"enemy_hitMetal1", "enemy_hitMetal2", "enemy_hitMetal3"};
  AudioManager::Instance().PlaySound(kClips[engine::Random::Range(0, 3)]);
}

void PlayerManager::VibrateLight() const {
  int strength = GMManager::Instance().vibrate;
  if (strength <= 0) {
    const GunConfigStruct* gun = playerData.GetCurGunData();
    strength = gun ? gun->VibrateValue : 0;
  }
  VibrateUtil::Light(strength);
}

// ---- buttons

bool PlayerManager::ReloadClick() {
  if (IsInputIgnored() || IsReloading() || IsBusy(AnimatorState())) return false;
  const GunConfigStruct* gun = playerData.GetCurGunData();
  if (!gun) return false;
  // Set before the change of state: it makes a second reload click fail, and HideIdle will not pop
  // out again for a held finger until it clears.
  playerEnity->isReloading = true;
  PluginExtensions::CancelGracefully(ReloadTimer);
  ApplicationFacade::Instance().SendNotification(
      "BATTLE_VIEW_BULLETCOUNT", std::vector<engine::Value>{gun->Magazine, false, static_cast<float>(gun->ReloadTime),
                                                            playerData.secondBullet, true});
  ReloadTimer = Timer::Register(static_cast<float>(gun->ReloadTime), [this] {
    if (playerEnity) playerEnity->isReloading = false;
    ReloadTimer.reset();
    playerData.ReloadBullect();
  });
  Camera().HideCamera();
  DuckInto(*playerEnity, AnimatorState(), PlayerState::HideIdle);
  return true;
}

bool PlayerManager::ChangeGunClick(ChangeGuntype type) {
  if (IsInputIgnored() || type == CurGuntype) return false;
  if (IsReloading()) {
    if (!GameGlobalData::isReloadBulletChangeGun) {
      ApplicationFacade::Instance().SendNotification("TIP_VIEW_SHOW",
                                                     {LanguageConfig::Main_waitReloading, kToastSeconds});
      return false;
    }
    // The running timer would otherwise refill bullets and clear the flag in the middle of the gun
    // change.
    StopReload();
  }
  PlayerState state = AnimatorState();
  if (IsBusy(state)) return false;
  Camera().HideCamera();
  // The models are not swapped here: PlayeChangeGun does that 0.333 s into the state.
  DuckInto(*playerEnity, state, PlayerState::ChangeGun);
  return true;
}

void PlayerManager::StopReload() {
  PluginExtensions::CancelGracefully(ReloadTimer);
  // Normally the timer's callback clears this flag. With the timer cancelled it must be done here,
  // or firing and reloading would stay refused.
  if (playerEnity) playerEnity->isReloading = false;
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_STOP_RELOADBULLET");
}

bool PlayerManager::ChangePosClick() {
  if (IsInputIgnored()) return false;
  PlayerState state = AnimatorState();
  // The animator's state and the body's own can differ, so a busy value in either refuses the
  // move. A running reload does not, and its timer keeps going.
  if (IsBusy(state) || IsBusy(playerEnity->CurPlayerState)) return false;
  DuckInto(*playerEnity, state, PlayerState::ChangePosMove);
  return true;
}
