/*
 * Passes ad requests to methods of the current Android activity and turns reports by unit id into
 * the game's video events. Init must run first, because it sets the activity and the _adArgs that
 * the report methods read. After a video closes, its unit is requested again so that the next one
 * can load.
 */
#include "services/DuoDuoSDK.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "services/AndroidSDKBridge.h"

namespace MerrowGames {

DuoDuoSDK::DuoDuoSDK() : mSDKCallbackListener(std::make_shared<RequestCallback>()) {}

// The whole text must be a number that fits an int: "12" gives 12, while "12a", " 12", "+12" and
// an empty id give nothing.
std::optional<int> DuoDuoSDK::UnitNumber(const std::string& id) {
  int number = 0;
  auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (id.empty() || error != std::errc() || end != id.data() + id.size()) {
    engine::Debug::LogWarning("DuoDuo: the unit id \"" + id + "\" is not a number");
    return std::nullopt;
  }
  return number;
}

void DuoDuoSDK::Request(const std::string& id) {
  if (std::optional<int> unit = UnitNumber(id)) currentActivity.Call("request", *unit);
}

// The activity is fetched before the loop because Request calls through it. The base gets no
// callback, as this method answers itself; true means the requests were made, not that an ad has
// loaded. An id that is not a number is logged and skipped, and the rest still go out.
void DuoDuoSDK::Init(std::shared_ptr<AdArgs> args, InitCallback callback) {
  AdBase::Init(args, nullptr);
  _adArgs = std::move(args);
  javaClass.emplace(AndroidSDKBridge::kPlayerClass);
  currentActivity = javaClass->GetStatic<engine::AndroidJavaObject>("currentActivity");
  currentActivity.Call("ADSDKInit", mSDKCallbackListener);
  VideoIdList = _adArgs->VideoIDs;
  InterstitialIdList = _adArgs->InterstitialIDs;
  BannerIdList = _adArgs->BannerIDs;
  for (const auto* ids : {&VideoIdList, &InterstitialIdList, &BannerIdList}) {
    for (const std::string& id : *ids) Request(id);
  }
  if (callback) callback(true, "");
}

void DuoDuoSDK::ShowVideo(const std::string& id, const std::string& scene) {
  AdBase::ShowVideo(id, scene);
  if (std::optional<int> unit = UnitNumber(id)) currentActivity.Call("ShowAD", *unit);
}

void DuoDuoSDK::ShowInterstitial(const std::string& id, const std::string& scene) {
  AdBase::ShowInterstitial(id, scene);
  if (std::optional<int> unit = UnitNumber(id)) currentActivity.Call("ShowAD", *unit);
}

bool DuoDuoSDK::IsLoad(const std::string& id) {
  if (!currentActivity) return false;
  std::optional<int> unit = UnitNumber(id);
  return unit && currentActivity.Call<bool>("isLoadedAD", *unit);
}

// The reward is raised before the close, so a listener to OnClose can already rely on it.
void DuoDuoSDK::onAdRewarded(const std::string& pos) {
  AdEventListen::Raise(_adArgs->VideoEvent->OnReward, pos, "video", 0.0f);
  AdEventListen::Raise(_adArgs->VideoEvent->OnClose, pos);
  Request(pos);
}

void DuoDuoSDK::onAdDontRewarded(const std::string& pos) {
  AdEventListen::Raise(_adArgs->VideoEvent->OnClose, pos);
  Request(pos);
}

void DuoDuoSDK::onAdLoadWithPos(const std::string& pos) { AdEventListen::Raise(_adArgs->VideoEvent->OnLoad, pos); }

}  // namespace MerrowGames
