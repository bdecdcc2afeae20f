/*
 * Carries a fired tracer to its stored hit point a step per frame, then stops the trail and
 * returns it to PlayerManager.
 */
#include "combat/scene/BulletProjectile.h"

#include "combat/player/PlayerManager.h"
#include "engine/core/Time.h"

void BulletProjectile::StartMoveToTarget(const engine::RaycastHit& hit) {
  if (trailRenderer) trailRenderer->emitting = true;
  TargetHitInfo = hit;
  isStartMove = true;
}

void BulletProjectile::Update() {
  if (!isStartMove) return;
  engine::Transform* t = transform();
  const engine::Vector3& target = TargetHitInfo.point;
  // At Speed 50, a 0.02 s frame moves it 1 m; MoveTowards cannot overshoot.
  t->SetPosition(engine::Vector3::MoveTowards(t->position(), target, engine::Time::deltaTime * Speed));
  if (engine::Vector3::Distance(t->position(), target) >= kArriveDistance) return;
  if (trailRenderer) trailRenderer->emitting = false;
  PlayerManager::Instance().ReclyBullet(this);
  isStartMove = false;
}
