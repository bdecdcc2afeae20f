/*
 * Starts the native SDK and turns its ad reports into game events. Start-up is a chain from Init
 * through OnReady and OnInitResult to OnLogin, each step begun by the bridge's answer to the one
 * before, and it ends in AnswerStartUp. Videos and interstitials have one slot each, filled by
 * Ask, marked by Opened and emptied by Ended, while a watchdog feeds in a failure if the reports
 * stop. Init has to come before any ad request, because the report handlers read the events in
 * _adArgs. Banners and native ads use no slot and no watchdog.
 */
#include "services/OstrerSDK.h"

#include <charconv>

#include "combat_screens/loadad/LoadAdView.h"
#include "core/app/TimeManager.h"
#include "core/data/GamePrefsHelper.h"
#include "core/framework/DateTime.h"
#include "core/framework/GameUtils.h"
#include "core/framework/PluginExtensions.h"
#include "core/framework/Timer.h"
#include "core/ui/UIViewManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/AndroidJavaObject.h"
#include "services/AdManager.h"
#include "services/AnalyzeManager.h"
#include "services/GameRoleInfo.h"
#include "services/InAppPayManager.h"
#include "services/SDKBridge.h"

namespace MerrowGames {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The whole text has to be a number. "123x" parses as 123 but leaves `end` before the x, so it is
// refused, as are an empty text and a value too large for 64 bits.
std::int64_t ReadTicks(const std::string& text) {
  std::int64_t ticks = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::Debug::LogWarning("The stored creation time \"" + text + "\" is not a whole number: 0 is sent");
    return 0;
  }
  return ticks;
}

}  // namespace

OstrerSDK::~OstrerSDK() {
  // The foreground subscription and the timers would otherwise outlive the backend they call into.
  SDKBridge::onForeground.Remove(foregroundToken_);
  PluginExtensions::CancelGracefully(startUpWatchdog_);
  for (Kind kind : {Kind::Video, Kind::Interstitial}) {
    if (Slot(kind)) PluginExtensions::CancelGracefully(Slot(kind)->watchdog);
  }
}

// Id, name and platform id all take the user id. The creation time comes from the saved
// preferences and the login time from the moment of the call, so two calls give different roles.
GameRoleInfo OstrerSDK::MakeRole(const std::string& userId) {
  GameRoleInfo role;
  role.roleId = role.roleName = role.platformUId = userId;
  role.roleLevel = 1;
  role.vipLevel = 1;
  role.serverId = "1";
  role.serverName = "1";
  role.guildId = "guaa";
  role.roleCTime = ReadTicks(GamePrefsHelper::Instance().GetCreateTime());
  role.loginTime = DateTime::Now().Ticks();
  return role;
}

// ---- start-up: ready, init, clock, guest login, role, callback

void OstrerSDK::Init(std::shared_ptr<AdArgs> args, InitCallback callback) {
  _adArgs = std::move(args);
  callback_ = std::move(callback);
  // Callback, subscription and watchdog are in place before InitBridge is called, so even a ready
  // report that arrives during that call finds them.
  foregroundToken_ = SDKBridge::onForeground.Add(Bound([](OstrerSDK& sdk) { sdk.OnForeground(); }));
  startUpWatchdog_ = Timer::Register(
      kStartUpWatchdogSeconds, Bound([](OstrerSDK& sdk) {
        if (sdk.answered_) return;
        engine::Debug::LogError("The native SDK did not finish its start within 10 s: counted as a failed start");
        // The answer depends on how far the start got. If initialisation succeeded and only the
        // login is outstanding, the stored true is reported; if it never answered, the result is
        // false.
        sdk.AnswerStartUp(sdk.initResult_.value_or(false));
      }),
      nullptr, false, /*useRealTime=*/true);
  SDKBridge::InitBridge(Bound([](OstrerSDK& sdk) { sdk.OnReady(); }));
}

