/*
 * Flies an enemy bullet whose outcome is settled by one raycast at launch. On a hit, Update moves
 * it to the stored point, where Arrive runs the callback or places the obstacle spark. On a miss
 * it flies straight ahead until a timer sends it back to the pool. isStartMove and isNoHitMove
 * choose the movement, and after an impact both are false while the bullet waits to be recycled.
 */
#include "combat/enemies/NpcBullets01.h"

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/ProjectileRules.h"
#include "combat/player/PlayerManager.h"
#include "core/framework/PluginExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"

void NpcBullets01::StartMoveToTarget(const engine::Vector3& /*playerHidePoint*/, const engine::Vector3& target,
                                     bool /*isHurt*/, std::function<void()> callback) {
  // A timer left from the last shot would send this one back to the pool in mid-flight.
  CancelTimers();
  engine::Tweens::Kill(transform());
  // Also undoes the flattening to zero length that the last impact left behind.
  transform()->SetLocalScale(engine::Vector3::one * StartScale());
  HitCallBack = std::move(callback);
  isHit = false;
  isNoHitMove = false;
  const engine::Vector3 from = transform()->position();
  // Whether the player is shooting is read at launch only, so taking cover while the bullet flies
  // does not change what it hits.
  const int mask = PlayerManager::Instance().IsShoot() ? ProjectileRules::OutOfCover() : ProjectileRules::InCover();
  if (engine::Physics::Raycast(from, (target - from).normalized(), hitInfo, kMaxDistance, mask)) {
    TargetHitPos = hitInfo.point;
    isHit = true;
    isStartMove = true;
    return;
  }
  TargetHitPos = target;
  isNoHitMove = true;
  recycleTimer = Timer::Register(
      kNoHitSeconds,
      [this] {
        isNoHitMove = false;
        BackToPool();
      },
      nullptr, false, false, this);
}

void NpcBullets01::Update() {
  const float step = engine::Time::deltaTime * Speed();
  if (isStartMove) {
    engine::Transform* t = transform();
    // MoveTowards stops at the point instead of passing it, so even a step longer than the way
    // left ends within the arrival distance.
    t->SetPosition(engine::Vector3::MoveTowards(t->position(), TargetHitPos, step));
    if (engine::Vector3::Distance(t->position(), TargetHitPos) < kArriveDistance) Arrive();
  } else if (isNoHitMove) {
    // Follows the bullet's own forward axis, not TargetHitPos, so it must already face its target
    // when launched.
    transform()->SetPosition(transform()->position() + transform()->forward() * step);
  }
}

void NpcBullets01::Arrive() {
  // Cleared at once, or Update would arrive again on each frame of the wait before recycling.
  isStartMove = false;
  engine::Tweens::ScaleZ(transform(), 0, HideTime);
  delayTimer = Timer::Register(kAfterImpactSeconds, [this] { BackToPool(); }, nullptr, false, false, this);
  if (!isHit) return;
  const engine::Collider* collider = hitInfo.collider();
  if (collider && collider->gameObject()->layer() == ProjectileRules::PlayerLayer()) {
    if (HitCallBack) HitCallBack();
  } else {
    ShowObstacleImpact();
  }
}

void NpcBullets01::ShowObstacleImpact() {
  engine::ParticleSystem* spark = EnemyManager::Instance().GetHitObsPar();
  if (!spark) return;
  engine::Transform* t = spark->transform();
  t->SetPosition(hitInfo.point);
  // Turns the spark's forward axis along the surface normal, so it points away from what was hit.
  t->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::forward, hitInfo.normal));
  t->SetLocalScale(engine::Vector3::one * kObstacleSparkScale);
}

void NpcBullets01::BackToPool() { EnemyManager::Instance().RecyleBullet(gameObject()); }

void NpcBullets01::RecycleBullet() {
  StopAllCoroutines();
  CancelTimers();
  engine::Tweens::Kill(transform());
  isStartMove = false;
  isNoHitMove = false;
  gameObject()->SetActive(false);
}

void NpcBullets01::OnDestroy() { CancelTimers(); }

void NpcBullets01::CancelTimers() {
  PluginExtensions::CancelGracefully(recycleTimer);
  PluginExtensions::CancelGracefully(delayTimer);
}
