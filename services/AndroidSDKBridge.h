#pragma once
// The state of the native bridge and the Java calls on the current activity,
// and the handling of every message the native layer sends to "sdkBridge".
// Each request that expects an answer keeps its delegate, replacing the one
// kept before; a kept delegate stays kept after it has run.
//
// Messages are outside input: a text that is not of the expected form, or that
// lacks a member its kind needs, is logged and dropped without answering anyone.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AndroidJavaObject.h"
#include "services/SDKBridge.h"

class AndroidSDKBridge {
 public:
  static constexpr const char* kPlayerClass = "com.kestle3d.player.KestlePlayer";
  // tempInitStatus
  static constexpr int kInitIdle = 2, kInitWaiting = -1, kInitSucceeded = 0, kInitFailed = 1;

  static inline SDKBridge::SDKLifeDelegate onSdkReadyDelegate;
  static inline SDKBridge::SDKResultDelegate initResultDelegate;
  static inline SDKBridge::SDKResultDelegate logoutResultDelegate;  // nothing sets it
  static inline SDKBridge::SDKResultDelegate fbShareResultDelegate;
  static inline SDKBridge::SDKResultDelegate kkShareResultDelegate;
  static inline SDKBridge::SDKPayResultDelegate payResultDelegate;
  static inline SDKBridge::SDKQueryResultDelegate queryResultDelegate;
  static inline SDKBridge::SDKResultDelegate exitResultDelegate;
  static inline SDKBridge::SdkloginResultDelegate loginResultDelegate;
  static inline SDKBridge::SDKRewardedVideoAdCallbackDelegate rewardeVideoAdCallbackDelegate;
  static inline SDKBridge::SDKInterstitalAdCallbackDelegate interstitalAdCallbackDelegate;
  static inline SDKBridge::SDKBannerAdCallbackDelegate bannerAdCallbackDelegate;
  static inline SDKBridge::SDKOfferwallAdCallbackDelegate offerwallAdCallbackDelegate;
  static inline SDKBridge::OnSubsOrderUpdatedDelegate subsOrderUpdatedDelegate;
  static inline SDKBridge::OnCutoutChangeDelegate onCutoutChangeDelegate;

  static inline int tempInitStatus = kInitIdle;
  static inline std::optional<engine::AndroidJavaClass> jc;  // the engine's player class
  static inline engine::AndroidJavaObject jo;                // the current activity; null before InitBridge
  static inline bool isEnableLog = false;
  static inline std::string loginUserId;
  static inline std::string loginUserToken;  // handed out once, then cleared; never logged
  static inline std::optional<std::vector<int>> lastCutouts;

  // ---- calls
  static void InitBridge(SDKBridge::SDKLifeDelegate ready);
  static void OnGameReady();
  static void KestleLog(const std::string& msg);
  static void InitSdk(SDKBridge::SDKResultDelegate result);
  static void Login(SDKBridge::SdkloginResultDelegate result, PlatformDef platform);
  static void OnCreateRoleSuc(const GameRoleInfo& role);
  static void OnLoginServerSuc(const GameRoleInfo& role);
  static void ShowRewardedVideo(const std::string& placementName,
                                SDKBridge::SDKRewardedVideoAdCallbackDelegate progress);
  static void ShowInterstital(const std::string& placementName, SDKBridge::SDKInterstitalAdCallbackDelegate progress);
  static void CreateBanner(const std::string& placementName, int position,
                           SDKBridge::SDKBannerAdCallbackDelegate progress);
  static void DestroyBanner();
  static std::string GetConfig(const std::string& key, const std::string& defaultVal);
  static void Pay(const std::string& productCode, float amount, const std::string& currency,
                  const std::string& gameOrderId, const std::string& gameExt, SDKBridge::SDKPayResultDelegate result);
  static void TrackEvent(const std::string& eventName, const std::string& eventToken, const SDKBridge::TextMap& data);
  static void Logout();
  static void ShareWithFb(const std::string& shareUrl, const std::string& imgPath, SDKBridge::SDKResultDelegate result);
  static void RateUs();
  static void OpenMarketDetailPage();
  static int GetFlavors();
  static std::int64_t GetLastInitTime();
  static std::string GetSdkEnvironment();
  static void QueryHistoryOrders(SDKBridge::SDKQueryResultDelegate result);
  static void OnCreateRoleFail(int eCode, const std::string& msg);
  static void OnLoginServerFail(int eCode, const std::string& msg);
  static void UpdateRoleInfo(const GameRoleInfo& role);
  static void SetUserProperty(const SDKBridge::TextMap& properties);
  static void SensorsTrack(const std::string& eventId, const SDKBridge::TextMap& properties);
  static void ShowExitDialog(SDKBridge::SDKResultDelegate result);
  static void CloseGame();
  static bool IsMobileContected();
  static bool IsNetworkContected();
  static bool IsAppInstalled(const std::string& packageName);
  static std::string GetBasicInfoJson();
  static void ShowOfferwall(const std::string& placementName, SDKBridge::SDKOfferwallAdCallbackDelegate progress);
  static std::vector<int> GetMrecSize();
  static void ShowMrec(const std::string& placementName, int centerX, int centerY);
  static void HideMrec();
  static void Mailto();
  static void ShowWebDialog(const std::string& url, const std::string& errorPage);
  static void ShowTermsOfService();
  static void ShowPrivacyPolicy();
  static void ShowToast(const std::string& msg);
  static bool IsSubscribed();
  static void Vibrate(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes, int repeat);
  static void CancelVibrate();
  static int GetNotchHeight();
  static void SetOnCutoutChangeDelegate(SDKBridge::OnCutoutChangeDelegate listener);
  static void SetOnSubsOrderUpdatedDelegate(SDKBridge::OnSubsOrderUpdatedDelegate listener);
  static void TrackEvent(const std::string& eventName, const std::string& eventToken);

  // ---- messages to "sdkBridge"
  static void SdkLife(const std::string& text);
  static void SdkInitCallBack(const std::string& text);
  static void LoginCallBack(const std::string& text);
  static void AdCallBack(const std::string& text);
  static void PayCallBack(const std::string& text);
  static void LogoutCallBack(const std::string& text);
  static void ShareCallBack(const std::string& text);
  static void QueryOrderCallBack(const std::string& text);
  static void OnExitCallBack(const std::string& text);
  static void OnCutoutChange(const std::string& text);
  static void OnSubsOrderUpdated(const std::string& text);
  // Captures the screen to the bare file name `text` in the persistent data folder, then tells the native layer.
  static void CaptureScreenShots(const std::string& text);

 private:
  // Runs the kept init delegate with the status, then goes idle.
  static void AnswerInit();
  static void AnswerLogin(bool result, const std::string& userId, const std::string& token, const std::string& desc);
};