void OstrerSDK::OnReady() {
  if (readyHandled_) {
    engine::Debug::LogWarning("SdkLife onSdkReady again: ignored");
    return;
  }
  // Set before InitSdk, so a repeated ready report cannot initialise the SDK twice.
  readyHandled_ = true;
  SDKBridge::InitSdk(Bound([](OstrerSDK& sdk, bool result) { sdk.OnInitResult(result); }));
}

void OstrerSDK::OnInitResult(bool result) {
  // Stored before the login starts, because the start-up watchdog reads it to tell a slow login
  // from an initialisation that never answered.
  initResult_ = result;
  SDKBridge::KestleLog(std::string("游戏调用SdkInit结果") + TrueFalse(result));
  if (!result) {
    engine::Debug::LogError("SDK初始化失败");
    AnswerStartUp(false);
    return;
  }
  TimeManager::Instance().Sync(GameUtils::GetCurrentTimeStamp());
  SDKBridge::Login(Bound([](OstrerSDK& sdk, bool ok, const std::string& userId, const std::string&,
                            const std::string& desc) { sdk.OnLogin(ok, userId, desc); }),
                   PlatformDef::GUEST);
}

void OstrerSDK::OnLogin(bool result, const std::string& userId, const std::string& desc) {
  if (loginHandled_) {
    engine::Debug::LogWarning("A second login answer: ignored");
    return;
  }
  // Keeps the role reports and the query for old orders to one run, whatever the number of login
  // answers.
  loginHandled_ = true;
  SDKBridge::KestleLog(std::string("游戏调用Login结果") + TrueFalse(result));
  if (result) {
    // One role object serves both reports, so they carry the same login time.
    const GameRoleInfo role = MakeRole(userId);
    SDKBridge::OnCreateRoleSuc(role);
    SDKBridge::OnLoginServerSuc(role);
    SDKBridge::KestleLog("userId:" + userId);
    // Orders the store completed while the game could not hear of it (killed, or pending) are granted now.
    InAppPayManager::Instance().QueryHistoryOrders();
  } else {
    SDKBridge::KestleLog("desc:" + desc);
  }
  AnswerStartUp(true);  // the start-up reports the initialisation, not the login
}

void OstrerSDK::AnswerStartUp(bool result) {
  // The login and the watchdog can both get here, and the first one wins. A login after the
  // timeout still reports its role and queries orders, but the callback is not called again.
  if (answered_) return;
  answered_ = true;
  PluginExtensions::CancelGracefully(startUpWatchdog_);
  if (callback_) callback_(result, "");
}

// ---- videos and interstitials

void OstrerSDK::Ask(Kind kind, const std::string& id, const std::string& scene) {
  std::optional<FullScreenAd>& slot = Slot(kind);
  // The old watchdog knows only the kind, not the ad. Left running, it would fire early and fail
  // the new ad in the same slot.
  if (slot) PluginExtensions::CancelGracefully(slot->watchdog);
  slot = FullScreenAd{id, scene, false, nullptr};
  Watch(kind, kOpeningWatchdogSeconds);
}

void OstrerSDK::ShowVideo(const std::string& id, const std::string& scene) {
  AdBase::ShowVideo(id, scene);
  // The slot is filled before the bridge call; a report that found it empty would be dropped as
  // one nobody asked for.
  Ask(Kind::Video, id, scene);
  SDKBridge::ShowRewardedVideo(scene, Bound([](OstrerSDK& sdk, const std::string& placement, int type, bool rewarded) {
                                 sdk.OnVideoProgress(placement, type, rewarded);
                               }));
}

void OstrerSDK::ShowInterstitial(const std::string& id, const std::string& scene) {
  AdBase::ShowInterstitial(id, scene);
  Ask(Kind::Interstitial, id, scene);
  SDKBridge::ShowInterstital(scene, Bound([](OstrerSDK& sdk, const std::string& placement, int type) {
                               sdk.OnInterstitialProgress(placement, type);
                             }));
  engine::Debug::Log(ShowInterstitialLine(id, scene));
}

