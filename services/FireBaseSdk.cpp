/*
 * Holds a debug flag and converts an event table into two forms, a Java map and a pair of parallel
 * lists.
 */
#include "services/FireBaseSdk.h"

#include "engine/core/Debug.h"

FireBaseSdk::FireBaseSdk(bool isDebug) : IsDebug(isDebug) {
  if (isDebug) engine::Debug::Log("FireBaseSdk init, debug logging on");
}

void FireBaseSdk::SetDebugLog(bool islog) { IsDebug = islog; }

void FireBaseSdk::OnEvent(const std::string& eventName, const AnalyzeEventTable& dic) { ParseArray(dic); }

engine::AndroidJavaObject FireBaseSdk::ParseMap(const AnalyzeEventTable& dic) {
  engine::AndroidJavaObject map("java.util.HashMap");
  // HashMap.put returns the key's previous value, so the call is typed to return an object
  // although the result is dropped.
  for (const auto& [key, value] : dic) map.Call<engine::AndroidJavaObject>("put", key, value);
  return map;
}

// Both lists keep the table's order, so first[i] is the key of second[i].
std::pair<std::vector<std::string>, std::vector<std::string>> FireBaseSdk::ParseArray(const AnalyzeEventTable& dic) {
  std::pair<std::vector<std::string>, std::vector<std::string>> lists;
  for (const auto& [key, value] : dic) {
    lists.first.push_back(key);
    lists.second.push_back(value);
  }
  return lists;
}
