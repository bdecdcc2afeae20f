#pragma once
// One state machine of one owner: one object per state class and at most one
// current state, updated with the scaled and real seconds of each frame.
// Machines are made by an FsmManager. States are shared, so a state that shuts
// its machine down from one of its own hooks stays alive until the hook returns.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "core/framework/InsertionOrderedMap.h"
#include "core/framework/TypeName.h"
#include "core/framework/fsm/FsmBase.h"
#include "core/framework/fsm/FsmState.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class Fsm final : public FsmBase, public IFsm<T> {
  static_assert(std::is_base_of_v<engine::Object, T>, "a state machine's owner is an engine object");

 public:
  Fsm(std::string name, T* owner) : _name(std::move(name)), _owner(owner) {}

  const std::string& name() const { return _name; }
  T* owner() const override { return _owner.get(); }
  std::type_index ownerType() const override { return std::type_index(typeid(T)); }
  int fsmStateCount() const override { return static_cast<int>(_states.size()); }
  bool isRunning() const override { return _currentState != nullptr; }
  bool isDestroyed() const override { return _isDestroyed; }
  std::shared_ptr<FsmState<T>> currentState() const override { return _currentState; }
  std::string currentStateName() const override {
    return _currentState ? DemangledTypeName(typeid(*_currentState)) : std::string();
  }
  float currentStateTime() const override { return _currentStateTime; }

  using IFsm<T>::Start;
  using IFsm<T>::GetState;

  // Leaves the current state (OnLeave with false) and enters S; S may be the current state.
  template <class S>
  void ChangeState(const std::string& key) {
    ChangeStateTo(key + TypeName<S>());
  }

  void Update(float elapseSeconds, float realElapseSeconds) override {
    std::shared_ptr<FsmState<T>> state = _currentState;
    if (!state) return;
    _currentStateTime += elapseSeconds;
    state->OnUpdate(*this, elapseSeconds, realElapseSeconds);
  }

  void Shutdown() override {
    if (std::shared_ptr<FsmState<T>> state = _currentState) state->OnLeave(*this, true);
    _currentState.reset();
    _currentStateTime = 0;
    InsertionOrderedMap<std::shared_ptr<FsmState<T>>> states = _states;  // hooks may reach back into the machine
    for (const auto& [key, state] : states) state->OnDestroy(*this);
    _states.clear();
    _isDestroyed = true;
  }

  // ---- building, by FsmManager: the key is the machine's key and the state's class name
  void AddState(const std::string& stateKey, std::shared_ptr<FsmState<T>> state) {
    _states.TryAdd(stateKey, state);
    state->OnInit(*this);
  }

 protected:
  void StartState(const std::string& stateKey) override {
    std::shared_ptr<FsmState<T>> state = FindOrLog(stateKey, "Start");
    if (!state) return;
    Enter(std::move(state));
  }

  std::shared_ptr<FsmState<T>> FindState(const std::string& stateKey) const override {
    const std::shared_ptr<FsmState<T>>* found = _states.Find(stateKey);
    return found ? *found : nullptr;
  }

 private:
  void ChangeStateTo(const std::string& stateKey) {
    std::shared_ptr<FsmState<T>> target = FindOrLog(stateKey, "ChangeState");
    if (!target) return;
    std::shared_ptr<FsmState<T>> current = _currentState;
    if (!current) {
      engine::Debug::LogError("Fsm " + _name + ": ChangeState to " + stateKey + " before Start");
      return;
    }
    current->OnLeave(*this, false);
    if (_isDestroyed) return;  // the leaving state shut the machine down
    Enter(std::move(target));
  }

  void Enter(std::shared_ptr<FsmState<T>> state) {
    _currentStateTime = 0;
    _currentState = state;
    state->OnEnter(*this);
    // OnEnter(fsm) may have changed the state: the owner call goes to whichever is current now.
    if (std::shared_ptr<FsmState<T>> current = _currentState) current->OnEnter(owner());
  }

  std::shared_ptr<FsmState<T>> FindOrLog(const std::string& stateKey, const char* operation) const {
    std::shared_ptr<FsmState<T>> state = FindState(stateKey);
    if (!state)
      engine::Debug::LogError("Fsm " + _name + ": " + operation + " to a state it does not hold: " + stateKey);
    return state;
  }

  std::string _name;
  engine::Ref<T> _owner;
  InsertionOrderedMap<std::shared_ptr<FsmState<T>>> _states;
  std::shared_ptr<FsmState<T>> _currentState;
  float _currentStateTime = 0;
  bool _isDestroyed = false;
};

template <class T>
template <class S>
void FsmState<T>::ChangeState(IFsm<T>& fsm, const std::string& key) {
  auto* machine = dynamic_cast<Fsm<T>*>(&fsm);
  if (!machine) {
    engine::Debug::LogError("FsmState::ChangeState: the machine is not an Fsm of " + TypeName<T>());
    return;
  }
  machine->template ChangeState<S>(key);
}

}  // namespace MerrowGames::Framework::Fsm