// Reports are matched by kind alone. The placement name they bring is only logged, so a late
// report for a replaced ad is taken as one for the ad now in the slot.
OstrerSDK::FullScreenAd* OstrerSDK::Awaiting(Kind kind, const char* report) {
  std::optional<FullScreenAd>& slot = Slot(kind);
  if (!slot) {
    engine::Debug::LogWarning(std::string(report) + " for an ad nobody asked for: ignored");
    return nullptr;
  }
  return &*slot;
}

// Needs a filled slot, which the report handlers check through Awaiting. The watchdog for opening
// is replaced here by the longer one for an open ad.
void OstrerSDK::Opened(Kind kind) {
  Slot(kind)->opened = true;
  engine::Time::timeScale = 0;
  engine::AudioListener::pause = true;
  UIViewManager::Instance().HideView<LoadAdView>();
  Watch(kind, kOpenWatchdogSeconds);
}

std::string OstrerSDK::Ended(Kind kind) {
  std::optional<FullScreenAd>& slot = Slot(kind);
  // Copied out first, since the reset destroys the slot's strings.
  std::string id = slot->id;
  PluginExtensions::CancelGracefully(slot->watchdog);
  slot.reset();
  const std::optional<FullScreenAd>& other = Slot(kind == Kind::Video ? Kind::Interstitial : Kind::Video);
  // Time and sound stay stopped while the other kind is on screen: a video that ends over an open
  // interstitial changes neither. A request that has not opened yet does not hold them.
  if (!other || !other->opened) {
    engine::Time::timeScale = 1;
    engine::AudioListener::pause = false;
  }
  return id;
}

void OstrerSDK::OnVideoProgress(const std::string& placementName, int callbackType, bool rewarded) {
  if (!Awaiting(Kind::Video, "A video report")) return;
  engine::AudioListener::pause = false;
  // This copy of the pointer keeps the event object alive while its listeners run.
  const std::shared_ptr<AdEventListen> videoEvent = _adArgs->VideoEvent;
  switch (callbackType) {
    case kOpened:
      Opened(Kind::Video);
      AnalyzeManager::Instance().Reward_Open();
      AdEventListen::Raise(videoEvent->OnShow, Slot(Kind::Video)->id);
      break;
    case kFailed:
      AdEventListen::Raise(videoEvent->OnCloseVideo, Ended(Kind::Video), false);
      break;
    case kClosed: {
      // The ad is ended before any listener runs, so a listener finds the slot free and may ask
      // for the next video. The reward is raised before the close.
      const std::string id = Ended(Kind::Video);
      if (rewarded) {
        AdEventListen::Raise(videoEvent->OnReward, id, "video", 0.0f);
        AdEventListen::Raise(videoEvent->OnCloseVideo, id, true);
      } else {
        AdEventListen::Raise(videoEvent->OnCloseVideo, id, false);
      }
      break;
    }
    default:
      break;
  }
  SDKBridge::KestleLog("rewardedVideoAd->placementName:" + placementName +
                       " callbackType:" + std::to_string(callbackType) + " rewarded:" + TrueFalse(rewarded));
}

void OstrerSDK::OnInterstitialProgress(const std::string& placementName, int callbackType) {
  if (!Awaiting(Kind::Interstitial, "An interstitial report")) return;
  switch (callbackType) {
    case kOpened:
      Opened(Kind::Interstitial);
      AnalyzeManager::Instance().Inter_Open();
      break;
    case kFailed:
      // No completion for a failed interstitial, but the request is over: the next one may go.
      AdManager::Instance().DropRequest(Ended(Kind::Interstitial));
      // An ad that failed before opening never reached Opened, which hides the loading view, so it
      // is hidden here.
      UIViewManager::Instance().HideView<LoadAdView>();
      break;
    case kClosed:
      AdEventListen::Raise(_adArgs->InterstitialEvent->OnClose, Ended(Kind::Interstitial));
      UIViewManager::Instance().HideView<LoadAdView>();
      break;
    default:
      break;
  }
  SDKBridge::KestleLog("interstitalAd->placementName:" + placementName +
                       " callbackType:" + std::to_string(callbackType));
}

