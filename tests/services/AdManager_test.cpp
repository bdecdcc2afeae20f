/*
 * Exercises the ad facade from registration to the final answer, against a simulated native layer
 * whose outcome and timing each test scripts. A request marks its unit as in flight, the native
 * side reports how the ad ended, and the caller's callback is answered on a later frame, with a
 * Video_Close notification for rewarded videos. Callbacks write to a journal that includes the
 * frame number, so tests can check order and timing as well as results. A second fixture adds the
 * screen registry to follow the loading spinner and the game's time scale.
 */
#include "services/AdManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat_screens/loadad/LoadAdView.h"
#include "core/StoreFixture.h"
#include "core/app/GameGlobalData.h"
#include "services/AdVideoAction.h"
#include "services/OstrerSDK.h"
#include "services/ServicesFixture.h"
#include "support/ScreenFixture.h"

namespace {

using MerrowGames::AdManager;
using Strings = std::vector<std::string>;

class AdManagerTest : public ServicesFixture {
 protected:
  AdManager& ads = AdManager::Instance();
  // The ad layer started as the game starts it, after a consent given earlier.
  void StartAds(bool withOutSDK = false) {
    // Consent is stored and the flag set before any frame runs, so start-up sees both. A failed
    // assertion in this helper returns from the helper alone, and the calling test carries on.
    StoreConsent();
    CreateBridge()->withOutSDK = withOutSDK;
    e.Run(1.5f);
    ASSERT_TRUE(GameGlobalData::InitAd);
  }
  // Builds a callback that writes entries such as "video:true@12", where the number is the frame
  // on which the answer came, not the one on which the callback was made. The name is kept as a
  // pointer, so pass a string literal or something that lives as long as the callback.
  std::function<void(bool)> Record(const char* who) {
    return [this, who](bool result) {
      journal.push_back(std::string(who) + ":" + (result ? "true" : "false") + "@" +
                        std::to_string(engine::Time::frameCount));
    };
  }
  // "Video_Close" bodies as "id/flag".
  Strings VideoCloses() const {
    Strings out;
    for (const auto& n : notes->received) {
      if (n->Name() == "Video_Close")
        out.push_back(n->Bodys()[0].AsString() + "/" + (n->Bodys()[1].AsBool() ? "1" : "0"));
    }
    return out;
  }
  Strings journal;
};

// The "@0" entries prove that the answers come inside the calls, before a frame has run. The
// second of simulated time afterwards would expose native calls or notifications that were merely
// delayed.
TEST_F(AdManagerTest, TestModeAnswersEveryAdAtOnceAndReachesNoBackend) {
  ads.isTest = true;
  EXPECT_TRUE(ads.IsLoad("reward_revive", "reward_signin"));
  ads.ShowVideo("reward_revive", "reward_signin", Record("video"));
  ads.ShowInterstitial("interstitial_default", "interstitial_battle", Record("inter"));
  ads.ShowBanner("", "");
  EXPECT_EQ(journal, (Strings{"video:true@0", "inter:true@0"}));
  e.Run(1.0f);
  EXPECT_TRUE(native.calls().empty());
  EXPECT_TRUE(notes->received.empty());
}

// Units can be registered only once InitSdk has created the argument record; before that the call
// logs an error and adds nothing. A repeated id logs an error and keeps the existing action,
// compared here by pointer, while the new id in the same list is still added, giving two.
TEST_F(AdManagerTest, RegistrationNeedsTheRecordAndKeepsTheFirstActionOfAnId) {
  ads.InitVideo<MerrowGames::AdVideoAction>({"reward_revive"});
  EXPECT_TRUE(e.log.Contains("AdArgs参数为空,请先执行InitSdkID", engine::LogLevel::Error));
  EXPECT_TRUE(ads.adActions().empty());

  ads.InitSdk("k", "s", "Ostre", "u");
  ads.InitVideo<MerrowGames::AdVideoAction>({"reward_revive"});
  const auto first = ads.adActions().at("reward_revive");
  ads.CreateAdAction<MerrowGames::AdVideoAction>({"reward_revive", "reward_more"});
  EXPECT_TRUE(e.log.Contains("CreateAdAction is contain:reward_revive", engine::LogLevel::Error));
  EXPECT_EQ(ads.adActions().at("reward_revive"), first);
  EXPECT_EQ(ads.adActions().size(), 2u);
}

// Registering a unit is not enough to make it loadable: the same query turns from false to true
// once the ad layer has started. An unregistered id answers false and logs the id together with
// the path.
TEST_F(AdManagerTest, NothingIsLoadedBeforeTheAdLayerReportsItsStart) {
  ads.InitSdk("", "", "Ostre", "");
  ads.InitVideo<MerrowGames::AdVideoAction>({"reward_revive"});
  EXPECT_FALSE(ads.IsLoad("reward_revive", "reward_signin"));
  StartAds();
  EXPECT_TRUE(ads.IsLoad("reward_revive", "reward_signin"));
  EXPECT_FALSE(ads.IsLoad("reward_unknown", "reward_signin"));
  EXPECT_TRUE(e.log.Contains("IsLoad is not contain:reward_unknown, path : reward_signin", engine::LogLevel::Error));
}

TEST_F(AdManagerTest, StartUpRegistersTheFourUnits) {
  StartAds();
  Strings ids;
  for (const auto& [id, action] : ads.adActions()) ids.push_back(id);
  // The ids are compared as a whole in the container's iteration order, which is sorted and puts
  // the empty id first. A unit added at start-up has to be added here as well.
  EXPECT_EQ(ids, (Strings{"", "interstitial_default", "merc", "reward_revive"}));
  EXPECT_EQ(ads.adArgs()->InterstitialIDs, Strings{"interstitial_default"});
  EXPECT_EQ(ads.adArgs()->Appchannel, "Ostre");
}

// One way for a video to end. The flag watched is the answer the callback should get, and seen is
// the flag expected in Video_Close. They differ for a video closed early, which was seen but earns
// no reward.
struct VideoEnd {
  const char* name;
  engine::AdScript script;
  bool watched;
  bool seen;  // opened: counted toward the cap, restarting the interstitial clock
};

TEST_F(AdManagerTest, AVideoIsAnsweredOnceOnALaterFrameAfterVideoCloseCountedWhenItWasSeen) {
  StartAds();
  const VideoEnd cases[] = {
      {"rewarded", {engine::AdOutcome::Closed, true, 0.3}, true, true},
      {"closed early", {engine::AdOutcome::Closed, false, 0.3}, false, true},
      {"failed", {engine::AdOutcome::Failed, true, 0.3}, false, false},
  };
  for (const VideoEnd& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    notes->received.clear();
    // The script is set before the request so that it governs this showing. Its 0.3 seconds fit
    // well within the two seconds run below.
    native.settings().ads = c.script;
    int reportFrame = -1;
    // Notes the frame on which the notification goes out. The journal entry must carry the same
    // number, so the report and the answer share one frame.
    notes->then = [&](const auto&) { reportFrame = engine::Time::frameCount; };
    ads.ShowVideo("reward_revive", "reward_signin", Record("video"));
    EXPECT_TRUE(ads.IsRequestInFlight("reward_revive"));
    e.Run(2.0f);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].substr(0, journal[0].find('@')), c.watched ? "video:true" : "video:false");
    EXPECT_EQ(VideoCloses(), Strings{std::string("reward_revive/") + (c.seen ? "1" : "0")});
    EXPECT_EQ(journal[0].substr(journal[0].find('@') + 1), std::to_string(reportFrame));  // right after it
    EXPECT_FALSE(ads.IsRequestInFlight("reward_revive"));
  }
}

