/*
 * Turns named native messages into calls on this object. The constructor binds each name to a
 * method; the share methods run an action picked by CurShareType at the moment the message
 * arrives, and the payment methods write to the log.
 */
#include "services/CallbackHandler.h"

#include "engine/core/Debug.h"

namespace {

// Looks up with find, as [] would add an empty entry for a type without an action; an empty
// function is skipped because calling one throws. The action stays stored and runs again on the
// next message, so it must not erase its own entry while it runs.
void RunStored(const std::map<ShareType, std::function<void()>>& actions) {
  auto it = actions.find(CallbackHandler::CurShareType);
  if (it != actions.end() && it->second) it->second();
}

}  // namespace

CallbackHandler::CallbackHandler() {
  ReceiveNativeMessage("ShareSuc", [this](const std::string& text) { ShareSuc(text); });
  ReceiveNativeMessage("ShareFail", [this](const std::string& text) { ShareFail(text); });
  ReceiveNativeMessage("CloseGame", [this](const std::string& text) { CloseGame(text); });
  ReceiveNativeMessage("GooglePaySuccess", [this](const std::string& text) { GooglePaySuccess(text); });
  ReceiveNativeMessage("GoogleVipSuccess", [this](const std::string& text) { GoogleVipSuccess(text); });
  ReceiveNativeMessage("GooglePayFail", [this](const std::string& text) { GooglePayFail(text); });
}

void CallbackHandler::OnApplicationPause(bool paused) {
  engine::Debug::Log(paused ? "CallbackHandler: application paused" : "CallbackHandler: application resumed");
}

void CallbackHandler::ShareSuc(const std::string& text) {
  engine::Debug::Log("shareSuccese " + text + " " + ShareTypeName(CurShareType));
  RunStored(ShareSucceseEvent);
}

void CallbackHandler::ShareFail(const std::string& text) { RunStored(ShareFailEvent); }

void CallbackHandler::GooglePaySuccess(const std::string& text) {
  engine::Debug::Log("【GooglePaySuccess】+++" + text);
}
// The log text says GooglePaySubSuccess, which differs from the message name.
void CallbackHandler::GoogleVipSuccess(const std::string& text) {
  engine::Debug::Log("【GooglePaySubSuccess】+++" + text);
}
void CallbackHandler::GooglePayFail(const std::string& text) { engine::Debug::Log("【GooglePayFail】+++" + text); }
