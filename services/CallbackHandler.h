#pragma once
// The receiver of the native layer's older messages, on the object
// "CallbackHandler": shares and store payments of an earlier native layer.
// It only logs, and runs the share actions stored for the current share type.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/NativeMessageReceiver.h"
#include "services/ShareType.h"

class CallbackHandler : public engine::Behaviour, public engine::NativeMessageReceiver {
 public:
  static constexpr const char* kObjectName = "CallbackHandler";

  static inline ShareType CurShareType = ShareType::None;
  static inline std::map<ShareType, std::string> ShareDic;
  static inline std::map<ShareType, std::function<void()>> ShareSucceseEvent;
  static inline std::map<ShareType, std::function<void()>> ShareFailEvent;

  CallbackHandler();
  void OnApplicationPause(bool paused) override;

  void ShareSuc(const std::string& text);
  void ShareFail(const std::string& text);
  void CloseGame(const std::string& text) {}
  void GooglePaySuccess(const std::string& text);
  void GoogleVipSuccess(const std::string& text);
  void GooglePayFail(const std::string& text);
};
