#pragma once
// What every enemy state shares: the owner, taken as an EnemyEnity when the
// machine is built, and the enemy's cover point.

#include "combat/enemies/EnemyEnity.h"
#include "core/framework/fsm/FsmState.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class EnemyStateBase : public FsmState<T> {
 public:
  void OnInit(IFsm<T>& fsm) override { enemyEnity = fsm.owner(); }

 protected:
  engine::Ref<EnemyEnity> enemyEnity;
};

}  // namespace MerrowGames::Framework::Fsm
