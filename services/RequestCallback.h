#pragma once
// The listener the dormant ad networks' native glue reports to: the Java
// interface "com.toutiao.ads.RequestCallback", implemented on the game side.
// Ad types arrive as "Banner", "Interstitial" or "Reward"; unset callbacks are
// skipped.

#include <functional>
#include <string>

#include "engine/platform/AndroidJavaProxy.h"

namespace MerrowGames {

class RequestCallback : public engine::AndroidJavaProxy {
 public:
  static constexpr const char* Banner = "Banner";
  static constexpr const char* Interstitial = "Interstitial";
  static constexpr const char* Reward = "Reward";

  using AdCallback = std::function<void(const std::string& adType, const std::string& text)>;

  AdCallback OnAdCloseCallBack;       // (adType, adId)
  AdCallback onAdLoadFinishCallBack;  // (adType, adId)
  AdCallback OnErrorCallBack;         // (adType, msg)
  std::function<void()> OnInitFinish;
  bool IsDebug = false;

  RequestCallback();

  // The interface's methods, as the native side calls them.
  void onAdLoadFinish(const std::string& adType, const std::string& adId);
  void onAdInitSuccess();
  void onAdClose(const std::string& adType, const std::string& adId);
  void onError(const std::string& adType, const std::string& msg);
  void onAdShow(const std::string& adType);
  void onAdVideoBarClick(const std::string& adType);
  void onSkippedVideo(const std::string& adType);

 private:
  void DebugLog(const std::string& line) const;
};

}  // namespace MerrowGames