void OstrerSDK::Watch(Kind kind, float seconds) {
  FullScreenAd& ad = *Slot(kind);
  PluginExtensions::CancelGracefully(ad.watchdog);
  // Real time is needed because Opened sets the time scale to 0, and a timer on game time would
  // then never fire.
  ad.watchdog = Timer::Register(seconds, Bound([kind](OstrerSDK& sdk) { sdk.GiveUp(kind); }), nullptr, false,
                                /*useRealTime=*/true);
}

void OstrerSDK::GiveUp(Kind kind) {
  // A copy, because the failure handling below empties the slot and still logs the placement
  // afterwards. The slot is filled whenever this runs, since Ended cancels the watchdog.
  const FullScreenAd ad = *Slot(kind);
  engine::Debug::LogWarning("The native layer never reported the end of the ad " + ad.placement + " (" +
                            (ad.opened ? "opened" : "never opened") + "): it counts as failed");
  if (kind == Kind::Video) {
    OnVideoProgress(ad.placement, kFailed, false);
  } else {
    // The caller is answered before the failure report, because the kFailed branch only drops the
    // request and raises no completion.
    AdManager::Instance().FailRequest(ad.id);
    OnInterstitialProgress(ad.placement, kFailed);
  }
}

void OstrerSDK::OnForeground() {
  // Back in front, the ad's screen has gone: its closing report is due at once.
  for (Kind kind : {Kind::Video, Kind::Interstitial}) {
    // Only an opened ad gets the short wait; one still loading keeps its 30 seconds. A closing
    // report within the second cancels the timer through Ended.
    if (Slot(kind) && Slot(kind)->opened) Watch(kind, kForegroundGraceSeconds);
  }
}

// ---- banner and native ads

void OstrerSDK::ShowBanner(const std::string& id, const std::string& scene) {
  AdBase::ShowBanner(id, scene);
  // One banner at a time: further calls reach the base class but create nothing until RemoveBanner
  // clears the flag.
  if (isHasShowBanner) return;
  isHasShowBanner = true;
  // Captures nothing, so a late banner report does not touch the backend object.
  SDKBridge::CreateBanner(scene, 1, [](const std::string& placementName, int callbackType) {
    SDKBridge::KestleLog("bannerAd->placementName:" + placementName + " callbackType:" + std::to_string(callbackType));
  });
}

void OstrerSDK::RemoveBanner() {
  AdBase::RemoveBanner();
  if (!isHasShowBanner) return;
  isHasShowBanner = false;
  SDKBridge::DestroyBanner();
}

void OstrerSDK::ShowNative(const std::string& id, const std::string& scene) {
  AdBase::ShowNative(id, scene);
  DebugLog("[native]广告展示................");
  engine::AndroidJavaClass(kNativeAdClass).CallStatic("ShowAd");
}

void OstrerSDK::RemoveNative() {
  AdBase::RemoveNative();
  DebugLog("[native]广告展示................");
  engine::AndroidJavaClass(kNativeAdClass).CallStatic("RemoveAd");
}

void OstrerSDK::SetDebug(bool flag) { _isDebug = flag; }

// Readiness is not asked of the native layer. An ad that cannot be shown surfaces later, as a
// failed report or through the opening watchdog.
bool OstrerSDK::IsLoad(const std::string& id) { return true; }

void OstrerSDK::onAdLoadWithPos(int adPos) { AdEventListen::Raise(_adArgs->VideoEvent->OnLoad, std::to_string(adPos)); }

void OstrerSDK::onError() { engine::Debug::LogError(" sdk Ad error"); }

}  // namespace MerrowGames
