#pragma once
// Base of every player and enemy state. Entering a state calls OnEnter(fsm)
// and then OnEnter(owner) on whichever state is current by then.

#include <string>

#include "core/framework/fsm/IFsm.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class Fsm;

template <class T>
class FsmState {
 public:
  virtual ~FsmState() = default;

  // Once, when the machine is built.
  virtual void OnInit(IFsm<T>& fsm) {}
  virtual void OnEnter(IFsm<T>& fsm) {}
  // Null when the owner has been destroyed.
  virtual void OnEnter(T* owner) {}
  virtual void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) {}
  // `isShutdown` is true when the machine is shutting down, false when another state takes over.
  virtual void OnLeave(IFsm<T>& fsm, bool isShutdown) {}
  // Once, at shutdown.
  virtual void OnDestroy(IFsm<T>& fsm) {}

 protected:
  // Leaves the current state of `fsm` for its S.
  template <class S>
  void ChangeState(IFsm<T>& fsm, const std::string& key);
};

}  // namespace MerrowGames::Framework::Fsm

#include "core/framework/fsm/Fsm.h"
