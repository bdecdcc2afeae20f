/*
 * Connects the game to the native layer in both directions. The constructor routes incoming
 * messages by method name to AndroidSDKBridge, and the static calls pass outgoing requests to the
 * same class, which does the work. Start publishes the scene's two flags and then starts the ad
 * SDK, at once or when the player agrees to the privacy terms. Whichever way the ad start is
 * reported, it sets GameGlobalData::InitAd and may end the loading screen. Returning to the front
 * raises onForeground for listeners elsewhere.
 */
#include "services/SDKBridge.h"

#include "core/app/GameGlobalData.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/io/JsonUtility.h"
#include "services/AdBannerAction.h"
#include "services/AdInterAction.h"
#include "services/AdManager.h"
#include "services/AdVideoAction.h"
#include "services/AndroidSDKBridge.h"
#include "services/BasicInfo.h"
#include "services/GamePrivacy.h"

using MerrowGames::AdManager;

SDKBridge::SDKBridge() {
  // The text is the method name carried by the native message, so it must stay equal to what the
  // native side sends. A new message needs a row here as well as its handler, whose signature is
  // one text in and nothing out.
  const std::pair<const char*, void (*)(const std::string&)> messages[] = {
      {"SdkLife", AndroidSDKBridge::SdkLife},
      {"SdkInitCallBack", AndroidSDKBridge::SdkInitCallBack},
      {"LoginCallBack", AndroidSDKBridge::LoginCallBack},
      {"AdCallBack", AndroidSDKBridge::AdCallBack},
      {"PayCallBack", AndroidSDKBridge::PayCallBack},
      {"LogoutCallBack", AndroidSDKBridge::LogoutCallBack},
      {"ShareCallBack", AndroidSDKBridge::ShareCallBack},
      {"QueryOrderCallBack", AndroidSDKBridge::QueryOrderCallBack},
      {"OnExitCallBack", AndroidSDKBridge::OnExitCallBack},
      {"OnCutoutChange", AndroidSDKBridge::OnCutoutChange},
      {"OnSubsOrderUpdated", AndroidSDKBridge::OnSubsOrderUpdated},
      {"CaptureScreenShots", AndroidSDKBridge::CaptureScreenShots},
  };
  for (const auto& [method, handler] : messages) ReceiveNativeMessage(method, handler);
}

// The two flags are stored with the scene object under these names; with a field name changed, the
// value set in the scene would no longer be found.
void SDKBridge::Reflect(engine::Fields& fields) {
  fields("isTest", isTest);
  fields("withOutSDK", withOutSDK);
}

void SDKBridge::Start() {
  // Native messages are addressed by object name, so the name is set here and does not depend on
  // what the scene calls the object.
  gameObject()->SetName(kObjectName);
  engine::Object::DontDestroyOnLoad(gameObject());
  // The flags are published before the consent check, so other code sees them even while the
  // player has not agreed. withOutSDK feeds two places: the global flag and the ad layer's debug
  // switch.
  GameGlobalData::WithOutSDK = withOutSDK;
  AdManager::Instance().isDebug = withOutSDK;
  GameGlobalData::IsGameTest = isTest;
  AdManager::Instance().isTest = isTest;
  // Nothing may reach the native layer before the player has agreed to the privacy terms.
  if (GamePrivacy::HasAgreed()) {
    StartAdSdk();
    return;
  }
  // Consent may come long after Start, when this object might be gone, so the handler holds a Ref
  // and tests it instead of using a bare this.
  engine::Ref<SDKBridge> self(this);
  consentToken_ = GamePrivacy::onAgreed.Add([self] {
    if (self == nullptr) return;
    // Unsubscribing before the start keeps a second raise of onAgreed from starting the ad SDK
    // again through this handler.
    GamePrivacy::onAgreed.Remove(self->consentToken_);
    self->StartAdSdk();
  });
}

// Drops a subscription still waiting for consent. The token can also be the initial 0, when Start
// found consent already given, or one the handler has already removed, so Remove has to accept
// both.
void SDKBridge::OnDestroy() { GamePrivacy::onAgreed.Remove(consentToken_); }

