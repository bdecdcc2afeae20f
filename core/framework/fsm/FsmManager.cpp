/*
 * Vets new machines and runs the held ones over copies of the table, since state hooks may add
 * machines or shut the manager down mid-walk.
 */
#include "core/framework/fsm/FsmManager.h"

#include <unordered_set>

namespace MerrowGames::Framework::Fsm {

bool FsmManager::CanCreate(bool hasOwner, const std::string& key, const std::vector<std::string>& stateKeys) const {
  if (!hasOwner) {
    engine::Debug::LogError("CreateFsm " + key + ": the owner is empty");
    return false;
  }
  if (_fsms.Contains(key)) {
    engine::Debug::LogError("CreateFsm " + key + ": a machine with this key already exists");
    return false;
  }
  std::unordered_set<std::string> seen;
  for (const std::string& stateKey : stateKeys) {
    // CreateFsm passes an empty string for a null state.
    if (stateKey.empty()) {
      engine::Debug::LogError("CreateFsm " + key + ": a state is empty");
      return false;
    }
    if (!seen.insert(stateKey).second) {
      engine::Debug::LogError("CreateFsm " + key + ": two states of one class: " + stateKey);
      return false;
    }
  }
  return true;
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
  if (_isPause) return;
  _tempFsms.clear();
  for (const auto& [key, fsm] : _fsms) _tempFsms.push_back(fsm);
  // By index: a state may shut the manager down, which empties the copy.
  for (std::size_t i = 0; i < _tempFsms.size(); ++i) {
    // This local handle keeps the machine alive if its state shuts the manager down, which clears
    // the copy.
    std::shared_ptr<FsmBase> fsm = _tempFsms[i];
    if (!fsm->isDestroyed()) fsm->Update(elapseSeconds, realElapseSeconds);
  }
}

void FsmManager::Shutdown() {
  // Separate from _tempFsms, which an update may be walking when a state calls this; clearing that
  // list at the end stops the update's loop.
  std::vector<std::shared_ptr<FsmBase>> machines;
  machines.reserve(_fsms.size());
  for (const auto& [key, fsm] : _fsms) machines.push_back(fsm);
  for (const auto& fsm : machines) fsm->Shutdown();
  _fsms.clear();
  _tempFsms.clear();
}

}  // namespace MerrowGames::Framework::Fsm
