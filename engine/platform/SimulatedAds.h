#pragma once
// The app's live ad layer on the simulated activity, and the native-ad
// controller. Progress goes to "sdkBridge" as "AdCallBack" JSON: adType (1
// video, 2 interstitial, 3 banner, 4 offerwall), placementName, callbackType
// (1 opened, 2 failed, 3 closed), and rewarded for videos, credits,
// totalCredits and totalCreditsFlag for the offerwall. The ad script of the
// placement (SimulatedNativeSettings) decides the reports:
//
//   showRewardedVideo(String placement)   opened after the answer delay, closed `duration` later with
//   showInterstitial(String placement)    rewarded 1 or 0; or failed; or opened only; or nothing.
//   showOfferwall(String placement)       One full-screen ad at a time: asked while another is in flight,
//                                         it fails.
//   createBanner(String placement, int gravity)  opened (or failed); gravity must be 48 (top) or 80 (bottom)
//   destroyBanner()
//   getMrecSize() -> String "[300,250]"   showMrec(String placement, int x, int y)   hideMrec()
//   com.agent.ads.NativeController   static ShowAd()  RemoveAd(): the native ad shows or goes
//
// Times are real time, so an ad closes while the game's time scale is 0.

#include <string>

namespace engine {

class JavaInstance;
class SimulatedNative;

class SimulatedAds {
 public:
  static constexpr const char* kNativeAdClass = "com.agent.ads.NativeController";

  explicit SimulatedAds(SimulatedNative& native);

  bool bannerVisible() const { return bannerVisible_; }
  bool nativeAdVisible() const { return nativeAdVisible_; }
  bool fullScreenInFlight() const { return fullScreenInFlight_; }

 private:
  void DefineFullScreen(JavaInstance& activity);
  void DefineBannerAndMrec(JavaInstance& activity);
  void DefineNativeAds();
  void ShowFullScreen(int adType, const std::string& placement);
  void Report(int adType, const std::string& placement, int callbackType, bool rewarded, double delaySeconds);

  SimulatedNative& native_;
  bool fullScreenInFlight_ = false;
  bool bannerVisible_ = false;
  bool nativeAdVisible_ = false;
};

}  // namespace engine
