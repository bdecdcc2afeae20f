#pragma once
// The native glue of the two ad networks the game carries but does not start.
// Both report to the listener proxy given at initialisation
// ("com.toutiao.ads.RequestCallback"): onAdInitSuccess(), onAdLoadFinish(type, id),
// onAdShow(type), onSkippedVideo(type), onAdClose(type, id), onError(type, msg),
// with type "Reward", "Interstitial" or "Banner". The ad script of the unit id
// (SimulatedNativeSettings) decides loads and shows: "failed" reports onError,
// "silent" nothing, "noClose" shows without closing; an unrewarded video is
// skipped before it closes.
//
//   com.toutiao.ads.TTAdManagerHolder   static ADSDKInit(listener, String appKey, String)
//   com.toutiao.ads.TouTiaoRewardAdManager, TouTiaoInterstitialAdManager, TouTiaoBannerAdManager
//       static LoadAd(String id), ShowAd() (the last loaded unit), TouTiaoIsReady() -> boolean;
//       the banner manager also RemoveAd()
//   activity   ADSDKInit(listener)  request(int unit)  ShowAD(int unit)  isLoadedAD(int unit) -> boolean
//              (every unit is a "Reward")

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AndroidJavaProxy;
struct AdScript;
class SimulatedNative;

class SimulatedDormantAds {
 public:
  explicit SimulatedDormantAds(SimulatedNative& native);

 private:
  struct Network {
    const char* name;
    std::shared_ptr<AndroidJavaProxy> listener;
    std::map<std::string, std::vector<std::string>> loaded;  // unit ids by ad type, in load order
    bool IsLoaded(const std::string& type, const std::string& id) const;
  };

  void DefineTouTiao();
  void DefineDuoDuo();
  void Init(Network& network, std::shared_ptr<AndroidJavaProxy> listener);
  void Load(Network& network, const std::string& type, const std::string& id);
  void Show(Network& network, const std::string& type, const std::string& id);
  // Whether the request goes on under `script`; a failure is reported to the listener.
  bool Proceeds(Network& network, const std::string& type, const AdScript& script, const char* failure);

  SimulatedNative& native_;
  Network touTiao_{"TouTiao", nullptr, {}};
  Network duoDuo_{"DuoDuo", nullptr, {}};
};

}  // namespace engine
