/*
 * Answers questions about the app, its ads and the device by calling Java, and hands payments and
 * settings to SDKBridge. Some queries test the platform first and give an empty or false answer
 * elsewhere; the others go straight to Java, so their callers must already be on Android. The
 * activity is looked up afresh for each call, and the one value remembered between calls is the
 * advertising id.
 */
#include "services/SdkUtils.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/Handheld.h"
#include "services/AndroidSDKBridge.h"
#include "services/SDKBridge.h"

namespace {
bool OnAndroidPlatform() { return engine::Application::platform == engine::RuntimePlatform::Android; }
}  // namespace

// Runs a member query on Android and gives the fallback elsewhere. R is deduced from both
// arguments, so they must agree exactly: std::string() works where "" would not compile. The
// template is defined here, so it serves this file's queries.
template <class R>
R SdkUtils::OnAndroid(R (SdkUtils::*query)() const, R fallback) const {
  return OnAndroidPlatform() ? (this->*query)() : fallback;
}

void SdkUtils::Pay(const std::string& productCode, float amount, const std::string& currency,
                   const std::string& gameOrderId, const std::string& gameExt,
                   std::function<void(bool, const std::string&)> sdkDelegate) {
  // The answer may come after this method has returned, so the delegate is moved into the lambda
  // and lives there. An empty delegate is allowed: the result is still logged, after the
  // delegate's turn.
  SDKBridge::Pay(
      productCode, amount, currency, gameOrderId, gameExt,
      [sdkDelegate = std::move(sdkDelegate)](bool result, const std::string& answeredExt) {
        if (sdkDelegate) sdkDelegate(result, answeredExt);
        engine::Debug::Log(std::string("游戏调用Pay结果") + (result ? "True" : "False") + " gameExt:" + answeredExt);
      });
}

std::string SdkUtils::GetConfig(const std::string& key, const std::string& defaultVal) {
  return SDKBridge::GetConfig(key, defaultVal);
}

engine::AndroidJavaObject SdkUtils::GetMainActivity() const {
  // Reads the static field of the player class that holds the running activity, so no activity
  // object is stored that could become outdated.
  return engine::AndroidJavaClass(AndroidSDKBridge::kPlayerClass)
      .GetStatic<engine::AndroidJavaObject>("currentActivity");
}

std::vector<std::string> SdkUtils::GetAdParam() const {
  return OnAndroid(&SdkUtils::GetAdParamAndroid, std::vector<std::string>());
}
std::vector<std::string> SdkUtils::GetAdParamAndroid() const {
  return GetMainActivity().Call<std::vector<std::string>>("getAdParam");
}
bool SdkUtils::GetAdTest() const { return OnAndroid(&SdkUtils::GetAdTestAndroid, false); }
bool SdkUtils::GetAdTestAndroid() const { return GetMainActivity().Call<bool>("getIsAdTest"); }
bool SdkUtils::GetAdDebug() const { return OnAndroid(&SdkUtils::GetIsAdDebug, false); }
bool SdkUtils::GetIsAdDebug() const { return GetMainActivity().Call<bool>("getIsAdDebug"); }
bool SdkUtils::GetUmTestAndroid() const { return GetMainActivity().Call<bool>("getIsUmTest"); }
bool SdkUtils::GetUmDebugAndroid() const { return GetMainActivity().Call<bool>("getIsUmDebug"); }

// OnAndroid takes queries without arguments, so the two A/B test lookups check the platform
// themselves. The && stops before the Java call on other platforms and answers false.
bool SdkUtils::IsABTestKey(const std::string& key, const std::string& value) const {
  return OnAndroidPlatform() && IsABTestAndroid(key, value);
}
bool SdkUtils::IsABTestAndroid(const std::string& key, const std::string& value) const {
  return GetMainActivity().Call<bool>("isABTestKey", key, value);
}
std::string SdkUtils::GetABTestKey(const std::string& key) const {
  return OnAndroidPlatform() ? GetABTestAndroid(key) : std::string();
}
std::string SdkUtils::GetABTestAndroid(const std::string& key) const {
  return GetMainActivity().Call<std::string>("getABTestValue", key);
}

std::string SdkUtils::GetUmAppKey() const { return OnAndroid(&SdkUtils::GetAndroidUmAppKey, std::string()); }
std::string SdkUtils::GetAndroidUmAppKey() const { return GetMainActivity().Call<std::string>("getUmAppkey"); }
std::string SdkUtils::GetUmChannel() const { return OnAndroid(&SdkUtils::GetAndroidUmChannel, std::string()); }
std::string SdkUtils::GetAndroidUmChannel() const { return GetMainActivity().Call<std::string>("getUmChannel"); }

std::string SdkUtils::GetGaID() {
  // Only a non-empty id is kept. While Java answers with an empty text, each call asks again;
  // after the first real id, Java is not asked any more.
  if (_gaidTemp.empty()) _gaidTemp = GetMainActivity().Call<std::string>("getGoogleAdsID");
  return _gaidTemp;
}

std::string SdkUtils::GetVersion() const { return GetMainActivity().Call<std::string>("getVersion"); }
int SdkUtils::GetVersionCode() const { return GetMainActivity().Call<int>("getBuildId"); }
std::string SdkUtils::GetPackName() const { return GetMainActivity().Call<std::string>("getPackName"); }

void SdkUtils::AdjustTrackEvent(const std::string& eventName) const {
  GetMainActivity().Call("adjustEvent", eventName);
}

void SdkUtils::AdjustTrackEventParam(const std::string& eventName,
                                     const std::map<std::string, std::string>& map) const {
  GetMainActivity().Call("adjustEventParam", eventName, std::vector<std::string>(), std::vector<std::string>());
}

// This query and GetMemory call static methods of the utility class, so they need no current
// activity.
std::string SdkUtils::GetBuildBrand() const {
  return engine::AndroidJavaClass(kUtilityClass).CallStatic<std::string>("GetBuildBrand");
}

float SdkUtils::GetMemory() const { return engine::AndroidJavaClass(kUtilityClass).CallStatic<float>("getMemory"); }

void SdkUtils::GooglePay(const std::string& orderId) const { engine::AndroidJavaObject utility(kUtilityClass); }

engine::AndroidJavaObject SdkUtils::GetAndroidClass(const std::string& package, const std::string& className) const {
  // The static field is expected to bear the class's own name: package "a.b" with class "C" reads
  // field "C" of "a.b.C".
  return engine::AndroidJavaClass(package + "." + className).GetStatic<engine::AndroidJavaObject>(className);
}

void SdkUtils::Shake(bool flag) const {
  // False does nothing; it does not stop a vibration already running.
  if (flag) engine::Handheld::Vibrate();
}
