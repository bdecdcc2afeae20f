#pragma once
// The sniper: before each attack its laser sweeps across the player and back,
// then one bullet that always carries damage flies at the player's hit
// position of the attack's start. It alerts no ally.

#include <memory>

#include "combat/enemies/EnemyEnity.h"
#include "engine/render/LineRenderer.h"

class EnemySniper : public EnemyEnity {
 public:
  void Init(int EnemyId, int type, int objId, int hp) override;
  void DeathAction(bool isHead, const RayHitInfo& rayHitInfo) override;
  // The rifleman's reaction; the lens is put away when it made the sniper flee an attack.
  void TryTrrigerAttack() override;
  void Shoot(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos) override;
  void CreateBullet(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos, bool isHurt,
                    const std::shared_ptr<std::vector<float>>& offsetRange, int index) override;
  void InitFsm() override;
  void ChangeFsmState(EnemyState _state) override;

  void ShowLens(bool shown);

  void Reflect(engine::Fields& f) override {
    EnemyEnity::Reflect(f);
    f("tran_lens", tran_lens);
    f("lineLens", lineLens);
  }

  engine::Ref<engine::Transform> tran_lens;  // its object holds the laser
  engine::Ref<engine::LineRenderer> lineLens;
  std::shared_ptr<MerrowGames::Framework::Fsm::Fsm<EnemySniper>> sniperFsm;
};