TEST_F(AdManagerTest, ACloseIsHandedToALaterFrameAndAStrayCloseIsIgnored) {
  ads.InitSdk("", "", "", "");
  ads.InitVideo<MerrowGames::AdVideoAction>({"reward_revive"});
  // Registers the callback without showing an ad, so the listener can be driven by hand with no
  // backend involved.
  ads.OnComplete("reward_revive", Record("video"));
  const std::shared_ptr<MerrowGames::AdEventListen> listener = ads.adArgs()->VideoEvent;
  listener->OnCloseVideo("reward_revive", true);
  listener->OnCloseVideo("reward_revive", true);  // a repeated report
  // Nothing is answered inside the listener call itself. Both reports arrive on frame 0, the
  // answer comes on frame 1, and the repeated report ends in a warning instead of a second reward.
  EXPECT_TRUE(journal.empty());
  e.Frame();
  EXPECT_EQ(journal, Strings{"video:true@1"});
  EXPECT_EQ(VideoCloses(), Strings{"reward_revive/1"});
  EXPECT_TRUE(e.log.Contains("with no request in flight: ignored", engine::LogLevel::Warning));
  e.Frames(3);
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(AdManagerTest, ASecondRequestOfAUnitInFlightIsRefused) {
  StartAds();
  ads.ShowVideo("reward_revive", "reward_signin", Record("first"));
  ads.ShowVideo("reward_revive", "reward_energy", Record("second"));
  // The refusal is immediate, on the same frame, and reaches only the second caller. The backend
  // is called once, and the first request keeps its own callback and is answered when its video
  // ends.
  EXPECT_EQ(journal, Strings{"second:false@" + std::to_string(engine::Time::frameCount)});
  EXPECT_EQ(native.CallCount("showRewardedVideo"), 1);
  e.Run(2.0f);
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[1].substr(0, journal[1].find('@')), "first:true");
}

