#pragma once
// The tutorial enemy of the first battle: it runs to the tutorial cover point
// reserved for it and stays in its attack. At step One it never fires; from
// step Two the tutorial enemies fire one at a time, in turn (`canShoot`). Its
// death is reported to the tutorial's own count.

#include <memory>

#include "combat/enemies/EnemyEnity.h"

class EnemyGuidanceEnity : public EnemyEnity {
 public:
  static constexpr float kMuzzleFlashSeconds = 0.2f;

  void Init(int EnemyId, int type, int objId, int hp) override;
  void DeathAction(bool isHead, const RayHitInfo& rayHitInfo) override;
  void Shoot(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos) override;
  void InitFsm() override;
  void ChangeFsmState(EnemyState _state) override;

  bool canShoot = false;  // its turn to fire
  std::shared_ptr<MerrowGames::Framework::Fsm::Fsm<EnemyGuidanceEnity>> sniperFsm;
};
