/*
 * Checks the limits around rewarded videos: the cap, the choice between video and interstitial for
 * two battle offers, and the refusal once the cap is passed. Inputs are set on the singletons or
 * in the simulated native configuration; answers come from AdsManager or, in the last test, from
 * recorded native calls and the toast notification.
 */
#include "services/AdsManager.h"

#include "core/data/LanguageConfig.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/MvcFixture.h"
#include "engine/io/JsonTree.h"
#include "services/AnalyzeBaseData.h"
#include "tests/services/PacingFixture.h"

namespace {

AdsManager& Ads() { return AdsManager::Instance(); }

using AdsManagerTest = PacingFixture;

// The count is compared inclusively: with a cap of 3, three finished videos still allow another,
// and four do not.
TEST_F(AdsManagerTest, RunMayFinishOneVideoMoreThanTheCap) {
  struct Case {
    const char* remote;  // nullptr: the built-in 50
    int finished;
    bool canShow;
  };
  for (Case c : {Case{nullptr, 0, true}, Case{nullptr, 50, true}, Case{nullptr, 51, false}, Case{"3", 3, true},
                 Case{"3", 4, false}, Case{"0", 1, false}}) {
    // Each row replaces the whole remote tree; an empty object has no ads_video_count and so
    // brings back the default.
    GameGlobalData::RemoteConfig =
        c.remote ? *engine::JsonTree::Parse(std::string(R"({"ads_video_count": )") + c.remote + "}")
                 : engine::JsonTree::Object();
    AnalyzeBaseData::Instance().todayTotalAds = c.finished;
    EXPECT_EQ(Ads().CanShowVideoAds(), c.canShow) << (c.remote ? c.remote : "50") << " " << c.finished;
  }
}

TEST_F(AdsManagerTest, OffersListedByTheRemoteTextUseAnInterstitial) {
  using T = AdsTypeEnum;
  struct Case {
    const char* remote;      // nullptr: the built-in "100000"
    std::vector<T> byGrant;  // the answer before the first, second, ... grant of the run
  };
  // The listed numbers are ordinals of the next use. With "1,3" a counter of 0 means use 1, an
  // interstitial; 1 gives a video; 2 means use 3, an interstitial again; from 3 on videos.
  const Case cases[] = {
      {"1,3", {T::AdsType_Int, T::AdsType_Ads, T::AdsType_Int, T::AdsType_Ads, T::AdsType_Ads}},
      {nullptr, {T::AdsType_Ads, T::AdsType_Ads}},
      {"", {T::AdsType_Ads}},
      {"1,x", {T::AdsType_Ads, T::AdsType_Ads}},  // garbage: the built-in list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote ? c.remote : "none");
    // Drops the former row's texts, or the row without a remote text would read them.
    native.settings().config.clear();
    if (c.remote) {
      NativeValue("battleStartSkill_times", c.remote);
      NativeValue("use_weapon_times_ads_interstitial", c.remote);
    }
    Ads().showAdsBattleStartSkillTimes = 0;
    Ads().showAdsUseWeaponTimes = 0;
    for (T expected : c.byGrant) {
      EXPECT_EQ(Ads().CheckAdsTypeBattleStartSkill(), expected);
      EXPECT_EQ(Ads().CheckAdsTypeUseWeapon(), expected);
      Ads().AddShowAdsBattleStartSkillTimes();
      Ads().AddShowAdsUseWeaponTimes();
    }
  }
}

TEST_F(AdsManagerTest, OwnerOfNoAdsIsOfferedVideosOnly) {
  NativeValue("battleStartSkill_times", "1");
  NativeValue("use_weapon_times_ads_interstitial", "1");
  OwnNoAds(true);
  EXPECT_EQ(Ads().CheckAdsTypeBattleStartSkill(), AdsTypeEnum::AdsType_Ads);
  EXPECT_EQ(Ads().CheckAdsTypeUseWeapon(), AdsTypeEnum::AdsType_Ads);
}

TEST_F(AdsManagerTest, VideoPastTheCapIsRefusedWithTheToast) {
  LiveAds();
  LanguageConfig::Ads_VideoFull = "No more videos today";
  auto toast = std::make_shared<Mvc::testing::RecordingMediator>("Toast", std::vector<std::string>{"TIP_VIEW_SHOW"});
  ApplicationFacade::Instance().RegisterMediator(toast);
  std::vector<bool> answers;
  auto show = [&] {
    MerrowGames::AdManager::Instance().ShowVideo("reward_revive", "reward_signin",
                                                 [&](bool watched) { answers.push_back(watched); });
    e.Run(1.0f);
  };

  // 50 equals the cap and still plays; 52 is past it. Setting the count again also overrides
  // whatever the first video added.
  AnalyzeBaseData::Instance().todayTotalAds = 50;
  show();
  AnalyzeBaseData::Instance().todayTotalAds = 52;
  show();

  // A refused request gets no callback at all, not even false, and is not reported as a click
  // either.
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(native.CallCount("showRewardedVideo"), 1);
  EXPECT_EQ(Count("VedioClick"), 1);
  EXPECT_EQ(Count("reward_open"), 1);
  ASSERT_EQ(toast->received.size(), 1u);
  EXPECT_EQ(toast->received[0]->Bodys()[0].AsString(), "No more videos today");
  EXPECT_EQ(toast->received[0]->Bodys()[1].AsFloat(), 2.0f);
  // The facade is a singleton and would keep the mediator registered after this test.
  ApplicationFacade::Instance().RemoveMediator("Toast");
}

}  // namespace
