#pragma once
// What the boss's own states share: the boss they run, taken when the machine is built.

#include "combat/enemies/EnemyBossFly.h"
#include "core/framework/fsm/FsmState.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class EnemyBossStateBase : public FsmState<T> {
 public:
  void OnInit(IFsm<T>& fsm) override { boss = fsm.owner(); }

 protected:
  engine::Ref<EnemyBossFly> boss;
};

}  // namespace MerrowGames::Framework::Fsm
