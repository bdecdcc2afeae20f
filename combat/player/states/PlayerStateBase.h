#pragma once
// What every player state shares: the body, taken from the machine's owner
// when the machine is built, and the rule that the timed states count no
// time while the body's animator blends between two states.

#include "core/framework/fsm/FsmState.h"
#include "engine/core/Object.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class PlayerStateBase : public FsmState<T> {
 public:
  void OnInit(IFsm<T>& fsm) override { body = fsm.owner(); }

 protected:
  // The frame's seconds, or none while the animator is in a transition.
  float CountedSeconds(float elapseSeconds) const { return body && body->IsInTransition() ? 0 : elapseSeconds; }

  engine::Ref<T> body;
};

}  // namespace MerrowGames::Framework::Fsm
