#pragma once
// The game's side of the app's native layer. Calls go to the current Android
// activity through the Java bridge (AndroidSDKBridge holds the state and makes
// them; the statics here forward to it). Answers come back as text messages to
// the object "sdkBridge", which carries this component; each is handed to the
// AndroidSDKBridge operation of the same name.
//
// When its object starts, the component names it "sdkBridge", keeps it across
// scene loads and, once the player has agreed to the privacy terms, starts the
// ad SDK (nothing reaches the native layer before that).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/io/JsonTree.h"
#include "engine/platform/NativeMessageReceiver.h"
#include "services/GameRoleInfo.h"
#include "services/PlatformDef.h"

struct BasicInfo;

class SDKBridge : public engine::Behaviour, public engine::NativeMessageReceiver {
 public:
  using SDKLifeDelegate = std::function<void()>;
  using SDKResultDelegate = std::function<void(bool result)>;
  // userId and token are empty when there are none.
  using SdkloginResultDelegate =
      std::function<void(bool result, const std::string& userId, const std::string& token, const std::string& desc)>;
  using SDKPayResultDelegate = std::function<void(bool result, const std::string& gameExt)>;
  // The orders are a JSON array, or none.
  using SDKQueryResultDelegate = std::function<void(bool result, const std::optional<engine::JsonTree>& orders)>;
  using SDKRewardedVideoAdCallbackDelegate =
      std::function<void(const std::string& placementName, int callbackType, bool rewarded)>;
  using SDKInterstitalAdCallbackDelegate = std::function<void(const std::string& placementName, int callbackType)>;
  using SDKBannerAdCallbackDelegate = std::function<void(const std::string& placementName, int callbackType)>;
  using SDKOfferwallAdCallbackDelegate = std::function<void(const std::string& placementName, int callbackType,
                                                            int credits, int totalCredits, bool totalCreditsFlag)>;
  using OnSubsOrderUpdatedDelegate = std::function<void()>;
  using OnCutoutChangeDelegate = std::function<void(const std::vector<int>& cutouts)>;
  using TextMap = std::map<std::string, std::string>;

  static constexpr const char* kObjectName = "sdkBridge";

  // Set on the object in the scene.
  bool isTest = false;      // test build: no ad SDK, every ad succeeds at once
  bool withOutSDK = false;  // build without the native SDK: the ad layer's debug lines

  SDKBridge();
  void Reflect(engine::Fields& fields) override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // Raised when the application comes back to the front (resumed or focused):
  // a full-screen ad that covered it has gone.
  static inline engine::Event<> onForeground;

  // ---- calls with callers
  static void InitBridge(SDKLifeDelegate ready);
  static void KestleLog(const std::string& msg);
  static void InitSdk(SDKResultDelegate result);
  static void InitSdk(SDKResultDelegate result, bool mustInitSuccess);  // the flag is not read
  static void Login(SdkloginResultDelegate result, PlatformDef platform);
  static void OnCreateRoleSuc(const GameRoleInfo& role);
  static void OnLoginServerSuc(const GameRoleInfo& role);
  static void ShowRewardedVideo(const std::string& placementName, SDKRewardedVideoAdCallbackDelegate progress);
  static void ShowInterstital(const std::string& placementName, SDKInterstitalAdCallbackDelegate progress);
  // position 0 puts the banner at the top, any other value at the bottom.
  static void CreateBanner(const std::string& placementName, int position, SDKBannerAdCallbackDelegate progress);
  static void DestroyBanner();
  // The native value of `key`, `defaultVal` when it has none or before InitBridge.
  static std::string GetConfig(const std::string& key, const std::string& defaultVal);
  static void Pay(const std::string& productCode, float amount, const std::string& currency,
                  const std::string& gameOrderId, const std::string& gameExt, SDKPayResultDelegate result);
  static void TrackEvent(const std::string& eventName, const std::string& eventToken, const TextMap& data);

  // ---- calls no game code makes
  static void Logout();
  static void ShareWithFb(const std::string& shareUrl, const std::string& imgPath, SDKResultDelegate result);
  static void RateUs();
  static void OpenMarketDetailPage();
  static int GetFlavors();
  static std::int64_t GetLastInitTime();
  static std::string GetSdkEnvironment();
  static void QueryHistoryOrders(SDKQueryResultDelegate result);
  static void OnCreateRoleFail(int eCode, const std::string& msg);
  static void OnLoginServerFail(int eCode, const std::string& msg);
  static void UpdateRoleInfo(const GameRoleInfo& role);
  static void SetUserProperty(const TextMap& properties);
  static void SensorsTrack(const std::string& eventId, const TextMap& properties);
  static void ShowExitDialog(SDKResultDelegate result);
  static void CloseGame();
  static bool IsMobileContected();
  static bool IsNetworkContected();
  static bool IsAppInstalled(const std::string& packageName);
  static std::string GetBasicInfoJson();
  static BasicInfo GetBasicInfo();
  static void ShowOfferwall(const std::string& placementName, SDKOfferwallAdCallbackDelegate progress);
  // Width and height; empty when the native answer is not two numbers.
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
  static void SetOnCutoutChangeDelegate(OnCutoutChangeDelegate listener);
  static void SetOnSubsOrderUpdatedDelegate(OnSubsOrderUpdatedDelegate listener);
  static void TrackEvent(const std::string& eventName, const std::string& eventToken);
  // Runs `action` after `seconds` of game time on `owner`, unless the owner goes first.
  static void DelayAction(engine::Behaviour* owner, float seconds, std::function<void()> action);

 private:
  // Registers the ad units and starts the live backend.
  void StartAdSdk();
  int consentToken_ = 0;
};
