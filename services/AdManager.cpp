/*
 * Routes ad calls to the single backend and keeps the state of a request in the unit's AdAction.
 * Set-up runs InitSdk, then the unit registrations, then CreateSDK, because registration needs the
 * record and the backend receives it in Init. Showing a video or interstitial puts a completion on
 * the action before the backend is called, and that completion being present is what marks the
 * unit as in flight.
 */
#include "services/AdManager.h"

#include "combat_screens/loadad/LoadAdView.h"
#include "core/app/GameGlobalData.h"
#include "core/data/LanguageConfig.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/platform/MainThreadQueue.h"
#include "services/AdsManager.h"
#include "services/AnalyzeManager.h"
#include "services/OstrerSDK.h"
#include "services/TouTiaoIOSSDK.h"
#include "services/TouTiaoSDK.h"

namespace MerrowGames {

void AdManager::InitSdk(const std::string& appKey, const std::string& appSecret, const std::string& appChannel,
                        const std::string& umKey) {
  // An existing record is reused, so calling this again replaces the four texts but keeps the
  // registered ids and listeners.
  if (!_adArgs) _adArgs = std::make_shared<AdArgs>();
  _adArgs->Appkey = appKey;
  _adArgs->Appsecret = appSecret;
  _adArgs->Appchannel = appChannel;
  _adArgs->UMKey = umKey;
}

// A known type replaces any earlier backend. Another type, such as 2, returns early: the earlier
// backend stays and callback is not run.
void AdManager::CreateSDK(int type, AdBase::InitCallback callback) {
  switch (type) {
    case TYPE_OSTRER_SDK:
      _advertisement = std::make_unique<OstrerSDK>();
      break;
    case TYPE_TOUTIAO_IOS_SDK:
      _advertisement = std::make_unique<TouTiaoIOSSDK>();
      break;
    case TYPE_TOUTIAO_SDK:
      _advertisement = std::make_unique<TouTiaoSDK>();
      break;
    default:
      return;
  }
  // InitSdk reuses the record made here, so texts stored later still land in the object the
  // backend was given.
  if (!_adArgs) {
    engine::Debug::LogWarning("CreateSDK before InitSdk: the backend starts with an empty registration");
    _adArgs = std::make_shared<AdArgs>();
  }
  // Set before Init so that the debug line written by Init already follows the flag.
  _advertisement->SetDebug(isDebug);
  _advertisement->Init(_adArgs, std::move(callback));
}

AdAction* AdManager::FindAction(const std::string& id) const {
  auto it = _AdAction.find(id);
  return it == _AdAction.end() ? nullptr : it->second.get();
}

AdBase* AdManager::Backend(const char* operation) const {
  if (!_advertisement) engine::Debug::LogError(std::string("AdManager.") + operation + " without an ad backend");
  return _advertisement.get();
}

bool AdManager::IsLoad(const std::string& id, const std::string& path) {
  // Test mode answers ahead of the other checks, so even an unregistered id counts as loaded.
  if (isTest) return true;
  if (!GameGlobalData::InitAd) return false;
  if (!FindAction(id)) {
    engine::Debug::LogError("IsLoad is not contain:" + id + ", path : " + path);
    return false;
  }
  AdBase* backend = Backend("IsLoad");
  return backend && backend->IsLoad(id);
}

void AdManager::Request(const std::string& id, std::function<void(bool)> onComplete, const char* operation,
                        const std::function<void(AdBase&)>& show) {
  AdBase* backend = Backend(operation);
  // A refused call is answered before OnComplete is reached, so the completion of the request
  // already running stays in place. For example, a second ShowVideo of one id gets false at once
  // while the first still waits for its own answer.
  if (!backend || IsRequestInFlight(id)) {
    if (backend) engine::Debug::LogWarning(std::string(operation) + " of " + id + " while one is in flight: refused");
    if (onComplete) onComplete(false);
    return;
  }
  // The wrapper hides the loading view before the caller continues. It is installed even when
  // onComplete is empty, so such a request also hides the view and counts as in flight.
  OnComplete(id, [onComplete = std::move(onComplete)](bool result) {
    UIViewManager::Instance().HideView<LoadAdView>();
    if (onComplete) onComplete(result);
  });
  // Called last, so an event the backend raises during the call finds the completion installed.
  show(*backend);
}

void AdManager::ShowVideo(const std::string& id, const std::string& scene, std::function<void(bool)> onComplete) {
  if (isTest) {
    if (onComplete) onComplete(true);
    return;
  }
  if (!AdsManager::Instance().CanShowVideoAds()) {
    ApplicationFacade::Instance().SendNotification("TIP_VIEW_SHOW",
                                                   std::vector<engine::Value>{LanguageConfig::Ads_VideoFull, 2.0f});
    return;
  }
  // Capturing by reference works because Request runs this function before it returns and does not
  // store it; the completion, which outlives the call, is moved in instead.
  Request(id, std::move(onComplete), "ShowVideo", [&](AdBase& backend) {
    backend.ShowVideo(id, scene);
    AnalyzeManager::Instance().VedioClick(scene);
    UIViewManager::Instance().ShowView<LoadAdView>("LOADAD_VIEW_SHOW");
  });
}

void AdManager::ShowInterstitial(const std::string& id, const std::string& scene,
                                 std::function<void(bool)> onComplete) {
  if (isTest) {
    if (onComplete) onComplete(true);
    return;
  }
  Request(id, std::move(onComplete), "ShowInterstitial", [&](AdBase& backend) {
    backend.ShowInterstitial(id, scene);
    UIViewManager::Instance().ShowView<LoadAdView>("LOADAD_VIEW_SHOW");
  });
}

void AdManager::ToBackend(const char* operation, const std::function<void(AdBase&)>& call) {
  // Leaving before Backend also keeps test mode from logging an error about a backend that was
  // never made.
  if (isTest) return;
  if (AdBase* backend = Backend(operation)) call(*backend);
}

void AdManager::ShowBanner(const std::string& id, const std::string& scene) {
  ToBackend("ShowBanner", [&](AdBase& backend) { backend.ShowBanner(id, scene); });
}
void AdManager::RemoveBanner() {
  ToBackend("RemoveBanner", [](AdBase& backend) { backend.RemoveBanner(); });
}
void AdManager::ShowNative(const std::string& id, const std::string& scene) {
  ToBackend("ShowNative", [&](AdBase& backend) { backend.ShowNative(id, scene); });
}
void AdManager::RemoveNative() {
  ToBackend("RemoveNative", [](AdBase& backend) { backend.RemoveNative(); });
}
void AdManager::LoadBanner(const std::string& id) {
  ToBackend("LoadBanner", [&](AdBase& backend) { backend.LoadBanner(id); });
}
void AdManager::LoadInterstitial(const std::string& id) {
  ToBackend("LoadInterstitial", [&](AdBase& backend) { backend.LoadInterstitial(id); });
}
void AdManager::LoadVideo(const std::string& id) {
  ToBackend("LoadVideo", [&](AdBase& backend) { backend.LoadVideo(id); });
}

void AdManager::OnComplete(const std::string& id, std::function<void(bool)> callback) {
  if (AdAction* action = FindAction(id)) action->SetOnComplete(std::move(callback));
}

bool AdManager::IsRequestInFlight(const std::string& id) const {
  AdAction* action = FindAction(id);
  return action && action->HasOnComplete();
}

// The completion is taken and discarded uncalled, which frees the unit for a new request; the
// HideView wrapped around it does not run either.
void AdManager::DropRequest(const std::string& id) {
  if (AdAction* action = FindAction(id)) action->TakeOnComplete();
}

void AdManager::FailRequest(const std::string& id) {
  AdAction* action = FindAction(id);
  if (!action) return;
  // Taken now but run from the queue: the unit is free at once, and a repeated FailRequest finds
  // nothing left to answer.
  if (std::function<void(bool)> complete = action->TakeOnComplete()) {
    engine::MainThreadQueue::Post([complete] { complete(false); });
  }
}

}  // namespace MerrowGames
