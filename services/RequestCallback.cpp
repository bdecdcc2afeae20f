/*
 * Receives the ad events of a Java listener interface and passes them to the game's callbacks. The
 * constructor binds each Java method name to the member of the same name, which first writes a
 * debug line if IsDebug is on and then, for four of the events, calls the matching callback if one
 * is set. The callbacks and IsDebug are read when an event arrives, so they may be set after
 * construction.
 */
#include "services/RequestCallback.h"

#include "engine/core/Debug.h"

namespace MerrowGames {

// The names and argument lists must match the Java interface. Each lambda holds a bare this, so
// the object must outlive the binding and keep its address.
RequestCallback::RequestCallback() : AndroidJavaProxy("com.toutiao.ads.RequestCallback") {
  Implement("onAdLoadFinish", [this](std::string adType, std::string adId) { onAdLoadFinish(adType, adId); });
  Implement("onAdInitSuccess", [this] { onAdInitSuccess(); });
  Implement("onAdClose", [this](std::string adType, std::string adId) { onAdClose(adType, adId); });
  Implement("onError", [this](std::string adType, std::string msg) { onError(adType, msg); });
  Implement("onAdShow", [this](std::string adType) { onAdShow(adType); });
  Implement("onAdVideoBarClick", [this](std::string adType) { onAdVideoBarClick(adType); });
  Implement("onSkippedVideo", [this](std::string adType) { onSkippedVideo(adType); });
}

void RequestCallback::DebugLog(const std::string& line) const {
  if (IsDebug) engine::Debug::Log(line);
}

void RequestCallback::onAdLoadFinish(const std::string& adType, const std::string& adId) {
  DebugLog("onAdLoadFinish adType:" + adType + " adId:" + adId);
  if (onAdLoadFinishCallBack) onAdLoadFinishCallBack(adType, adId);
}

void RequestCallback::onAdInitSuccess() {
  DebugLog("onAdInitSuccess");
  if (OnInitFinish) OnInitFinish();
}

void RequestCallback::onAdClose(const std::string& adType, const std::string& adId) {
  DebugLog("onAdClose adType:" + adType + " adId:" + adId);
  if (OnAdCloseCallBack) OnAdCloseCallBack(adType, adId);
}

void RequestCallback::onError(const std::string& adType, const std::string& msg) {
  DebugLog("onError adType:" + adType + " msg:" + msg);
  if (OnErrorCallBack) OnErrorCallBack(adType, msg);
}

// These last three events have no callback; with IsDebug off they leave no trace.
void RequestCallback::onAdShow(const std::string& adType) { DebugLog("onAdShow adType:" + adType); }
void RequestCallback::onAdVideoBarClick(const std::string& adType) { DebugLog("onAdVideoBarClick adType:" + adType); }
void RequestCallback::onSkippedVideo(const std::string& adType) { DebugLog("onSkippedVideo adType:" + adType); }

}  // namespace MerrowGames
