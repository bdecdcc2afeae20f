#pragma once
// The one way the game shows ads. Screens and managers name a unit by its id
// and pass a scene label (the placement name the native layer sees, and the
// analytics path); videos and interstitials also pass a completion that is
// told whether the ad did its job. Units are registered once at start-up with
// their ad actions; every request goes to the one backend made by CreateSDK.
//
//   if (AdManager::Instance().IsLoad("reward_revive", "reward_signin"))
//     AdManager::Instance().ShowVideo("reward_revive", "reward_signin", [](bool watched) { ... });
//
// A unit has at most one request in flight: a second one is answered false at
// once, and each completion runs once.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "engine/core/Debug.h"
#include "services/AdAction.h"
#include "services/AdArgs.h"
#include "services/AdBase.h"

namespace MerrowGames {

class AdManager : public Singleton<AdManager> {
 public:
  static constexpr int TYPE_IRON_SOURCE = 0;
  static constexpr int TYPE_TOUTIAO_SDK = 1;
  static constexpr int TYPE_TOPON_SDK = 2;
  static constexpr int TYPE_TOUTIAO_IOS_SDK = 3;
  static constexpr int TYPE_OSTRER_SDK = 4;

  bool isDebug = false;  // debug lines of the backend
  bool isTest = false;   // test mode: every ad succeeds at once and nothing reaches a backend

  // Creates the registration record when there is none and stores the four texts in it.
  void InitSdk(const std::string& appKey, const std::string& appSecret, const std::string& appChannel,
               const std::string& umKey);
  // Registers the units of a kind with a new action of type T, whose events become the kind's listener.
  template <class T>
  void InitBanner(const std::vector<std::string>& ids) {
    InitKind<T>(ids, &AdArgs::BannerIDs, &AdArgs::BannerEvent);
  }
  template <class T>
  void InitInterstitial(const std::vector<std::string>& ids) {
    InitKind<T>(ids, &AdArgs::InterstitialIDs, &AdArgs::InterstitialEvent);
  }
  template <class T>
  void InitVideo(const std::vector<std::string>& ids) {
    InitKind<T>(ids, &AdArgs::VideoIDs, &AdArgs::VideoEvent);
  }
  // One new action for `ids`; an id registered before keeps its old action (logged).
  template <class T>
  std::shared_ptr<T> CreateAdAction(const std::vector<std::string>& ids);

  // 4 the live backend, 3 and 1 the dormant ones; any other kind makes none.
  void CreateSDK(int type, AdBase::InitCallback callback);

  // Whether the unit can show now; `path` only names the caller in the error of an unknown unit.
  bool IsLoad(const std::string& id, const std::string& path);
  void ShowVideo(const std::string& id, const std::string& scene, std::function<void(bool)> onComplete);
  void ShowInterstitial(const std::string& id, const std::string& scene, std::function<void(bool)> onComplete);
  void ShowBanner(const std::string& id, const std::string& scene);
  void RemoveBanner();
  void ShowNative(const std::string& id, const std::string& scene);
  void RemoveNative();
  void LoadBanner(const std::string& id);
  void LoadInterstitial(const std::string& id);
  void LoadVideo(const std::string& id);
  // The completion of the unit's next request; an unknown id is ignored.
  void OnComplete(const std::string& id, std::function<void(bool)> callback);

  // For the backends: a request of the unit is waiting for its ad.
  bool IsRequestInFlight(const std::string& id) const;
  // The request ended without an answer for the caller (an interstitial that failed to show).
  void DropRequest(const std::string& id);
  // The request is answered false on a later frame (an ad whose closing report never came).
  void FailRequest(const std::string& id);

  AdBase* advertisement() const { return _advertisement.get(); }
  const std::shared_ptr<AdArgs>& adArgs() const { return _adArgs; }
  const std::map<std::string, std::shared_ptr<AdAction>>& adActions() const { return _AdAction; }

 private:
  friend class Singleton<AdManager>;
  AdManager() = default;

  template <class T>
  void InitKind(const std::vector<std::string>& ids, std::vector<std::string> AdArgs::*idList,
                std::shared_ptr<AdEventListen> AdArgs::*listener);
  // Installs the completion and asks the backend; refuses a second request of a unit.
  void Request(const std::string& id, std::function<void(bool)> onComplete, const char* operation,
               const std::function<void(AdBase&)>& show);
  // `call` on the backend, unless in test mode.
  void ToBackend(const char* operation, const std::function<void(AdBase&)>& call);
  // The backend for `operation`, or null (logged) when none was made.
  AdBase* Backend(const char* operation) const;
  AdAction* FindAction(const std::string& id) const;

  std::unique_ptr<AdBase> _advertisement;
  std::shared_ptr<AdArgs> _adArgs;
  std::map<std::string, std::shared_ptr<AdAction>> _AdAction;
};

template <class T>
std::shared_ptr<T> AdManager::CreateAdAction(const std::vector<std::string>& ids) {
  std::shared_ptr<T> action = AdAction::Create<T>();
  for (const std::string& id : ids) {
    if (_AdAction.contains(id)) {
      engine::Debug::LogError("CreateAdAction is contain:" + id);
      continue;
    }
    _AdAction[id] = action;
  }
  return action;
}

template <class T>
void AdManager::InitKind(const std::vector<std::string>& ids, std::vector<std::string> AdArgs::*idList,
                         std::shared_ptr<AdEventListen> AdArgs::*listener) {
  if (!_adArgs) {
    engine::Debug::LogError("AdArgs参数为空,请先执行InitSdkID");
    return;
  }
  (*_adArgs).*idList = ids;
  (*_adArgs).*listener = CreateAdAction<T>(ids)->Adevent();
}

}  // namespace MerrowGames
