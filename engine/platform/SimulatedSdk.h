#pragma once
// The app's own SDK on the simulated activity: start-up, guest login, payment,
// remote keys, logging and device queries, and the utility class
// "com.boltline.tamber.CommonCoreUtil". Answers go to the object "sdkBridge"
// after the settings' answer delay:
//
//   isEnableLog() -> boolean              settings.enableLog
//   onGameReady()                         "SdkLife" "onSdkReady" (unless settings.ready is false)
//   kestleLog(String)                     logged as "[native] " + the line
//   init()                                "SdkInitCallBack" "0", or "1" on failure
//   login()                               "LoginCallBack" {"statusCode", "userId", "token", "desc"}
//   onCreateRoleSuc / onLoginServerSuc / updateRoleInfo(String)   a role record; not JSON is logged
//   onCreateRoleFail / onLoginServerFail(int code, String msg)
//   getConfig(String key, String default) -> String                settings.config, else the default
//   startPay(product, amount, currency, order id, extra: 5 x String)  "PayCallBack" {"statusCode", "gameExtra"};
//                                         a completed payment joins the store's history (settings.orders)
//   queryHistoryOrders()                  "QueryOrderCallBack": settings.orders as a JSON array
//   share(String {"sharePlatform", "shareUrl", "imgPath"})          "ShareCallBack" {"statusCode", "platform"}
//   showExitDialog()                      "OnExitCallBack" "0"
//   closeGame()                           the application quits
//   trackEvent(String name, String token, String json)  setUserProperty(String json)  sensorsTrack(String json)
//   rateUs() openMarketDetailPage() showTermsOfService() showPrivacyPolicy() ShowSplash()
//   showWebDialog(String url, String errorPage)  showToast(String): logged
//   finishCapture(String path)            logged; the layer writes no file
//   adjustEvent(String)  adjustEventParam(String, String[], String[])
//   getFlavors() -> int 0                 getLastInitTime() -> long: Unix ms of the last successful init, else 0
//   getSdkEnvironment() -> "simulated"    isNetworkConnected() / isMobileContected() -> settings.networkConnected
//   isAppInstalled(String) -> false       getBasicInfo() -> String: the device record as JSON
//   getNotchHeight() -> int               pixels above the screen's safe area
//   getAdParam() -> String[] {}           getIsAdTest / getIsAdDebug / getIsUmTest / getIsUmDebug() -> false
//   isABTestKey(String key, String value) -> boolean: config[key] == value
//   getABTestValue(String key) -> String: config[key], else ""
//   getUmAppkey() -> ""                   getUmChannel() -> "simulated"
//   getGoogleAdsID() -> "00000000-0000-0000-0000-000000000000"
//   getVersion() -> the application's version   getBuildId() -> int 1   getPackName() -> "com.boltline.tamber"
//
//   CommonCoreUtil   new()   static GetBuildBrand() -> String "Simulated"   static getMemory() -> float 4096 (MB)

#include <cstdint>

#include "engine/platform/JavaValue.h"

namespace engine {

class JavaInstance;
class SimulatedNative;

class SimulatedSdk {
 public:
  static constexpr const char* kUtilityClass = "com.boltline.tamber.CommonCoreUtil";

  explicit SimulatedSdk(SimulatedNative& native);

 private:
  void DefineStartUp(JavaInstance& activity);
  void DefineAccount(JavaInstance& activity);
  void DefineStore(JavaInstance& activity);
  void DefineRecords(JavaInstance& activity);
  void DefineQueries(JavaInstance& activity);
  void DefineUtilityClass();

  void AnswerInit();
  void AnswerLogin();
  void AnswerPay(const JavaArgs& args);

  SimulatedNative& native_;
  std::int64_t lastInitUnixMs_ = 0;
};

}  // namespace engine
