#pragma once
// A wrapper for a Firebase-style analytics service; it reaches no service.

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AndroidJavaObject.h"
#include "services/AnalyzeEventSink.h"

class FireBaseSdk {
 public:
  explicit FireBaseSdk(bool isDebug);

  bool IsDebug = false;

  void SetDebugLog(bool islog);
  // Splits the table into keys and values and goes no further.
  void OnEvent(const std::string& eventName, const AnalyzeEventTable& dic);
  // The table as a "java.util.HashMap".
  engine::AndroidJavaObject ParseMap(const AnalyzeEventTable& dic);

 private:
  static std::pair<std::vector<std::string>, std::vector<std::string>> ParseArray(const AnalyzeEventTable& dic);
};
