/*
 * Answers the game's ad calls by looking up the placement's script and sending timed JSON reports
 * to the bridge object. The constructor installs handlers on the activity and the native-ad class,
 * and those that capture this object need it alive whenever the game calls them. Full-screen
 * requests meet in ShowFullScreen, where fullScreenInFlight_ lets one ad run at a time. Reports
 * for the three full-screen kinds and the banner share one JSON builder, while the native ad just
 * switches a flag.
 */
#include "engine/platform/SimulatedAds.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/platform/NativeMessages.h"
#include "engine/platform/SimulatedNative.h"

namespace engine {
namespace {

using K = JavaKind;

constexpr int kVideo = 1, kInterstitial = 2, kBanner = 3, kOfferwall = 4;
constexpr int kOpened = 1, kFailed = 2, kClosed = 3;
constexpr int kGravityTop = 48, kGravityBottom = 80;

// The ordered JSON type keeps members in the order they are added. A closed, rewarded video for
// placement "p" gives {"adType":1,"placementName":"p","callbackType":3,"rewarded":1}; an
// interstitial drops the rewarded argument.
std::string AdCallBack(int adType, const std::string& placement, int callbackType, bool rewarded) {
  nlohmann::ordered_json report{{"adType", adType}, {"placementName", placement}, {"callbackType", callbackType}};
  if (adType == kVideo) report["rewarded"] = rewarded ? 1 : 0;
  if (adType == kOfferwall) {
    report["credits"] = 0;
    report["totalCredits"] = 0;
    report["totalCreditsFlag"] = 0;
  }
  return report.dump();
}

}  // namespace

SimulatedAds::SimulatedAds(SimulatedNative& native) : native_(native) {
  DefineFullScreen(native_.activity());
  DefineBannerAndMrec(native_.activity());
  DefineNativeAds();
}

void SimulatedAds::DefineFullScreen(JavaInstance& activity) {
  for (const auto& [method, type] : {std::pair{"showRewardedVideo", kVideo},
                                     std::pair{"showInterstitial", kInterstitial}, std::pair{"showOfferwall", kOfferwall}}) {
    activity.DefineMethod(method, {K::String},
                          [this, adType = type](const JavaArgs& args) { ShowFullScreen(adType, args[0].AsString()); });
  }
}

void SimulatedAds::Report(int adType, const std::string& placement, int callbackType, bool rewarded,
                          double delaySeconds) {
  native_.AnswerBridge("AdCallBack", AdCallBack(adType, placement, callbackType, rewarded), delaySeconds);
}

void SimulatedAds::ShowFullScreen(int adType, const std::string& placement) {
  const double delay = native_.settings().answerDelay;
  // This test comes before the script lookup, so a placement scripted as silent still gets a
  // failed report while another ad is in flight.
  if (fullScreenInFlight_) {
    Report(adType, placement, kFailed, false, delay);
    return;
  }
  const AdScript script = native_.settings().AdFor(placement);
  switch (script.outcome) {
    case AdOutcome::Silent:
      return;
    case AdOutcome::Failed:
      Report(adType, placement, kFailed, false, delay);
      return;
    case AdOutcome::NoClose:
    case AdOutcome::Closed:
      break;
  }
  // Raised at the request and not when the opened report falls due, so a second request in the
  // same frame is refused. Failed and silent requests have returned by now and block nothing.
  fullScreenInFlight_ = true;
  Report(adType, placement, kOpened, false, delay);
  // The flag stays up here because the close action below is what lowers it, so later full-screen
  // requests report failure.
  if (script.outcome == AdOutcome::NoClose) return;
  // Built now, so settings changed while the ad runs do not alter its result.
  const std::string closed = AdCallBack(adType, placement, kClosed, script.rewarded);
  // With a delay of 0.5 and a duration of 2, opened falls due at 0.5 and closed at 2.5. The flag
  // drops before the message is posted, so the game can ask for its next ad while handling the
  // close.
  native_.schedule().After(delay + script.duration, [this, closed] {
    fullScreenInFlight_ = false;
    NativeMessages::Post(SimulatedNative::kBridgeObject, "AdCallBack", closed);
  });
}

void SimulatedAds::DefineBannerAndMrec(JavaInstance& activity) {
  activity.DefineMethod("createBanner", {K::String, K::Int}, [this](const JavaArgs& args) {
    const std::string placement = args[0].AsString();
    const int gravity = args[1].AsInt();
    // A wrong gravity is logged, and the request then goes on as usual.
    if (gravity != kGravityTop && gravity != kGravityBottom) {
      Debug::LogWarning("Native: createBanner was given the gravity " + std::to_string(gravity) + ", not 48 or 80");
    }
    const AdOutcome outcome = native_.settings().AdFor(placement).outcome;
    if (outcome == AdOutcome::Silent) return;
    const bool opens = outcome != AdOutcome::Failed;
    // Changes at the call, ahead of the delayed report. A failed request leaves a banner that is
    // already visible as it was.
    bannerVisible_ = bannerVisible_ || opens;
    Report(kBanner, placement, opens ? kOpened : kFailed, false, native_.settings().answerDelay);
  });
  activity.DefineMethod("destroyBanner", {}, [this](const JavaArgs&) { bannerVisible_ = false; });
  activity.DefineMethod("getMrecSize", {}, K::String, [](const JavaArgs&) { return JavaValue("[300,250]"); });
  activity.DefineMethod("showMrec", {K::String, K::Int, K::Int}, [](const JavaArgs&) {});
  activity.DefineMethod("hideMrec", {}, [](const JavaArgs&) {});
}

void SimulatedAds::DefineNativeAds() {
  JavaInstance& controller = native_.runtime().DefineClass(kNativeAdClass);
  controller.DefineMethod("ShowAd", {}, [this](const JavaArgs&) { nativeAdVisible_ = true; });
  controller.DefineMethod("RemoveAd", {}, [this](const JavaArgs&) { nativeAdVisible_ = false; });
}

}  // namespace engine
