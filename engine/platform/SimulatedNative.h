#pragma once
// The phone's native code, simulated: the Java classes the game calls, under
// their Java names, answering as the app's own native layer does. Every answer
// (a message to a game object, or a call of a proxy the game passed) comes
// after a delay of real time and through the main-thread queue, so it reaches
// the game on a later frame, never inside the call. Settings say how each
// request is answered (SimulatedNativeSettings); a test may change them
// between calls. Calls the layer does not know are logged once by the runtime
// and answer defaults.
//
// The classes, each part's header listing its methods and answers:
//   com.kestle3d.player.KestlePlayer   static field "currentActivity": the activity,
//                                      class com.boltline.tamber.MainActivity
//   activity: start-up, account, payment, remote keys, logging, device queries   SimulatedSdk
//   com.boltline.tamber.CommonCoreUtil                                            SimulatedSdk
//   activity: videos, interstitials, offerwall, banner, mrec                     SimulatedAds
//   com.agent.ads.NativeController                                                SimulatedAds
//   com.toutiao.ads.* and the activity's ADSDKInit, request, ShowAD, isLoadedAD   SimulatedDormantAds
//   android.os.Vibrator, android.os.VibrationEffect, activity vibration          SimulatedVibrator
//   java.util.HashMap                                                             JavaHashMap
//
// Make it after the engine and drop it before; one at a time.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/JavaRuntime.h"
#include "engine/platform/NativeSchedule.h"
#include "engine/platform/SimulatedNativeSettings.h"
#include "engine/platform/SimulatedVibrator.h"

namespace engine {

class AndroidJavaProxy;
class SimulatedSdk;
class SimulatedAds;
class SimulatedDormantAds;

class SimulatedNative {
 public:
  static constexpr const char* kPlayerClass = "com.kestle3d.player.KestlePlayer";
  static constexpr const char* kActivityClass = "com.boltline.tamber.MainActivity";
  // The object the app's native layer sends its answers to.
  static constexpr const char* kBridgeObject = "sdkBridge";

  explicit SimulatedNative(SimulatedNativeSettings settings = {});
  ~SimulatedNative();
  SimulatedNative(const SimulatedNative&) = delete;
  SimulatedNative& operator=(const SimulatedNative&) = delete;

  // Replace the settings (from a file, or JSON text); see SimulatedNativeSettings
  // for the form. Their scripted messages are scheduled at once. False when
  // anything was wrong (logged; the defaults stand in for it).
  bool LoadSettings(const std::string& path);
  bool FromJson(std::string_view text);
  void SetSettings(SimulatedNativeSettings settings);
  // Read at each request: a test may change outcomes between calls.
  SimulatedNativeSettings& settings() { return settings_; }

  // Sends a message to the game object `object` after `delaySeconds` of real time.
  void SendMessage(std::string object, std::string method, std::string text, double delaySeconds);
  // The same to the bridge object, after the settings' answer delay.
  void AnswerBridge(std::string method, std::string text);
  void AnswerBridge(std::string method, std::string text, double delaySeconds);
  // Calls `method` of a proxy the game passed, after `delaySeconds` of real time.
  void InvokeProxy(std::shared_ptr<AndroidJavaProxy> proxy, std::string method, JavaArgs args, double delaySeconds);
  // The same through the main-thread queue only, for answers already due.
  static void PostToProxy(std::shared_ptr<AndroidJavaProxy> proxy, std::string method, JavaArgs args);

  // What the game asked for.
  const std::vector<JavaCall>& calls() const { return runtime_.calls(); }
  int CallCount(std::string_view method) const { return runtime_.CallCount(method); }
  const JavaCall* LastCall(std::string_view method) const { return runtime_.LastCall(method); }
  const std::vector<VibrationRecord>& vibrations() const { return vibrator_->records(); }
  bool bannerVisible() const;
  bool nativeAdVisible() const;
  // A video, interstitial or offerwall is open or about to open.
  bool fullScreenAdInFlight() const;

  JavaRuntime& runtime() { return runtime_; }
  NativeSchedule& schedule() { return schedule_; }
  JavaInstance& activity() { return *activity_; }

 private:
  void ScheduleScriptedMessages();

  JavaRuntime runtime_;
  NativeSchedule schedule_;
  SimulatedNativeSettings settings_;
  std::shared_ptr<JavaInstance> activity_;
  std::unique_ptr<SimulatedVibrator> vibrator_;
  std::unique_ptr<SimulatedSdk> sdk_;
  std::unique_ptr<SimulatedAds> ads_;
  std::unique_ptr<SimulatedDormantAds> dormantAds_;
};

}  // namespace engine
