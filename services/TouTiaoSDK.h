#pragma once
// The Toutiao ad network through the app's native glue classes in
// "com.toutiao.ads" (backend kind 1). The start-up never selects it. Its
// listener proxy reports loads, closes and errors by ad type; the backend
// raises them on the registration record's listeners.

#include <memory>
#include <string>
#include <vector>

#include "services/AdBase.h"
#include "services/RequestCallback.h"

namespace MerrowGames {

class TouTiaoSDK : public AdBase {
 public:
  static constexpr const char* REWARDED_INSTANCE_ID = "0";
  static constexpr const char* INTERSTITIAL_INSTANCE_ID = "0";
  static constexpr const char* kHolderClass = "com.toutiao.ads.TTAdManagerHolder";
  static constexpr const char* kRewardClass = "com.toutiao.ads.TouTiaoRewardAdManager";
  static constexpr const char* kInterstitialClass = "com.toutiao.ads.TouTiaoInterstitialAdManager";
  static constexpr const char* kBannerClass = "com.toutiao.ads.TouTiaoBannerAdManager";

  TouTiaoSDK();

  // Starts the network with the record's app key and answers true at once.
  void Init(std::shared_ptr<AdArgs> args, InitCallback callback) override;
  void LoadBanner(const std::string& id) override;
  void LoadInterstitial(const std::string& id) override;
  void LoadVideo(const std::string& id) override;
  void ShowBanner(const std::string& id, const std::string& scene) override;
  void RemoveBanner() override;
  void ShowInterstitial(const std::string& id, const std::string& scene) override;
  void ShowVideo(const std::string& id, const std::string& scene) override;
  void SetDebug(bool flag) override;
  bool IsLoad(const std::string& id) override;

  // The listener's reports.
  void OnInitSuccess();
  void OnCloseVideo(const std::string& adType, const std::string& unitId);
  void onAdLoad(const std::string& adType, const std::string& unitId);
  void onError(const std::string& adType, const std::string& msg);

  // No caller: the activity's splash ad.
  static void CallShowSplash();

  std::vector<std::string> VideoIdList;
  std::vector<std::string> InterstitialIdList;
  std::vector<std::string> BannerIdList;
  bool isLoadBannerAd = false;    // a banner has loaded
  bool isFailShowBanner = false;  // a banner was asked for before one had loaded

 private:
  // The listener of `adType` and the first id of its list.
  std::pair<AdEventListen*, std::string> ListenerOf(const std::string& adType) const;

  std::shared_ptr<AdArgs> _adArgs;
  std::shared_ptr<RequestCallback> mSDKCallbackListener;
};

}  // namespace MerrowGames
