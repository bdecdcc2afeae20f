/*
 * Joins the step and the missing names into one line, logs it, then passes the same line to
 * onFailed; with no names it ends at "is missing".
 */
#include "core/app/StartupFailure.h"

#include "engine/core/Debug.h"

void StartupFailure::Report(const std::string& step, const std::vector<std::string>& missing) {
  std::string line = "Start-up cannot finish: " + step + " is missing";
  for (std::size_t i = 0; i < missing.size(); ++i) line += (i == 0 ? ": " : ", ") + missing[i];
  engine::Debug::LogError(line);
  onFailed.Invoke(line);
}
