/*
 * Takes one boss part from full hit points to destruction. InitSetValue comes first, as it fills
 * the hit points and fetches the explosion spawner. HitHurt then subtracts damage and, at zero,
 * hides the part, runs Death and drops a copy of the wreckage. Calling Death alone brings neither
 * wreckage nor sound.
 */
#include "combat/enemies/BossBody.h"

#include <algorithm>

#include "combat/effects/EffectManager.h"
#include "combat/enemies/EnemyManager.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/EffectConfig.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/GameObject.h"

void BossBody::InitSetValue(float hp) {
  bodyDefultHp = hp;
  curHp = hp;
  IsDeath = false;
  gameObject()->SetActive(true);
  // The template stays inactive and only its copies are shown, so it can serve the next life too.
  if (rigidbody) rigidbody->gameObject()->SetActive(false);
  deathEff = EffectManager::Instance().GetEffAction(EffectConfig::BODYDEATHEFF);
}

float BossBody::HitHurt(float atk) {
  const float before = curHp;
  curHp -= atk;
  if (curHp <= 0) {
    curHp = 0;
    gameObject()->SetActive(false);
    Death();
    DropWreckage();
    AudioManager::Instance().PlaySound(kExplode);
  } else {
    ShowHpManager::Instance().ShowSlider(Point.get(), static_cast<int>(curHp), static_cast<int>(bodyDefultHp));
  }
  // With 30 points left, a hit of 50 answers 30.
  return std::min(before, atk);
}

void BossBody::Death() {
  // Keeps the explosion and the recycling to one run until InitSetValue clears the flag.
  if (IsDeath) return;
  IsDeath = true;
  ShowHpManager& overlays = ShowHpManager::Instance();
  overlays.RecycleSlider(Point.get());
  if (deathEff) deathEff->Spawn(transform()->position(), engine::Vector3::one);
  overlays.RecycleWeak(tran_weaks.get());
}

void BossBody::ShowWeakness() {
  if (isWeakness && !IsDeath && tran_weaks) ShowHpManager::Instance().ShowWeak(tran_weaks.get());
}

void BossBody::DropWreckage() {
  if (!rigidbody) return;
  engine::Transform* layer = UIViewManager::Instance().GetLayerTran(EnemyManager::kSceneLayer);
  // The copy hangs under the scene layer rather than the boss, so it does not move with the
  // helicopter; its pose is therefore taken from the part.
  engine::GameObject* piece = engine::Object::Instantiate(rigidbody->gameObject(), layer);
  piece->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
  piece->SetActive(true);
  EnemyManager::Instance().AddBossWreckage(piece);
}
