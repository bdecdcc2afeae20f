// The enemy manager's pools of hit particles and projectiles, what the win and
// the pause do to the projectiles in flight, and the grenade warning.

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/PlayerTarget.h"
#include "combat/player/PlayerManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "core/mvc/ApplicationFacade.h"

// ---- hit particles

engine::ParticleSystem* EnemyManager::TakeParticle(ListPool<engine::ParticleSystem>& pool) {
  engine::ParticleSystem* particle = pool.Get(LayerTransform());
  if (!particle) return nullptr;
  particle->gameObject()->SetActive(true);
  // Its return to the pool (HitEffect.Init) waits on the hit effect.
  particle->Play();
  return particle;
}

engine::ParticleSystem* EnemyManager::GetHitObsPar() { return TakeParticle(hitObsList); }
engine::ParticleSystem* EnemyManager::GetHitBloodPar() { return TakeParticle(hitBloodList); }
engine::ParticleSystem* EnemyManager::GetHitHeadBloodPar() { return TakeParticle(hitHeadBloodList); }
engine::ParticleSystem* EnemyManager::GetCurePar() { return TakeParticle(cureEffList); }
void EnemyManager::RecyleHitEffet(engine::GameObject* effect) { Deactivate(effect); }

void EnemyManager::Deactivate(engine::GameObject* object) {
  if (object && object->activeSelf()) object->SetActive(false);
}

// ---- projectiles in flight

// The projectiles' own stop, pause and mid-air blast (NpcBullets01.RecycleBullet, NpcBomb.RecycleBomb,
// PauseBomb and ResumeBomb, MissileBullet.PauseBomb, ResumeBomb and BulletHit) wait on the projectiles.
void EnemyManager::GamePass() {
  AudioManager::Instance().StopAllSound();
  for (const engine::Ref<engine::Transform>& bullet : npcBulletList.Items()) {
    if (bullet) RecyleBullet(bullet->gameObject());
  }
  for (const engine::Ref<engine::Transform>& bomb : npcBombList.Items()) {
    if (bomb) RecyleBomb(bomb->gameObject());
  }
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_TIPS", LanguageConfig::Battle_PassLevelTips);
}

void EnemyManager::PauseProjectiles(bool) {}

void EnemyManager::BossDeathToTrigger() {}

// ---- the grenade warning

void EnemyManager::ShowBombWarnning(const PlayerHidePoint* curHidePoint) {
  if (!NpcBombWarnningPrefab || !curHidePoint) return;
  const engine::Vector3 point = curHidePoint->transform()->position();
  engine::Transform* marker = NpcBombWarnningPrefab->transform();
  marker->SetPosition(engine::Vector3(point.x, PlayerTarget::BodyPosition().y, point.z));
  marker->SetRotation(engine::Quaternion::identity);
  NpcBombWarnningPrefab->SetActive(true);
}

void EnemyManager::HideBombWarnning() {
  if (NpcBombWarnningPrefab) NpcBombWarnningPrefab->SetActive(false);
  PlayerManager::Instance().CanelGrenadeEnemyAttack();
}
