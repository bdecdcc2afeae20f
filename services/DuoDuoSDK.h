#pragma once
// A second dormant ad network, driven through methods of the current
// activity; nothing creates it. Unit ids are numbers written as text.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AndroidJavaObject.h"
#include "services/AdBase.h"
#include "services/RequestCallback.h"

namespace MerrowGames {

class DuoDuoSDK : public AdBase {
 public:
  static constexpr const char* REWARDED_INSTANCE_ID = "0";
  static constexpr const char* INTERSTITIAL_INSTANCE_ID = "0";

  DuoDuoSDK();

  // Starts the network, requests every registered unit and answers true at once.
  void Init(std::shared_ptr<AdArgs> args, InitCallback callback) override;
  void ShowInterstitial(const std::string& id, const std::string& scene) override;
  void ShowVideo(const std::string& id, const std::string& scene) override;
  // False without an activity.
  bool IsLoad(const std::string& id) override;

  // Reports by unit id.
  void onAdRewarded(const std::string& pos);
  void onAdDontRewarded(const std::string& pos);
  void onAdLoadWithPos(const std::string& pos);

  // Any method of the activity.
  template <class R = void, class... A>
  R CallAndroidMethod(std::string_view name, A&&... args) const {
    return currentActivity.Call<R>(name, std::forward<A>(args)...);
  }

  std::vector<std::string> VideoIdList;
  std::vector<std::string> InterstitialIdList;
  std::vector<std::string> BannerIdList;
  engine::AndroidJavaObject currentActivity;
  std::optional<engine::AndroidJavaClass> javaClass;

 private:
  // The unit id as the native side takes it; nothing (logged) when it is not a number.
  static std::optional<int> UnitNumber(const std::string& id);
  void Request(const std::string& id);

  std::shared_ptr<AdArgs> _adArgs;
  std::shared_ptr<RequestCallback> mSDKCallbackListener;
};

}  // namespace MerrowGames
