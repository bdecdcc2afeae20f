#pragma once
// None: the idle state a machine starts in and returns to after death.

#include "core/framework/fsm/FsmState.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class EnemyDefault : public FsmState<T> {};

}  // namespace MerrowGames::Framework::Fsm