// Interstitials send no Video_Close, and a failed one leaves its callback unanswered, unlike a
// failed video, which answers false. What matters then is that the unit is released, which the
// third request proves by being shown and answered.
TEST_F(AdManagerTest, InterstitialsAnswerTrueWhenClosedAndAFailedOneFreesTheUnit) {
  StartAds();
  ads.ShowInterstitial("interstitial_default", "interstitial_battle", Record("inter"));
  e.Run(2.0f);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].substr(0, journal[0].find('@')), "inter:true");
  EXPECT_TRUE(VideoCloses().empty());

  journal.clear();
  native.settings().ads.outcome = engine::AdOutcome::Failed;
  ads.ShowInterstitial("interstitial_default", "interstitial_battle", Record("failed"));
  e.Run(2.0f);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(ads.IsRequestInFlight("interstitial_default"));
  native.settings().ads.outcome = engine::AdOutcome::Closed;
  ads.ShowInterstitial("interstitial_default", "interstitial_battle", Record("next"));
  e.Run(2.0f);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].substr(0, journal[0].find('@')), "next:true");
}

TEST_F(AdManagerTest, AnInterstitialThatNeverClosesIsAnsweredFalse) {
  StartAds();
  native.settings().ads.outcome = engine::AdOutcome::NoClose;
  ads.ShowInterstitial("interstitial_default", "interstitial_battle", Record("inter"));
  // The run outlasts the watchdog by two seconds, leaving time for the false answer to be
  // delivered.
  e.Run(MerrowGames::OstrerSDK::kOpenWatchdogSeconds + 2);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].substr(0, journal[0].find('@')), "inter:false");
  // Time stands still while an ad is open, so giving up on a close that never comes must also set
  // the game running again.
  EXPECT_EQ(engine::Time::timeScale, 1);
}

// The first error alone would reload at 10 seconds. The second, at 6, moves that to 16: nothing
// may be loaded at 6 + 9.8 = 15.8, and the line must be there at 16.2.
TEST_F(AdManagerTest, AnErrorAsksTheUnitAgainAfterTenSecondsOfGameTime) {
  StartAds(/*withOutSDK=*/true);  // the backend's debug lines
  auto action = ads.adActions().at("reward_revive");
  action->OnError("reward_revive", "no fill");
  e.Run(6.0f);
  action->OnError("reward_revive", "no fill");  // restarts the ten seconds
  e.Run(9.8f);
  EXPECT_FALSE(e.log.Contains("LoadVideo-----------------------:reward_revive"));
  e.Run(0.4f);
  EXPECT_TRUE(e.log.Contains("LoadVideo-----------------------:reward_revive"));
}

TEST_F(AdManagerTest, KindsWithoutABackendMakeNone) {
  ads.InitSdk("", "", "", "");
  // The 7 matches neither named kind and stands for an unknown one. In each case the backend stays
  // null, and a banner request then logs an error instead of using it.
  for (int kind : {AdManager::TYPE_IRON_SOURCE, AdManager::TYPE_TOPON_SDK, 7}) {
    ads.CreateSDK(kind, nullptr);
    EXPECT_EQ(ads.advertisement(), nullptr) << kind;
  }
  ads.ShowBanner("", "");
  EXPECT_TRUE(e.log.Contains("ShowBanner without an ad backend", engine::LogLevel::Error));
}

}  // namespace

namespace {

// The ad facade with the screen registry up, for the ad-loading spinner.
class AdManagerSpinnerTest : public ::testing::Test {
 protected:
  // Stores the consent and creates the bridge by hand, then runs frames until the ad layer reports
  // its start instead of assuming a fixed time.
  void StartAds() {
    store.store().SetInt(GamePrivacy::saveStr, 1);
    engine::GameObject::Create("SDKBridge")->AddComponent<SDKBridge>();
    ASSERT_TRUE(s.RunUntil([] { return GameGlobalData::InitAd; }));
  }

  StoreFixture store;
  screens::testing::ScreenFixture s;
  engine::SimulatedNative native;
};

TEST_F(AdManagerSpinnerTest, TheSpinnerOpensAfterTheBackendCallAndTheOpeningReportHidesIt) {
  StartAds();
  auto probe = s.Probe({"LOADAD_VIEW_SHOW"});
  // The half second before the backend answers leaves a gap in which the spinner can be seen, and
  // the one-second ad keeps the open state long enough to observe.
  native.settings().answerDelay = 0.5;
  native.settings().ads.duration = 1.0;
  bool watched = false;
  AdManager::Instance().ShowVideo("reward_revive", "reward_signin", [&](bool ok) { watched = ok; });
  // Checked before the test runs a frame: the backend has already been called, while the spinner
  // is still to be requested.
  EXPECT_EQ(native.CallCount("showRewardedVideo"), 1);
  ASSERT_TRUE(s.RunUntil([&] { return probe->Count("LOADAD_VIEW_SHOW") == 1; }));
  LoadAdView* spinner = screens::testing::ScreenFixture::ViewOf<LoadAdView>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_TRUE(spinner->IsShow);
  // A time scale of 0 marks the moment the ad opens. The spinner must be hidden by then, and it
  // must stay hidden after the close has brought the scale back to 1.
  ASSERT_TRUE(s.RunUntil([] { return engine::Time::timeScale == 0; }));  // the opening report
  EXPECT_FALSE(spinner->IsShow);
  ASSERT_TRUE(s.RunUntil([&] { return watched; }));
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_FALSE(spinner->IsShow);
}

}  // namespace
