#pragma once
// The native utilities game code calls outside advertising: store payments,
// native configuration values, the current Android activity, the analytics
// test flags and a store-review request; and the activity's and the app's
// utility class's queries that no game code calls. Payments and configuration
// go through SDKBridge; the rest call the activity, read each time from the
// engine's player class, or "com.boltline.tamber.CommonCoreUtil".

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "engine/platform/AndroidJavaObject.h"

class SdkUtils : public Singleton<SdkUtils> {
 public:
  static constexpr const char* kUtilityClass = "com.boltline.tamber.CommonCoreUtil";

  // Starts a store payment; `sdkDelegate(result, gameExt)` gets the native answer
  // (only the latest payment is answered), then the result is logged.
  void Pay(const std::string& productCode, float amount, const std::string& currency, const std::string& gameOrderId,
           const std::string& gameExt, std::function<void(bool, const std::string&)> sdkDelegate);
  // The native value of `key`, `defaultVal` when the native layer has none.
  static std::string GetConfig(const std::string& key, const std::string& defaultVal);
  // The current activity: the static field "currentActivity" of the engine's player class.
  engine::AndroidJavaObject GetMainActivity() const;
  bool GetUmTest() const { return false; }
  bool GetUmDebug() const { return false; }
  // This game asks for no store review.
  void GoToAppStoreReview() {}

  // ---- no game code calls these
  std::vector<std::string> GetAdParam() const;
  std::vector<std::string> GetAdParamAndroid() const;
  bool GetAdTest() const;
  bool GetAdTestAndroid() const;
  bool GetAdDebug() const;
  bool GetIsAdDebug() const;
  bool GetUmTestAndroid() const;
  bool GetUmDebugAndroid() const;
  bool IsABTestKey(const std::string& key, const std::string& value) const;
  bool IsABTestAndroid(const std::string& key, const std::string& value) const;
  std::string GetABTestKey(const std::string& key) const;
  std::string GetABTestAndroid(const std::string& key) const;
  std::string GetUmAppKey() const;
  std::string GetAndroidUmAppKey() const;
  std::string GetUmChannel() const;
  std::string GetAndroidUmChannel() const;
  // Asked once, then answered from the cache while it is not empty.
  std::string GetGaID();
  std::string GetVersion() const;
  int GetVersionCode() const;
  std::string GetPackName() const;
  void AdjustTrackEvent(const std::string& eventName) const;
  // The map is not read: the native side takes two empty arrays.
  void AdjustTrackEventParam(const std::string& eventName, const std::map<std::string, std::string>& map) const;
  std::string GetBuildBrand() const;
  float GetMemory() const;  // megabytes
  // Only makes the utility class's object.
  void GooglePay(const std::string& orderId) const;
  // The static field `className` of the class `package` + "." + `className`.
  engine::AndroidJavaObject GetAndroidClass(const std::string& package, const std::string& className) const;
  // One pulse of the device's own vibration when `flag` is set.
  void Shake(bool flag) const;

  std::string _gaidTemp;  // the cached advertising id

 private:
  friend class Singleton<SdkUtils>;
  SdkUtils() = default;
  // The Android query when the game runs on Android, else `fallback`.
  template <class R>
  R OnAndroid(R (SdkUtils::*query)() const, R fallback) const;
};
