#pragma once
// Makes, advances, pauses and shuts down state machines. Machines update in
// the order they were made, over a copy of the table, so a state may make or
// shut down machines during the update. A shut-down manager is reused.

#include <memory>
#include <string>
#include <vector>

#include "core/framework/InsertionOrderedMap.h"
#include "core/framework/TypeName.h"
#include "core/framework/fsm/Fsm.h"
#include "core/framework/fsm/IFsmManager.h"
#include "engine/core/Debug.h"

namespace MerrowGames::Framework::Fsm {

class FsmManager : public IFsmManager {
 public:
  // A new idle machine under `key`, each state's OnInit called in array order.
  // Null, with an error and no OnInit, for an empty owner or state, a key the
  // manager already holds, or two states of one class.
  template <class T>
  std::shared_ptr<Fsm<T>> CreateFsm(T* owner, const std::string& key,
                                    const std::vector<std::shared_ptr<FsmState<T>>>& states);

  // Does nothing while paused.
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Pause() override { _isPause = true; }
  void OnResume() override { _isPause = false; }
  // Shuts every machine down and forgets them; the pause flag stays.
  void Shutdown() override;

  bool isPause() const { return _isPause; }
  int fsmCount() const { return static_cast<int>(_fsms.size()); }

 private:
  bool CanCreate(bool hasOwner, const std::string& key, const std::vector<std::string>& stateKeys) const;

  InsertionOrderedMap<std::shared_ptr<FsmBase>> _fsms;
  std::vector<std::shared_ptr<FsmBase>> _tempFsms;  // reused by every update
  bool _isPause = false;
};

template <class T>
std::shared_ptr<Fsm<T>> FsmManager::CreateFsm(T* owner, const std::string& key,
                                              const std::vector<std::shared_ptr<FsmState<T>>>& states) {
  std::vector<std::string> stateKeys;
  stateKeys.reserve(states.size());
  for (const auto& state : states) stateKeys.push_back(state ? key + DemangledTypeName(typeid(*state)) : std::string());
  if (!CanCreate(owner != nullptr, key, stateKeys)) return nullptr;

  auto fsm = std::make_shared<Fsm<T>>(key, owner);
  for (std::size_t i = 0; i < states.size(); ++i) fsm->AddState(stateKeys[i], states[i]);
  _fsms.TryAdd(key, fsm);
  return fsm;
}

}  // namespace MerrowGames::Framework::Fsm
