#pragma once
// The grenadier: his grenade reaches the player behind cover, but only while
// the player still holds the cover point it was thrown at.

#include <memory>

#include "combat/enemies/EnemyThrower.h"

class EnemyGrenadier : public EnemyThrower {
 public:
  static constexpr const char* kThrowSound = "battle_fire_in_the_hole";

  void Init(int EnemyId, int type, int objId, int hp) override;
  void DeathAction(bool isHead, const RayHitInfo& rayHitInfo) override;
  void AttackWarning(float _delayTime) override;
  void Shoot(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos) override;
  void CreateBullet(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos, bool isHurt,
                    const std::shared_ptr<std::vector<float>>& offsetRange, int index) override;
  void DamageCheck() override;
  void InitFsm() override;

  void ShowBomb(bool shown);

  void Reflect(engine::Fields& f) override {
    EnemyEnity::Reflect(f);
    f("BombObj", BombObj);
  }

  engine::Ref<engine::GameObject> BombObj;  // the grenade in hand
  std::shared_ptr<MerrowGames::Framework::Fsm::Fsm<EnemyGrenadier>> grenadierFsm;

 protected:
  void ChangeKindState(EnemyState _state) override;
};
