#pragma once
// The nine states of a soldier's machine, in the order every kind builds
// them, with the kind's own Run, Shoot and Dead classes; and the mapping from
// an EnemyState to its class. ShowUp has no class: changing to it only sets
// the enemy's state field and the animator parameter.

#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/states/EnemyCoverStates.h"
#include "combat/enemies/states/EnemyDefault.h"
#include "combat/enemies/states/EnemyPatrolStates.h"
#include "core/app/GameManager.h"
#include "engine/core/Debug.h"

namespace MerrowGames::Framework::Fsm {

template <class T, template <class> class RunState, template <class> class ShootState,
          template <class> class DeadState>
struct EnemyStateSet {
  static std::vector<std::shared_ptr<FsmState<T>>> Make() {
    return {std::make_shared<EnemyDefault<T>>(),       std::make_shared<RunState<T>>(),
            std::make_shared<EnemySquatIdle<T>>(),     std::make_shared<EnemySquatLooking<T>>(),
            std::make_shared<EnemyStandbyLooking<T>>(), std::make_shared<ShootState<T>>(),
            std::make_shared<DeadState<T>>(),          std::make_shared<EnemyWalkLook<T>>(),
            std::make_shared<EnemyStandLook<T>>()};
  }

  // Builds the machine the first time (on the enemy state-machine manager, under the
  // enemy's key), then sets `first` and starts it idle in None.
  static void Init(EnemyEnity& enemy, std::shared_ptr<Fsm<T>>& machine, T* owner, EnemyState first) {
    if (!machine || machine->isDestroyed()) {
      FsmManager* manager = GameManager::EnemyFsmMgr();
      if (!manager) {
        engine::Debug::LogError("Enemy " + enemy.GetInstanceId() + " has no enemy state-machine manager to run on");
        return;
      }
      machine = manager->CreateFsm<T>(owner, enemy.GetFsmKey(), Make());
      manager->OnResume();
    }
    enemy.SetEnemyState(first);
    if (machine) machine->template Start<EnemyDefault<T>>(enemy.GetFsmKey());
  }

  // The enemy's state field and animator parameter, then its machine.
  static void Change(EnemyEnity& enemy, const std::shared_ptr<Fsm<T>>& machine, EnemyState state) {
    enemy.SetEnemyState(state);
    const std::string& key = enemy.GetFsmKey();
    if (!machine || machine->isDestroyed()) return;
    switch (state) {
      case EnemyState::None: machine->template ChangeState<EnemyDefault<T>>(key); break;
      case EnemyState::Run: machine->template ChangeState<RunState<T>>(key); break;
      case EnemyState::SquatIdle: machine->template ChangeState<EnemySquatIdle<T>>(key); break;
      case EnemyState::SquatLooking: machine->template ChangeState<EnemySquatLooking<T>>(key); break;
      case EnemyState::Shoot: machine->template ChangeState<ShootState<T>>(key); break;
      case EnemyState::StandbyLooking: machine->template ChangeState<EnemyStandbyLooking<T>>(key); break;
      case EnemyState::Dead: machine->template ChangeState<DeadState<T>>(key); break;
      case EnemyState::WalkLook: machine->template ChangeState<EnemyWalkLook<T>>(key); break;
      case EnemyState::StandLook: machine->template ChangeState<EnemyStandLook<T>>(key); break;
      case EnemyState::ShowUp: break;
    }
  }
};

}  // namespace MerrowGames::Framework::Fsm
