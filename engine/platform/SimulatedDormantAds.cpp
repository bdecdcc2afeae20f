/*
 * Simulates two ad networks with one shared set of steps, each network keeping its own listener
 * and list of loaded units. The two Define methods translate differently shaped Java calls into
 * Init, Load and Show. Init has to come first, since Load and Show do nothing for the game without
 * a listener. Load puts a unit in the list once the answer delay has passed, and Show accepts a
 * unit found there.
 */
#include "engine/platform/SimulatedDormantAds.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/AndroidJavaProxy.h"
#include "engine/platform/SimulatedNative.h"

namespace engine {
namespace {

using K = JavaKind;
const std::string kReward = "Reward";
const std::string kBanner = "Banner";

}  // namespace

// Looks the type up with find, so asking about a type that was never loaded adds no entry to the
// map.
bool SimulatedDormantAds::Network::IsLoaded(const std::string& type, const std::string& id) const {
  auto it = loaded.find(type);
  return it != loaded.end() && std::find(it->second.begin(), it->second.end(), id) != it->second.end();
}

SimulatedDormantAds::SimulatedDormantAds(SimulatedNative& native) : native_(native) {
  DefineTouTiao();
  DefineDuoDuo();
}

void SimulatedDormantAds::DefineTouTiao() {
  JavaRuntime& runtime = native_.runtime();
  runtime.DefineClass("com.toutiao.ads.TTAdManagerHolder")
      .DefineMethod("ADSDKInit", {K::Proxy, K::String, K::String},
                    [this](const JavaArgs& args) { Init(touTiao_, args[0].AsProxy()); });
  for (const auto& [className, type] : {std::pair{"com.toutiao.ads.TouTiaoRewardAdManager", "Reward"},
                                        std::pair{"com.toutiao.ads.TouTiaoInterstitialAdManager", "Interstitial"},
                                        std::pair{"com.toutiao.ads.TouTiaoBannerAdManager", "Banner"}}) {
    // Each handler captures its own copy of this string, so it does not depend on the loop's
    // variables.
    const std::string adType = type;
    JavaInstance& manager = runtime.DefineClass(className);
    manager.DefineMethod("LoadAd", {K::String},
                         [this, adType](const JavaArgs& args) { Load(touTiao_, adType, args[0].AsString()); });
    // The call names no unit, so the newest load is taken: after loading "a" then "b", "b" is
    // shown. With nothing loaded the empty id fails the check in Show, which reports onError. The
    // conditional yields a copy of the id, which matters because Show erases from this same list.
    manager.DefineMethod("ShowAd", {}, [this, adType](const JavaArgs&) {
      const auto& ids = touTiao_.loaded[adType];
      Show(touTiao_, adType, ids.empty() ? std::string() : ids.back());
    });
    manager.DefineMethod("TouTiaoIsReady", {}, K::Bool,
                         [this, adType](const JavaArgs&) { return JavaValue(!touTiao_.loaded[adType].empty()); });
    if (adType == kBanner) {
      // Forgets every loaded banner unit at once and tells the listener nothing.
      manager.DefineMethod("RemoveAd", {}, [this](const JavaArgs&) { touTiao_.loaded.erase(kBanner); });
    }
  }
}

// Units are numbers here and become decimal text, so unit 7 is stored as "7" and takes the ad
// script of placement "7".
void SimulatedDormantAds::DefineDuoDuo() {
  JavaInstance& activity = native_.activity();
  activity.DefineMethod("ADSDKInit", {K::Proxy}, [this](const JavaArgs& args) { Init(duoDuo_, args[0].AsProxy()); });
  activity.DefineMethod("request", {K::Int},
                        [this](const JavaArgs& args) { Load(duoDuo_, kReward, std::to_string(args[0].AsInt())); });
  activity.DefineMethod("ShowAD", {K::Int},
                        [this](const JavaArgs& args) { Show(duoDuo_, kReward, std::to_string(args[0].AsInt())); });
  activity.DefineMethod("isLoadedAD", {K::Int}, K::Bool, [this](const JavaArgs& args) {
    return JavaValue(duoDuo_.IsLoaded(kReward, std::to_string(args[0].AsInt())));
  });
}

// A second initialisation replaces the listener, and a null one clears it, after which loads are
// refused with a warning. No ad script is consulted, so initialisation with a listener always
// reports success.
void SimulatedDormantAds::Init(Network& network, std::shared_ptr<AndroidJavaProxy> listener) {
  network.listener = std::move(listener);
  if (!network.listener) {
    Debug::LogWarning(std::string("Native: ") + network.name + " initialised without a listener");
    return;
  }
  native_.InvokeProxy(network.listener, "onAdInitSuccess", {}, native_.settings().answerDelay);
}

// Closed and NoClose go on, Failed reports and stops, and Silent stops without a word. The two
// outcomes that go on differ later, in Show.
bool SimulatedDormantAds::Proceeds(Network& network, const std::string& type, const AdScript& script,
                                   const char* failure) {
  if (script.outcome == AdOutcome::Failed) {
    native_.InvokeProxy(network.listener, "onError", {type, failure}, native_.settings().answerDelay);
  }
  return script.outcome == AdOutcome::Closed || script.outcome == AdOutcome::NoClose;
}

void SimulatedDormantAds::Load(Network& network, const std::string& type, const std::string& id) {
  if (!network.listener) {
    Debug::LogWarning(std::string("Native: ") + network.name + " asked to load " + id + " before its initialisation");
    return;
  }
  const double delay = native_.settings().answerDelay;
  if (!Proceeds(network, type, native_.settings().AdFor(id), "no fill")) return;
  // The network is captured by reference because it is a member of this object; type and id are
  // copied because the caller's strings may be gone when the action runs.
  native_.schedule().After(delay, [this, &network, type, id] {
    // The unit is listed before the listener is told, so a game that shows the ad from
    // onAdLoadFinish finds it loaded. PostToProxy is used because the delay has already passed;
    // InvokeProxy would schedule again.
    network.loaded[type].push_back(id);
    native_.PostToProxy(network.listener, "onAdLoadFinish", {type, id});
  });
}

void SimulatedDormantAds::Show(Network& network, const std::string& type, const std::string& id) {
  if (!network.listener) return;
  const double delay = native_.settings().answerDelay;
  if (!network.IsLoaded(type, id)) {
    native_.InvokeProxy(network.listener, "onError", {type, "ad not loaded"}, delay);
    return;
  }
  // Happens before the script is read, so a show that fails or stays silent uses up the load too.
  // Banners stay listed and can be shown again.
  if (type != kBanner) std::erase(network.loaded[type], id);  // a full-screen ad plays once per load
  // Read again at the show, so a test can let a load succeed and then make the show fail.
  const AdScript script = native_.settings().AdFor(id);
  if (!Proceeds(network, type, script, "show failed")) return;
  native_.InvokeProxy(network.listener, "onAdShow", {type}, delay);
  if (script.outcome == AdOutcome::NoClose || type == kBanner) return;
  const double closes = delay + script.duration;
  // Falls due at the same time as the close and is asked for first; the schedule keeps that order,
  // so the listener hears of the skip before the close. With a delay of 0.5 and a duration of 3,
  // both come at 3.5.
  if (type == kReward && !script.rewarded) native_.InvokeProxy(network.listener, "onSkippedVideo", {type}, closes);
  native_.InvokeProxy(network.listener, "onAdClose", {type, id}, closes);
}

}  // namespace engine
