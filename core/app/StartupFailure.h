#pragma once
// A start-up step that cannot finish (a table, a bundle or a clip is missing)
// says so here; the program ends the run instead of waiting for ever.

#include <string>
#include <vector>

#include "engine/core/Event.h"

class StartupFailure {
 public:
  // Logs every missing asset by name and tells `onFailed`.
  static void Report(const std::string& step, const std::vector<std::string>& missing);

  static inline engine::Event<const std::string&> onFailed;  // the logged line
};
