#pragma once
// The live ad backend: the app's own native ad and account layer, reached
// through SDKBridge. At start it waits for the native layer, initialises the
// SDK, starts the game clock and logs in as a guest; then every request
// becomes a bridge call, and the native progress reports (1 opened, 2 failed,
// 3 closed) become the ad units' events. While a video or an interstitial is
// open, game time stands still and the sound is paused.
//
// The native layer is outside input, so the backend guards the game against it:
// a start-up that has not answered after kStartUpWatchdogSeconds of real time
// counts as a failed initialisation; a report for an ad nobody asked for is
// ignored; an ad that never opens within kOpeningWatchdogSeconds, or that opened
// and never reports its end (kOpenWatchdogSeconds, or kForegroundGraceSeconds
// once the application is back in front), ends as failed, so time and sound
// come back and the caller is answered.

#include <memory>
#include <optional>
#include <string>

#include "services/AdBase.h"

class Timer;
struct GameRoleInfo;

namespace MerrowGames {

class OstrerSDK : public AdBase {
 public:
  // Seconds of real time.
  static constexpr float kStartUpWatchdogSeconds = 10;
  static constexpr float kOpeningWatchdogSeconds = 30;
  static constexpr float kOpenWatchdogSeconds = 120;
  static constexpr float kForegroundGraceSeconds = 1;
  static constexpr int kOpened = 1, kFailed = 2, kClosed = 3;
  static constexpr const char* kNativeAdClass = "com.agent.ads.NativeController";

  OstrerSDK() = default;
  ~OstrerSDK() override;

  void Init(std::shared_ptr<AdArgs> args, InitCallback callback) override;
  void ShowBanner(const std::string& id, const std::string& scene) override;
  void RemoveBanner() override;
  void ShowInterstitial(const std::string& id, const std::string& scene) override;
  void ShowVideo(const std::string& id, const std::string& scene) override;
  void ShowNative(const std::string& id, const std::string& scene) override;
  void RemoveNative() override;
  void SetDebug(bool flag) override;
  bool IsLoad(const std::string& id) override;

  // No caller: a load report by ad position, and an error line.
  void onAdLoadWithPos(int adPos);
  void onError();

  bool isHasShowBanner = false;  // a banner has been created in this run

  // The role the native SDK records after a login of `userId`.
  static GameRoleInfo MakeRole(const std::string& userId);

 private:
  enum class Kind { Video, Interstitial };
  // A full-screen ad asked for and not yet ended.
  struct FullScreenAd {
    std::string id;
    std::string placement;
    bool opened = false;
    std::shared_ptr<Timer> watchdog;
  };

  void OnReady();
  void OnInitResult(bool result);
  void OnLogin(bool result, const std::string& userId, const std::string& desc);
  // Answers the start-up callback the first time only.
  void AnswerStartUp(bool result);

  std::optional<FullScreenAd>& Slot(Kind kind) { return kind == Kind::Video ? video_ : interstitial_; }
  void Ask(Kind kind, const std::string& id, const std::string& scene);
  // The ad of `kind` waiting for reports; null (logged) for a report nobody asked for.
  FullScreenAd* Awaiting(Kind kind, const char* report);
  void OnVideoProgress(const std::string& placementName, int callbackType, bool rewarded);
  void OnInterstitialProgress(const std::string& placementName, int callbackType);
  void Opened(Kind kind);
  // Ends the ad of `kind` and gives back time and sound unless another ad is open; answers its id.
  std::string Ended(Kind kind);
  // (Re)starts the watchdog of the ad of `kind`.
  void Watch(Kind kind, float seconds);
  // The ad of `kind` never ended: a failure, and its caller is answered false.
  void GiveUp(Kind kind);
  void OnForeground();
  template <class F>
  auto Bound(F f) const {
    return AdBase::Bound<OstrerSDK>(std::move(f));
  }

  std::shared_ptr<AdArgs> _adArgs;
  InitCallback callback_;
  std::optional<bool> initResult_;  // set once the native init has answered
  bool answered_ = false;
  std::shared_ptr<Timer> startUpWatchdog_;
  bool readyHandled_ = false;
  bool loginHandled_ = false;
  std::optional<FullScreenAd> video_, interstitial_;
  int foregroundToken_ = 0;
};

}  // namespace MerrowGames
