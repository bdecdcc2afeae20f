#pragma once
// The medic: woken when a ground ally is hit, he runs to the nearest wounded
// ground ally and heals a share of its hit points over 3 s; with nobody to
// heal he takes cover and fires the rifleman's burst. He never flees and
// never strikes back when hit.

#include <memory>

#include "combat/enemies/EnemyEnity.h"

class EnemyCure : public EnemyEnity {
 public:
  void Init(int EnemyId, int type, int objId, int hp) override;
  void DeathAction(bool isHead, const RayHitInfo& rayHitInfo) override;
  // A hit or an alert wakes him like the medics' call.
  void TryTrrigerAttack() override { TryTrrigerCure(); }
  void AttackWarning(float _delayTime) override;
  void DamageCheck() override;
  void InitFsm() override;
  void ChangeFsmState(EnemyState _state) override;

  // Without a patient, alive and settled, he goes looking for one.
  void TryTrrigerCure();
  // Lets the patient go and takes his warning down.
  void ResetCureTarget();
  void ShowGun(bool shown);

  void Reflect(engine::Fields& f) override {
    EnemyEnity::Reflect(f);
    f("GunObj", GunObj);
  }

  engine::Ref<engine::GameObject> GunObj;  // hidden while healing
  engine::Ref<EnemyEnity> CureTargetEnity;  // the patient
  std::shared_ptr<MerrowGames::Framework::Fsm::Fsm<EnemyCure>> cureFsm;
};
