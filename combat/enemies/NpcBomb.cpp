/*
 * Takes a grenade from throw to blast. StartBombMove pushes the body and starts the landing timer,
 * the first collision or that timer calls Arrive, and Arrive lights the fuse that calls Explode.
 * isArrive lets one landing count per throw, and _holdsToken stays true until the blast, a recycle
 * or the destruction gives the token back.
 */
#include "combat/enemies/NpcBomb.h"

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/PlayerTarget.h"
#include "combat/enemies/ProjectileRules.h"
#include "combat/scene/CameraManager.h"
#include "core/assets/AudioManager.h"
#include "core/framework/PluginExtensions.h"
#include "core/mvc/ApplicationFacade.h"

void NpcBomb::StartBombMove(std::function<void()> damageAction, const engine::Vector3& target) {
  CancelTimers();
  AudioManager::Instance().StopSound(kMineTip);
  isArrive = false;
  targetPos = target;
  damgeAction = std::move(damageAction);
  _holdsToken = true;
  const engine::Vector3 toTarget = target - transform()->position();
  dis = toTarget.magnitude();
  const bool near = dis < kNearThrow;
  // A 6 m throw is near: 6 / 1.5 × 100 = 400. A 14 m throw is far: 14 / 2.8 × 100 = 500.
  v = dis / (near ? kNearFlightFactor : kFarFlightFactor) * kPushScale;
  if (CurRigidbody) {
    // A reused body may still be moving, and that speed would add to the new push.
    CurRigidbody->SetVelocity(engine::Vector3::zero);
    CurRigidbody->AddForce(engine::Vector3::up * (near ? kNearUpForce : kFarUpForce));
    CurRigidbody->AddForce(toTarget.normalized() * v);
    CurRigidbody->AddTorque(engine::Vector3::one * kSpin);
  }
  delayTimer = Timer::Register(kLandingSeconds, [this] { Arrive(); }, nullptr, false, false, this);
}

void NpcBomb::OnCollisionEnter(const engine::Collision&) { Arrive(); }

void NpcBomb::Arrive() {
  // Without the token there is no throw under way, so contacts before it or after the blast light
  // no fuse.
  if (isArrive || !_holdsToken) return;
  PluginExtensions::CancelGracefully(delayTimer);
  isArrive = true;
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_GRENADE_WARNING", false);
  AudioManager::Instance().PlaySound(kMineTip);
  recycleTimer = Timer::Register(kFuseSeconds, [this] { Explode(); }, nullptr, false, false, this);
  // PauseBomb could hold only the timers that existed then; a fuse lit during the pause has to be
  // held here.
  if (_paused) recycleTimer->Pause();
}

void NpcBomb::Explode() {
  // Cleared before the grenade is recycled, so a ReleaseToken reached from there does nothing and
  // the return below stays the only one.
  _holdsToken = false;
  AudioManager::Instance().PlaySound(kExplode);
  EnemyManager& enemies = EnemyManager::Instance();
  enemies.RecyleBomb(gameObject());
  const engine::Vector3 at = transform()->position();
  if (Explosion_obj) {
    engine::GameObject* blast = engine::Object::Instantiate(Explosion_obj.get(), at, engine::Quaternion::identity);
    const float playerY = PlayerTarget::BodyPosition().y;
    // With the player at height 0, a blast at -4 moves to the target at height 0, while one at -2
    // stays where it is.
    if (at.y < playerY - kBlastDepth) blast->transform()->SetPosition({targetPos.x, playerY, targetPos.z});
    blast->SetActive(true);
    engine::Object::Destroy(blast, kBlastSeconds);
  }
  CameraManager::Instance().BombRecoil();
  enemies.SetCanThrowBombing(true);
  enemies.HideBombWarnning();
  if (ProjectileRules::PlayerCoverDistance(targetPos) < kOnTarget && damgeAction) damgeAction();
}

void NpcBomb::PauseBomb() {
  _paused = true;
  AudioManager::Instance().StopSound(kMineTip);
  if (recycleTimer) recycleTimer->Pause();
  if (delayTimer) delayTimer->Pause();
}

void NpcBomb::ResumeBomb() {
  _paused = false;
  if (recycleTimer) recycleTimer->Resume();
  if (delayTimer) delayTimer->Resume();
}

void NpcBomb::RecycleBomb() {
  StopAllCoroutines();
  CancelTimers();
  AudioManager::Instance().StopSound(kMineTip);
  ReleaseToken();
  gameObject()->SetActive(false);
}

void NpcBomb::OnDestroy() {
  CancelTimers();
  // Only a throw still under way stops the sound, so destroying an idle grenade does not silence
  // another's warning.
  if (_holdsToken) AudioManager::Instance().StopSound(kMineTip);
  ReleaseToken();
}

void NpcBomb::CancelTimers() {
  PluginExtensions::CancelGracefully(recycleTimer);
  PluginExtensions::CancelGracefully(delayTimer);
}

void NpcBomb::ReleaseToken() {
  if (!_holdsToken) return;
  _holdsToken = false;
  EnemyManager& enemies = EnemyManager::Instance();
  enemies.SetCanThrowBombing(true);
  enemies.HideBombWarnning();
}
