#pragma once
// Where analytics events could go. The game attaches none, so its events end
// in AnalyzeSdk; a test attaches a recorder to see them.

#include <string>
#include <vector>

#include "core/framework/InsertionOrderedMap.h"

// An event's parameters: key to value texts, in the order they were added.
using AnalyzeEventTable = InsertionOrderedMap<std::string>;

class AnalyzeEventSink {
 public:
  virtual ~AnalyzeEventSink() = default;
  // The list form: each parameter as key + "@" + value.
  virtual void OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args) = 0;
  virtual void FireBaseOnEvent(const std::string& eventName, const AnalyzeEventTable& table) = 0;
};