// Called once consent is known, from Start or from the onAgreed handler; it does not check consent
// itself, so a new caller must.
void SDKBridge::StartAdSdk() {
  AdManager& ads = AdManager::Instance();
  // The ad layer's start report, which the menu loading waits for along with its own chain.
  auto reportStarted = [] {
    engine::Debug::Log("The ad SDK has reported its start");
    // The flag is set before the loading state is tested. If loading has already finished, this
    // report is the later of the two and clears the screen; if not, just the flag is left behind
    // and no notification goes out from here.
    GameGlobalData::InitAd = true;
    if (GameGlobalData::IsLoadingFinish) ApplicationFacade::Instance().SendNotification("CLEAR_LOADING");
  };
  if (isTest) {
    reportStarted();  // a test build starts no ad SDK, so nothing else would report
    return;
  }
  // The keys go in first, then the units for banner, interstitial, video and merc, and CreateSDK
  // comes last, so that all units are registered before the backend starts and can report.
  ads.InitSdk(GameGlobalData::AD_APPKEY, GameGlobalData::AD_SECRET, GameGlobalData::AD_CHANNEL,
              GameGlobalData::AD_UMENKEY);
  ads.InitBanner<MerrowGames::AdBannerAction>({GameGlobalData::AD_BANNER});
  ads.InitInterstitial<MerrowGames::AdInterAction>({GameGlobalData::AD_INTER});
  ads.InitVideo<MerrowGames::AdVideoAction>({GameGlobalData::AD_VEDIO});
  ads.CreateAdAction<MerrowGames::AdMercAction>({GameGlobalData::AD_MERC});
  // The callback ignores both of its arguments, so any answer counts as the start report and a bad
  // one cannot hold up the loading screen. reportStarted captures nothing and is copied in, so it
  // stays valid after this method returns.
  ads.CreateSDK(AdManager::TYPE_OSTRER_SDK, [reportStarted](bool, const std::string&) { reportStarted(); });
}

// Focus raises the same event, so one return to the game can raise it twice; listeners must
// tolerate the repeat.
void SDKBridge::OnApplicationPause(bool paused) {
  if (!paused) onForeground.Invoke();
}

void SDKBridge::OnApplicationFocus(bool focused) {
  if (focused) onForeground.Invoke();
}

// ---- forwarders

