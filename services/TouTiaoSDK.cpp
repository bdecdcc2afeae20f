/*
 * Drives the Toutiao glue classes by static Java calls and turns their reports into events on the
 * registration record's listeners. Init wires the callback proxy and starts the network; the
 * proxy's init report then fills the id lists and requests a load for each id. Later reports name
 * an ad type, which ListenerOf turns into a listener. Loads pass an id to Java, while shows pass
 * none. Two flags let a banner that was asked for too early appear once it has loaded.
 */
#include "services/TouTiaoSDK.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/AndroidJavaObject.h"
#include "services/AdManager.h"
#include "services/SdkUtils.h"

namespace MerrowGames {
namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

TouTiaoSDK::TouTiaoSDK() : mSDKCallbackListener(std::make_shared<RequestCallback>()) {}

void TouTiaoSDK::Init(std::shared_ptr<AdArgs> args, InitCallback callback) {
  // The base gets no callback, because this method answers the caller itself at the end. The
  // record is copied into this call and moved only on the next line.
  AdBase::Init(args, nullptr);
  _adArgs = std::move(args);
  RequestCallback& listener = *mSDKCallbackListener;
  // The four handlers are set before ADSDKInit receives the proxy, so a report that comes early
  // already finds its handler.
  listener.OnAdCloseCallBack = Bound<TouTiaoSDK>(
      [](TouTiaoSDK& sdk, const std::string& type, const std::string& id) { sdk.OnCloseVideo(type, id); });
  listener.onAdLoadFinishCallBack = Bound<TouTiaoSDK>(
      [](TouTiaoSDK& sdk, const std::string& type, const std::string& id) { sdk.onAdLoad(type, id); });
  listener.OnErrorCallBack = Bound<TouTiaoSDK>(
      [](TouTiaoSDK& sdk, const std::string& type, const std::string& msg) { sdk.onError(type, msg); });
  listener.OnInitFinish = Bound<TouTiaoSDK>([](TouTiaoSDK& sdk) { sdk.OnInitSuccess(); });
  engine::AndroidJavaClass(kHolderClass).CallStatic("ADSDKInit", mSDKCallbackListener, _adArgs->Appkey, std::string());
  // True means that the start was requested, not that the network is ready: loads wait for
  // OnInitSuccess.
  if (callback) callback(true, "");
}

void TouTiaoSDK::OnInitSuccess() {
  VideoIdList = _adArgs->VideoIDs;
  InterstitialIdList = _adArgs->InterstitialIDs;
  BannerIdList = _adArgs->BannerIDs;
  for (const std::string& id : VideoIdList) LoadVideo(id);
  for (const std::string& id : InterstitialIdList) LoadInterstitial(id);
  for (const std::string& id : BannerIdList) LoadBanner(id);
}

void TouTiaoSDK::LoadVideo(const std::string& id) {
  AdBase::LoadVideo(id);
  engine::AndroidJavaClass(kRewardClass).CallStatic("LoadAd", id);
}

void TouTiaoSDK::LoadInterstitial(const std::string& id) {
  AdBase::LoadInterstitial(id);
  engine::AndroidJavaClass(kInterstitialClass).CallStatic("LoadAd", id);
}

void TouTiaoSDK::LoadBanner(const std::string& id) {
  AdBase::LoadBanner(id);
  engine::AndroidJavaClass(kBannerClass).CallStatic("LoadAd", id);
}

void TouTiaoSDK::ShowVideo(const std::string& id, const std::string& scene) {
  AdBase::ShowVideo(id, scene);
  engine::AndroidJavaClass(kRewardClass).CallStatic("ShowAd");
}

void TouTiaoSDK::ShowInterstitial(const std::string& id, const std::string& scene) {
  AdBase::ShowInterstitial(id, scene);
  engine::AndroidJavaClass(kInterstitialClass).CallStatic("ShowAd");
}

void TouTiaoSDK::ShowBanner(const std::string& id, const std::string& scene) {
  AdBase::ShowBanner(id, scene);
  // Without a loaded banner the request is only remembered; onAdLoad repeats it when the banner
  // arrives.
  if (!isLoadBannerAd) {
    engine::Debug::LogError("请先加载广告");
    isFailShowBanner = true;
    return;
  }
  isFailShowBanner = false;
  engine::AndroidJavaClass(kBannerClass).CallStatic("ShowAd");
}

void TouTiaoSDK::RemoveBanner() {
  AdBase::RemoveBanner();
  // Clearing both flags also drops a remembered request, so a load report that comes after the
  // removal does not bring the banner back.
  isLoadBannerAd = false;
  isFailShowBanner = false;
  engine::AndroidJavaClass(kBannerClass).CallStatic("RemoveAd");
}

// Needs the record from Init. The returned pointer is borrowed from that record, which _adArgs
// keeps alive. The id is the list's first, or empty for an empty list: with video ids "a" and "b",
// a reward load is reported as "a". An unknown type gives a null listener, on which each report
// handler does nothing more.
std::pair<AdEventListen*, std::string> TouTiaoSDK::ListenerOf(const std::string& adType) const {
  auto first = [](const std::vector<std::string>& ids) { return ids.empty() ? std::string() : ids.front(); };
  if (adType == RequestCallback::Reward) return {_adArgs->VideoEvent.get(), first(VideoIdList)};
  if (adType == RequestCallback::Interstitial) return {_adArgs->InterstitialEvent.get(), first(InterstitialIdList)};
  if (adType == RequestCallback::Banner) return {_adArgs->BannerEvent.get(), first(BannerIdList)};
  engine::Debug::LogWarning("TouTiao reported the unknown ad type \"" + adType + "\": ignored");
  return {nullptr, {}};
}

void TouTiaoSDK::OnCloseVideo(const std::string& adType, const std::string& unitId) {
  auto [listener, firstId] = ListenerOf(adType);
  if (!listener) return;
  if (adType == RequestCallback::Reward) {
    // The reward goes out before both close events, so a listener that finishes its work on close
    // has already received it.
    AdEventListen::Raise(listener->OnReward, unitId, "video", 0.0f);
    AdEventListen::Raise(listener->OnClose, unitId);
    AdEventListen::Raise(listener->OnCloseVideo, unitId, true);
  } else {
    AdEventListen::Raise(listener->OnClose, unitId);
  }
}

void TouTiaoSDK::onAdLoad(const std::string& adType, const std::string& unitId) {
  auto [listener, firstId] = ListenerOf(adType);
  if (!listener) return;
  AdEventListen::Raise(listener->OnLoad, firstId);
  if (adType != RequestCallback::Banner) return;
  // Set before the repeated request: should that call come back to ShowBanner here, it must find
  // the banner loaded, or it would only be remembered again.
  isLoadBannerAd = true;
  if (isFailShowBanner) AdManager::Instance().ShowBanner("", "");
}

void TouTiaoSDK::onError(const std::string& adType, const std::string& msg) {
  auto [listener, firstId] = ListenerOf(adType);
  if (listener) AdEventListen::Raise(listener->OnError, firstId, msg);
}

// More than a query: a video or interstitial that is not ready gets a new load request, and the
// answer is false for now. An id in both lists counts as a video. The lists start empty, so ids
// get false until OnInitSuccess has filled them.
bool TouTiaoSDK::IsLoad(const std::string& id) {
  const bool video = Contains(VideoIdList, id);
  if (video || Contains(InterstitialIdList, id)) {
    if (engine::AndroidJavaClass(video ? kRewardClass : kInterstitialClass).CallStatic<bool>("TouTiaoIsReady")) {
      return true;
    }
    if (video) {
      LoadVideo(id);
    } else {
      LoadInterstitial(id);
    }
    return false;
  }
  return Contains(BannerIdList, id);
}

void TouTiaoSDK::SetDebug(bool flag) {
  _isDebug = flag;
  mSDKCallbackListener->IsDebug = flag;
}

void TouTiaoSDK::CallShowSplash() { SdkUtils::Instance().GetMainActivity().Call("ShowSplash"); }

}  // namespace MerrowGames
