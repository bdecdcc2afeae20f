/*
 * Passes the list and table forms of an event to the attached sink and drops them when there is
 * none. OnOstrelEvent takes another route, through SDKBridge, and does not need a sink.
 */
#include "services/AnalyzeSdk.h"

#include "services/SDKBridge.h"

void AnalyzeSdk::Init() {
  if (IsTestUm) return;
  // The debug flag is handed over once, as the wrapper is made, so SetUmDebug has to come before
  // Init to affect it.
  _fireBaseSdk = std::make_unique<FireBaseSdk>(IsDebugUm);
  _splitChar = '@';
}

void AnalyzeSdk::SetUmDebug(bool isDebug) { IsDebugUm = isDebug; }

void AnalyzeSdk::OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args) {
  if (_sink != nullptr) _sink->OnEventByArgs(eventID, args);
}

void AnalyzeSdk::FireBaseOnEvent(const std::string& eventName, const AnalyzeEventTable& table) {
  if (_sink != nullptr) _sink->FireBaseOnEvent(eventName, table);
}

void AnalyzeSdk::OnEvent(const std::string& eventID) {}

void AnalyzeSdk::OnEventByLabel(const std::string& eventID, const std::string& label) {}

void AnalyzeSdk::OnEventValue(const std::string& eventID, const std::vector<std::string>& args, int value) {}

void AnalyzeSdk::StartLevel(const std::string& levelID) {}

void AnalyzeSdk::FinishLevel(const std::string& levelID) {}

void AnalyzeSdk::FailLevel(const std::string& levelID) {}

void AnalyzeSdk::OnOstrelEvent(const std::string& eventId, const std::map<std::string, std::string>& dic,
                               const std::string& token) {
  SDKBridge::TrackEvent(eventId, token, dic);
}
