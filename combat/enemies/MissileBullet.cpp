/*
 * Runs one launch at a time. StartMissileMove resets the state and starts the scale and path
 * tweens; the path's end, a trigger contact and a shoot-down then all lead to Explode. isArrive is
 * false only while a flight is under way, which keeps the token return and the marker's removal to
 * one per launch.
 */
#include "combat/enemies/MissileBullet.h"

#include "combat/effects/EffectManager.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/ProjectileRules.h"
#include "combat/scene/CameraManager.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/EffectConfig.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

void MissileBullet::Awake() { deathEff = EffectManager::Instance().GetEffAction(EffectConfig::BODYDEATHEFF); }

void MissileBullet::StartMissileMove(std::function<void()> damageAction, const engine::Vector3& target,
                                     std::span<const engine::Vector3> path, float startScale, float endScale,
                                     bool showTips, float flightTime) {
  if (obj_flyParticle) obj_flyParticle->SetActive(true);
  isArrive = false;
  aniTime = flightTime;
  damgeAction = std::move(damageAction);
  targetPos = target;
  isShowTips = showTips;
  // Ends what is left of an earlier flight before new tweens start on the same transform.
  StopTweens();
  engine::Transform* t = transform();
  t->SetLocalScale(engine::Vector3::one * startScale);
  engine::Tweens::Scale(t, endScale, aniTime);
  engine::PathOptions options;
  options.type = engine::PathType::CatmullRom;
  options.samplesPerSegment = kPathSamples;
  options.lookAt = target;
  tweenPath = engine::Tweens::Path(t, path, aniTime, options).SetEase(engine::Ease::InQuad).OnComplete([this] {
    Explode(true);
  });
  if (isShowTips) ShowHpManager::Instance().ShowMissileBulletTips(t, aniTime);
}

void MissileBullet::OnTriggerEnter(engine::Collider* other) {
  if (isArrive || !other || other->gameObject()->layer() == ProjectileRules::EnemyLayer()) return;
  StopTweens();
  Explode(true);
}

void MissileBullet::BulletHit() {
  tweenPath.Kill();
  Explode(false);
}

void MissileBullet::Explode(bool withDamageTest) {
  if (isArrive) return;
  // Set before the calls below, so that a contact or hit they bring about stops at the guard.
  isArrive = true;
  AudioManager::Instance().PlaySound(kExplode);
  EnemyManager& enemies = EnemyManager::Instance();
  enemies.RecyleMissileBullet(gameObject());
  if (obj_flyParticle) obj_flyParticle->SetActive(false);
  if (deathEff) deathEff->Spawn(transform()->position(), engine::Vector3::one);
  CameraManager::Instance().BombRecoil();
  enemies.SetCanThrowBombing(true);
  enemies.HideBombWarnning();
  StopTweens();
  if (isShowTips) ShowHpManager::Instance().RecycleMissileBulletTips(transform());
  // Measured from the point aimed at, not from where the missile burst, so a rocket stopped early
  // by an obstacle can still hurt a player who stayed there.
  if (withDamageTest && ProjectileRules::PlayerCoverDistance(targetPos) <= kOnTarget && damgeAction) damgeAction();
}

void MissileBullet::PauseBomb() {
  AudioManager::Instance().StopSound("enemy_mineTip");
  tweenPath.Pause();
}

void MissileBullet::ResumeBomb() { tweenPath.Play(); }

void MissileBullet::OnDestroy() {
  StopTweens();
  // After a blast the token is already back and may belong to another thrower, so returning it
  // again here would free that one's.
  if (isArrive) return;
  isArrive = true;
  EnemyManager& enemies = EnemyManager::Instance();
  enemies.SetCanThrowBombing(true);
  enemies.HideBombWarnning();
  if (isShowTips) ShowHpManager::Instance().RecycleMissileBulletTips(transform());
}

void MissileBullet::StopTweens() {
  engine::Tweens::Kill(transform());
  tweenPath = {};
}
