#pragma once
// Runs the load and save steps of the player's progress one by one, so that
// one failing manager costs only its own state: a step that throws is logged
// with its manager's name and the others go on, and a manager whose load
// failed is not saved, so its stored progress stays as it was.

#include <functional>
#include <set>
#include <string>

class ProgressSteps {
 public:
  // Runs `load`; false (logged) when it threw.
  bool Load(const std::string& manager, const std::function<void()>& load);
  // Runs `save` unless the manager's load failed in this run; false when skipped or it threw.
  bool Save(const std::string& manager, const std::function<void()>& save);

  bool LoadFailed(const std::string& manager) const { return failedLoads_.contains(manager); }

 private:
  std::set<std::string> failedLoads_;
};
