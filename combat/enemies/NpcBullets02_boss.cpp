/*
 * Looks up the impact effect once on waking, so an obstacle hit only has to spawn it at the
 * recorded hit point, unscaled.
 */
#include "combat/enemies/NpcBullets02_boss.h"

#include "combat/effects/EffectManager.h"
#include "combat/enemies/EnemyManager.h"
#include "core/data/EffectConfig.h"

void NpcBullets02_boss::Awake() { hitEff = EffectManager::Instance().GetEffAction(EffectConfig::OBSHITEFF); }

void NpcBullets02_boss::ShowObstacleImpact() {
  if (hitEff) hitEff->Spawn(hitInfo.point, engine::Vector3::one);
}

void NpcBullets02_boss::BackToPool() { EnemyManager::Instance().RecyleNpcBossBullet(gameObject()); }
