/*
 * Builds the simulated phone and carries its answers to the game. The constructor publishes the
 * activity and lets each part define its Java methods on it or on the runtime. Answers then take
 * one of two routes through the real-time schedule: messages go on to NativeMessages, and proxy
 * calls to the main-thread queue. Settings are read when a request is made, and their scripted
 * messages are scheduled whenever settings are put in place.
 */
#include "engine/platform/SimulatedNative.h"

#include "engine/core/Time.h"
#include "engine/platform/AndroidJavaProxy.h"
#include "engine/platform/JavaHashMap.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/NativeMessages.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/platform/SimulatedDormantAds.h"
#include "engine/platform/SimulatedSdk.h"

namespace engine {

SimulatedNative::SimulatedNative(SimulatedNativeSettings settings)
    : settings_(std::move(settings)), activity_(std::make_shared<JavaInstance>(kActivityClass)) {
  runtime_.DefineClass(kActivityClass);
  // The game gets the activity through this field, so it must be the same instance the parts below
  // define their methods on.
  runtime_.DefineClass(kPlayerClass).SetField("currentActivity", JavaValue(activity_));
  vibrator_ = std::make_unique<SimulatedVibrator>(runtime_, *activity_);
  // The parts receive this object while it is still being built, so the runtime, activity and
  // settings they reach for must be ready before them.
  sdk_ = std::make_unique<SimulatedSdk>(*this);
  ads_ = std::make_unique<SimulatedAds>(*this);
  dormantAds_ = std::make_unique<SimulatedDormantAds>(*this);
  DefineJavaHashMap(runtime_);
  ScheduleScriptedMessages();
}

// Defined here, where the parts held by unique_ptr are complete types; the header only declares
// them forward.
SimulatedNative::~SimulatedNative() = default;

bool SimulatedNative::LoadSettings(const std::string& path) {
  SimulatedNativeSettings loaded;
  const bool clean = SimulatedNativeSettings::Load(path, loaded);
  // Runs even when the load had problems, so the previous settings are replaced either way.
  SetSettings(std::move(loaded));
  return clean;
}

bool SimulatedNative::FromJson(std::string_view text) {
  SimulatedNativeSettings loaded;
  const bool clean = SimulatedNativeSettings::FromJson(text, loaded);
  SetSettings(std::move(loaded));
  return clean;
}

void SimulatedNative::SetSettings(SimulatedNativeSettings settings) {
  // Messages already scheduled from the earlier settings stay scheduled.
  settings_ = std::move(settings);
  ScheduleScriptedMessages();
}

void SimulatedNative::ScheduleScriptedMessages() {
  for (const ScriptedNativeMessage& m : settings_.messages) {
    // `at` is a moment on the real-time clock, so it is turned into a delay: at 10 with the clock
    // on 4 gives 6. A moment already past gives a negative delay.
    SendMessage(m.object, m.method, m.text, m.at - Time::realtimeSinceStartup);
  }
}

void SimulatedNative::SendMessage(std::string object, std::string method, std::string text, double delaySeconds) {
  schedule_.After(delaySeconds, [object = std::move(object), method = std::move(method), text = std::move(text)] {
    NativeMessages::Post(object, method, text);
  });
}

void SimulatedNative::AnswerBridge(std::string method, std::string text) {
  AnswerBridge(std::move(method), std::move(text), settings_.answerDelay);
}

void SimulatedNative::AnswerBridge(std::string method, std::string text, double delaySeconds) {
  SendMessage(kBridgeObject, std::move(method), std::move(text), delaySeconds);
}

void SimulatedNative::InvokeProxy(std::shared_ptr<AndroidJavaProxy> proxy, std::string method, JavaArgs args,
                                  double delaySeconds) {
  // The shared pointer held by the action keeps the proxy alive until the call is made.
  schedule_.After(delaySeconds, [proxy = std::move(proxy), method = std::move(method), args = std::move(args)] {
    PostToProxy(proxy, method, args);
  });
}

void SimulatedNative::PostToProxy(std::shared_ptr<AndroidJavaProxy> proxy, std::string method, JavaArgs args) {
  // A null proxy is dropped here, which also covers the calls scheduled by InvokeProxy.
  if (!proxy) return;
  MainThreadQueue::Post(
      [proxy = std::move(proxy), method = std::move(method), args = std::move(args)] { proxy->Invoke(method, args); });
}

bool SimulatedNative::bannerVisible() const { return ads_->bannerVisible(); }
bool SimulatedNative::nativeAdVisible() const { return ads_->nativeAdVisible(); }
bool SimulatedNative::fullScreenAdInFlight() const { return ads_->fullScreenInFlight(); }

}  // namespace engine
