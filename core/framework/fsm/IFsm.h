#pragma once
// What a state sees of its machine. A state is stored under the machine's key
// followed by the full type name of the state's class.

#include <memory>
#include <string>

#include "core/framework/TypeName.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class FsmState;

template <class T>
class IFsm {
 public:
  virtual ~IFsm() = default;

  // Null once the owner has been destroyed.
  virtual T* owner() const = 0;
  virtual int fsmStateCount() const = 0;
  virtual bool isRunning() const = 0;
  virtual bool isDestroyed() const = 0;
  virtual std::shared_ptr<FsmState<T>> currentState() const = 0;
  virtual float currentStateTime() const = 0;

  // Makes S current without leaving the state that was current.
  template <class S>
  void Start(const std::string& key) {
    StartState(key + TypeName<S>());
  }
  // Null when the machine holds no S.
  template <class S>
  std::shared_ptr<S> GetState(const std::string& key) const {
    return std::static_pointer_cast<S>(FindState(key + TypeName<S>()));
  }

 protected:
  virtual void StartState(const std::string& stateKey) = 0;
  virtual std::shared_ptr<FsmState<T>> FindState(const std::string& stateKey) const = 0;
};

}  // namespace MerrowGames::Framework::Fsm
