/*
 * Wraps each load and save step so that its exceptions end here as a log line and a false result.
 * Load records failures by manager name and Save consults that record, so both calls need the same
 * name on the same object.
 */
#include "core/data/ProgressSteps.h"

#include <exception>

#include "engine/core/Debug.h"

namespace {

// Runs the step; false, with the exception's text in `failure`, when it threw.
bool Run(const std::function<void()>& step, std::string& failure) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown exception";
  }
  return false;
}

}  // namespace

bool ProgressSteps::Load(const std::string& manager, const std::function<void()>& load) {
  std::string failure;
  if (Run(load, failure)) return true;
  // Nothing here removes the name again, so a later successful Load does not bring saving back.
  failedLoads_.insert(manager);
  engine::Debug::LogError(manager + ": loading the stored progress failed (" + failure +
                          "); it keeps its defaults and will not be saved over");
  return false;
}

bool ProgressSteps::Save(const std::string& manager, const std::function<void()>& save) {
  if (LoadFailed(manager)) {
    engine::Debug::LogWarning(manager + ": not saved, its stored progress never loaded");
    return false;
  }
  std::string failure;
  if (Run(save, failure)) return true;
  // A failed save leaves no mark, so the next Save runs the step again.
  engine::Debug::LogError(manager + ": saving failed (" + failure + ")");
  return false;
}
