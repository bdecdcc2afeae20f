#pragma once
// What a state-machine manager keeps of each machine, whatever its owner type.

#include <string>
#include <typeindex>

namespace MerrowGames::Framework::Fsm {

class FsmBase {
 public:
  virtual ~FsmBase() = default;
  virtual std::type_index ownerType() const = 0;
  virtual int fsmStateCount() const = 0;
  virtual bool isRunning() const = 0;
  virtual bool isDestroyed() const = 0;
  // Full type name of the current state's class; empty when none is current.
  virtual std::string currentStateName() const = 0;
  // Seconds of scaled time spent in the current state.
  virtual float currentStateTime() const = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;
};

}  // namespace MerrowGames::Framework::Fsm
