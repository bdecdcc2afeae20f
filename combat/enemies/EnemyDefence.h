#pragma once
// The shield man: he fires three shotgun blasts 0.3 s apart, keeps facing the
// player while he moves behind his shield, and drops a loose shield when he
// dies. The player's shots on the shield do no damage (its EnemyBody is a
// defence).

#include <memory>

#include "combat/enemies/EnemyEnity.h"

class EnemyDefence : public EnemyEnity {
 public:
  static constexpr float kMuzzleFlashSeconds = 0.2f;

  void Init(int EnemyId, int type, int objId, int hp) override;
  void DeathAction(bool isHead, const RayHitInfo& rayHitInfo) override;
  void Shoot(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos) override;
  void InitFsm() override;
  void ChangeFsmState(EnemyState _state) override;

  // The loose shield hidden at its place, the held one shown.
  void ResetRigidGrade();
  // The loose shield shown at its place (its physics lets it fall), the held one hidden.
  void UseRigidGrade();

  void Reflect(engine::Fields& f) override {
    EnemyEnity::Reflect(f);
    f("defult_defence", defult_defence);
    f("obj_defence", obj_defence);
    f("tran_pos", tran_pos);
  }

  engine::Ref<engine::GameObject> defult_defence;  // the shield in hand
  engine::Ref<engine::GameObject> obj_defence;     // the loose shield
  engine::Ref<engine::Transform> tran_pos;         // where the loose shield appears
  std::shared_ptr<MerrowGames::Framework::Fsm::Fsm<EnemyDefence>> sniperFsm;

 private:
  void PlaceLooseShield(bool shown);
};
