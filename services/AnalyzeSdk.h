#pragma once
// The analytics sink every event reaches. Its sending operations do nothing
// in the game; an attached AnalyzeEventSink (tests) receives what they get.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "services/AnalyzeEventSink.h"
#include "services/FireBaseSdk.h"

class AnalyzeSdk : public Singleton<AnalyzeSdk> {
 public:
  static inline bool IsTestUm = false;
  static inline bool IsDebugUm = false;

  // Unless IsTestUm, makes the Firebase wrapper (with debug logging when
  // IsDebugUm).
  void Init();
  void SetUmDebug(bool isDebug);

  void OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args);
  void FireBaseOnEvent(const std::string& eventName, const AnalyzeEventTable& table);
  void OnEvent(const std::string& eventID);
  void OnEventByLabel(const std::string& eventID, const std::string& label);
  void OnEventValue(const std::string& eventID, const std::vector<std::string>& args, int value);
  void StartLevel(const std::string& levelID);
  void FinishLevel(const std::string& levelID);
  void FailLevel(const std::string& levelID);
  // To the native layer's event tracking (event, token, parameters); nothing in
  // the game calls it.
  void OnOstrelEvent(const std::string& eventId, const std::map<std::string, std::string>& dic,
                     const std::string& token);

  // Not owned; detach before it goes.
  void AttachSink(AnalyzeEventSink* sink) { _sink = sink; }
  void DetachSink() { _sink = nullptr; }

  const FireBaseSdk* fireBaseSdk() const { return _fireBaseSdk.get(); }
  char splitChar() const { return _splitChar; }

 private:
  friend class Singleton<AnalyzeSdk>;
  AnalyzeSdk() = default;

  std::unique_ptr<FireBaseSdk> _fireBaseSdk;
  char _splitChar = '\0';
  AnalyzeEventSink* _sink = nullptr;
};
