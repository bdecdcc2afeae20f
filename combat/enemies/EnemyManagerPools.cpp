// The enemy manager's pools of hit particles and projectiles, what the win and
// the pause do to the projectiles in flight, and the grenade warning.

#include "combat/effects/HitEffect.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/MissileBullet.h"
#include "combat/enemies/NpcBomb.h"
#include "combat/enemies/NpcBullets01.h"
#include "combat/enemies/PlayerTarget.h"
#include "combat/player/PlayerManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "core/mvc/ApplicationFacade.h"

// ---- hit particles

engine::ParticleSystem* EnemyManager::TakeParticle(ListPool<engine::ParticleSystem>& pool) {
  // The pool may come back empty-handed, and that null goes on to whoever asked for the effect, so
  // callers must check it.
  engine::ParticleSystem* particle = pool.Get(LayerTransform());
  if (!particle) return nullptr;
  // The object is switched on before HitEffect is set up and playback starts. A particle without a
  // HitEffect is simply played.
  particle->gameObject()->SetActive(true);
  if (auto* effect = particle->GetComponent<HitEffect>()) effect->Init();
  particle->Play();
  return particle;
}

engine::ParticleSystem* EnemyManager::GetHitObsPar() { return TakeParticle(hitObsList); }
engine::ParticleSystem* EnemyManager::GetHitBloodPar() { return TakeParticle(hitBloodList); }
engine::ParticleSystem* EnemyManager::GetHitHeadBloodPar() { return TakeParticle(hitHeadBloodList); }
engine::ParticleSystem* EnemyManager::GetCurePar() { return TakeParticle(cureEffList); }
void EnemyManager::RecyleHitEffet(engine::GameObject* effect) { Deactivate(effect); }

void EnemyManager::Deactivate(engine::GameObject* object) {
  // A null or already inactive object is ignored, so returning the same effect twice does no harm.
  if (object && object->activeSelf()) object->SetActive(false);
}

// ---- projectiles in flight

namespace {

// Every projectile of a pool (or only those in flight), as its component.
template <class C, class Act>
void ForEach(const std::vector<engine::Ref<engine::Transform>>& items, bool activeOnly, Act act) {
  for (const engine::Ref<engine::Transform>& item : items) {
    // Empty references are skipped, and activeInHierarchy also rules out an object whose parent is
    // switched off, not just one switched off itself.
    if (!item || (activeOnly && !item->gameObject()->activeInHierarchy())) continue;
    if (C* projectile = item->GetComponent<C>()) act(*projectile);
  }
}

}  // namespace

void EnemyManager::GamePass() {
  AudioManager::Instance().StopAllSound();
  // activeOnly is false here, so idle bullets and bombs get the recycle call as well as flying
  // ones; both recycle methods have to cope with that.
  ForEach<NpcBullets01>(npcBulletList.Items(), false, [](NpcBullets01& bullet) { bullet.RecycleBullet(); });
  ForEach<NpcBomb>(npcBombList.Items(), false, [](NpcBomb& bomb) { bomb.RecycleBomb(); });
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_TIPS", LanguageConfig::Battle_PassLevelTips);
}

void EnemyManager::PauseProjectiles(bool pause) {
  ForEach<NpcBomb>(npcBombList.Items(), false, [pause](NpcBomb& bomb) { pause ? bomb.PauseBomb() : bomb.ResumeBomb(); });
  ForEach<MissileBullet>(MissileBulletList.Items(), false,
                         [pause](MissileBullet& missile) { pause ? missile.PauseBomb() : missile.ResumeBomb(); });
}

void EnemyManager::BossDeathToTrigger() {
  // Only missiles in flight are hit. With activeOnly false, idle ones lying in the pool would run
  // their hit too.
  ForEach<MissileBullet>(MissileBulletList.Items(), true, [](MissileBullet& missile) { missile.BulletHit(); });
}

// ---- the grenade warning

void EnemyManager::ShowBombWarnning(const PlayerHidePoint* curHidePoint) {
  if (!NpcBombWarnningPrefab || !curHidePoint) return;
  const engine::Vector3 point = curHidePoint->transform()->position();
  engine::Transform* marker = NpcBombWarnningPrefab->transform();
  // The marker takes x and z from the cover point but its height from the player's body: a point
  // at (4, 0, 9) and a body at height 1.2 give (4, 1.2, 9). It is moved before it is switched on,
  // so it never shows at its previous place.
  marker->SetPosition(engine::Vector3(point.x, PlayerTarget::BodyPosition().y, point.z));
  marker->SetRotation(engine::Quaternion::identity);
  NpcBombWarnningPrefab->SetActive(true);
}

void EnemyManager::HideBombWarnning() {
  if (NpcBombWarnningPrefab) NpcBombWarnningPrefab->SetActive(false);
  // The grenade attack is cancelled on the player's side even when there is no marker to hide.
  PlayerManager::Instance().CanelGrenadeEnemyAttack();
}