void SDKBridge::InitBridge(SDKLifeDelegate ready) {
  // The ready callback is handed over before OnGameReady is called; keep this order, so that the
  // bridge is set up when the game declares itself ready.
  AndroidSDKBridge::InitBridge(std::move(ready));
  AndroidSDKBridge::OnGameReady();
}
void SDKBridge::KestleLog(const std::string& msg) { AndroidSDKBridge::KestleLog(msg); }
// Here and in the other forwarders the delegate is taken by value and moved on, so it must not be
// used after the call.
void SDKBridge::InitSdk(SDKResultDelegate result) { AndroidSDKBridge::InitSdk(std::move(result)); }
void SDKBridge::InitSdk(SDKResultDelegate result, bool mustInitSuccess) {
  AndroidSDKBridge::InitSdk(std::move(result));
}
void SDKBridge::Login(SdkloginResultDelegate result, PlatformDef platform) {
  AndroidSDKBridge::Login(std::move(result), platform);
}
void SDKBridge::OnCreateRoleSuc(const GameRoleInfo& role) { AndroidSDKBridge::OnCreateRoleSuc(role); }
void SDKBridge::OnLoginServerSuc(const GameRoleInfo& role) { AndroidSDKBridge::OnLoginServerSuc(role); }
void SDKBridge::ShowRewardedVideo(const std::string& placementName, SDKRewardedVideoAdCallbackDelegate progress) {
  AndroidSDKBridge::ShowRewardedVideo(placementName, std::move(progress));
}
void SDKBridge::ShowInterstital(const std::string& placementName, SDKInterstitalAdCallbackDelegate progress) {
  AndroidSDKBridge::ShowInterstital(placementName, std::move(progress));
}
void SDKBridge::CreateBanner(const std::string& placementName, int position, SDKBannerAdCallbackDelegate progress) {
  AndroidSDKBridge::CreateBanner(placementName, position, std::move(progress));
}
void SDKBridge::DestroyBanner() { AndroidSDKBridge::DestroyBanner(); }
std::string SDKBridge::GetConfig(const std::string& key, const std::string& defaultVal) {
  return AndroidSDKBridge::GetConfig(key, defaultVal);
}
void SDKBridge::Pay(const std::string& productCode, float amount, const std::string& currency,
                    const std::string& gameOrderId, const std::string& gameExt, SDKPayResultDelegate result) {
  AndroidSDKBridge::Pay(productCode, amount, currency, gameOrderId, gameExt, std::move(result));
}
void SDKBridge::TrackEvent(const std::string& eventName, const std::string& eventToken, const TextMap& data) {
  AndroidSDKBridge::TrackEvent(eventName, eventToken, data);
}
void SDKBridge::Logout() { AndroidSDKBridge::Logout(); }
void SDKBridge::ShareWithFb(const std::string& shareUrl, const std::string& imgPath, SDKResultDelegate result) {
  AndroidSDKBridge::ShareWithFb(shareUrl, imgPath, std::move(result));
}
void SDKBridge::RateUs() { AndroidSDKBridge::RateUs(); }
void SDKBridge::OpenMarketDetailPage() { AndroidSDKBridge::OpenMarketDetailPage(); }
int SDKBridge::GetFlavors() { return AndroidSDKBridge::GetFlavors(); }
std::int64_t SDKBridge::GetLastInitTime() { return AndroidSDKBridge::GetLastInitTime(); }
std::string SDKBridge::GetSdkEnvironment() { return AndroidSDKBridge::GetSdkEnvironment(); }
void SDKBridge::QueryHistoryOrders(SDKQueryResultDelegate result) {
  AndroidSDKBridge::QueryHistoryOrders(std::move(result));
}
void SDKBridge::OnCreateRoleFail(int eCode, const std::string& msg) { AndroidSDKBridge::OnCreateRoleFail(eCode, msg); }
void SDKBridge::OnLoginServerFail(int eCode, const std::string& msg) {
  AndroidSDKBridge::OnLoginServerFail(eCode, msg);
}
void SDKBridge::UpdateRoleInfo(const GameRoleInfo& role) { AndroidSDKBridge::UpdateRoleInfo(role); }
void SDKBridge::SetUserProperty(const TextMap& properties) { AndroidSDKBridge::SetUserProperty(properties); }
void SDKBridge::SensorsTrack(const std::string& eventId, const TextMap& properties) {
  AndroidSDKBridge::SensorsTrack(eventId, properties);
}
void SDKBridge::ShowExitDialog(SDKResultDelegate result) { AndroidSDKBridge::ShowExitDialog(std::move(result)); }
void SDKBridge::CloseGame() { AndroidSDKBridge::CloseGame(); }
bool SDKBridge::IsMobileContected() { return AndroidSDKBridge::IsMobileContected(); }
bool SDKBridge::IsNetworkContected() { return AndroidSDKBridge::IsNetworkContected(); }
bool SDKBridge::IsAppInstalled(const std::string& packageName) { return AndroidSDKBridge::IsAppInstalled(packageName); }
std::string SDKBridge::GetBasicInfoJson() { return AndroidSDKBridge::GetBasicInfoJson(); }
// Parses the JSON text of GetBasicInfoJson into a record. Returning it by value needs the full
// type, which the header only declares; callers must include BasicInfo.h too.
BasicInfo SDKBridge::GetBasicInfo() {
  BasicInfo info;
  std::string error;
  // An unreadable record is not reported to the caller: the warning goes to the log and info is
  // returned regardless, so its fields may not come from the device.
  if (!engine::JsonUtility::FromJson(GetBasicInfoJson(), info, &error)) {
    engine::Debug::LogWarning("GetBasicInfo: the native device record is unreadable: " + error);
  }
  return info;
}
void SDKBridge::ShowOfferwall(const std::string& placementName, SDKOfferwallAdCallbackDelegate progress) {
  AndroidSDKBridge::ShowOfferwall(placementName, std::move(progress));
}
std::vector<int> SDKBridge::GetMrecSize() { return AndroidSDKBridge::GetMrecSize(); }
void SDKBridge::ShowMrec(const std::string& placementName, int centerX, int centerY) {
  AndroidSDKBridge::ShowMrec(placementName, centerX, centerY);
}
void SDKBridge::HideMrec() { AndroidSDKBridge::HideMrec(); }
void SDKBridge::Mailto() { AndroidSDKBridge::Mailto(); }
void SDKBridge::ShowWebDialog(const std::string& url, const std::string& errorPage) {
  AndroidSDKBridge::ShowWebDialog(url, errorPage);
}
void SDKBridge::ShowTermsOfService() { AndroidSDKBridge::ShowTermsOfService(); }
void SDKBridge::ShowPrivacyPolicy() { AndroidSDKBridge::ShowPrivacyPolicy(); }
void SDKBridge::ShowToast(const std::string& msg) { AndroidSDKBridge::ShowToast(msg); }
bool SDKBridge::IsSubscribed() { return AndroidSDKBridge::IsSubscribed(); }
void SDKBridge::Vibrate(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes, int repeat) {
  AndroidSDKBridge::Vibrate(timings, amplitudes, repeat);
}
void SDKBridge::CancelVibrate() { AndroidSDKBridge::CancelVibrate(); }
int SDKBridge::GetNotchHeight() { return AndroidSDKBridge::GetNotchHeight(); }
void SDKBridge::SetOnCutoutChangeDelegate(OnCutoutChangeDelegate listener) {
  AndroidSDKBridge::SetOnCutoutChangeDelegate(std::move(listener));
}
void SDKBridge::SetOnSubsOrderUpdatedDelegate(OnSubsOrderUpdatedDelegate listener) {
  AndroidSDKBridge::SetOnSubsOrderUpdatedDelegate(std::move(listener));
}
void SDKBridge::TrackEvent(const std::string& eventName, const std::string& eventToken) {
  AndroidSDKBridge::TrackEvent(eventName, eventToken);
}

namespace {
// Both parameters are by value on purpose: they are kept in the coroutine's own frame, so the
// action survives the wait after DelayAction has returned. A reference would dangle.
engine::Coroutine RunAfter(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds(seconds);
  action();
}
}  // namespace

void SDKBridge::DelayAction(engine::Behaviour* owner, float seconds, std::function<void()> action) {
  // The coroutine belongs to the owner, which ties the wait to its life. With a null owner the
  // action is dropped, not run at once.
  if (owner) owner->StartCoroutine(RunAfter(seconds, std::move(action)));
}
