/*
 * Plays the daily shop through the menu: six diamond rewards taken in order, and three gold
 * bonuses that open as the diamond rewards are taken. StateOf turns the visible parts of an item
 * into a word, so a whole row can be compared at once. The first test runs a full day and then the
 * daily refresh; the second refuses a video and expects its reward to stay on offer.
 */
#include "meta/shop/NewShopMediator.h"

#include <gtest/gtest.h>

#include "core/app/TimeRefreshTask.h"
#include "core/data/LanguageConfig.h"
#include "meta/diamondshop/ShopDiamondManager.h"
#include "meta/levels/LevelRewardManager.h"
#include "meta/shop/NewShopView.h"
#include "tests/meta/MenuScreens.h"

namespace {

class DailyShopFlow : public MenuScreens {
 protected:
  NewShopComponent& OpenFromTheMenu() {
    return Open<NewShopView>("NEWSHOP_VIEW_INIT", [&] { Tap(menu().btn_Shop); });
  }
  // Which of an item's three states shows: "free", "video", "claimed" or "locked".
  static std::string StateOf(const NewShopItem& item) {
    // The order decides when several parts are visible: a claimed mark wins over either button,
    // and the video button over the free one.
    if (Shown(item.txt_claimed)) return "claimed";
    if (Shown(item.btn_ads)) return "video";
    if (Shown(item.btn_free)) return "free";
    return "locked";
  }
  static std::vector<std::string> States(const std::vector<engine::Ref<NewShopItem>>& items) {
    std::vector<std::string> states;
    for (const auto& item : items) states.push_back(StateOf(*item));
    return states;
  }
};

TEST_F(DailyShopFlow, SixRewardsAreTakenInOrderOpeningTheGoldBonusesAndTheDayStartsAgainAtFive) {
  Launch(3);
  NewShopComponent& c = OpenFromTheMenu();
  EXPECT_EQ(States(c.diamondItems), (std::vector<std::string>{"free", "locked", "locked", "locked", "locked", "locked"}));
  // A locked gold bonus still shows its free button, so StateOf says "free" for it, unlike a
  // locked diamond reward.
  EXPECT_EQ(States(c.GoldItems), (std::vector<std::string>{"free", "free", "free"}));  // locked bonuses: no action
  EXPECT_EQ(c.diamondItems[1]->txt_diamondCount->text(), "8");
  // rfind from position 0 tests for a prefix; the remaining time follows it.
  EXPECT_EQ(c.txt_tips->text().rfind(LanguageConfig::Task_refrashTime, 0), 0u);
  const std::string shown = c.txt_tips->text();
  Settle(1.1f);
  EXPECT_NE(c.txt_tips->text(), shown);  // the countdown runs

  const int diamonds = Diamonds();
  const double gold = Gold();
  Tap(c.GoldItems[0]->btn_free);  // a locked bonus pays nothing
  EXPECT_EQ(Gold(), gold);
  std::vector<int> paid;
  for (std::size_t i = 0; i < 6; ++i) {
    const NewShopItem& item = *c.diamondItems[i];
    const int before = Diamonds();
    // The first reward is free and later ones need a video, so the button is picked by the state
    // it is in now.
    Tap(StateOf(item) == "free" ? item.btn_free : item.btn_ads);
    // Lets the video finish and the reward arrive before the difference is taken.
    Settle(0.6f);
    paid.push_back(Diamonds() - before);
    if (i == 1) {
      EXPECT_EQ(StateOf(*c.GoldItems[0]), "video");  // two taken: the first bonus opens
      Tap(c.GoldItems[0]->btn_ads);
      EXPECT_EQ(Gold(), gold + LevelRewardManager::Instance().GetNewLvReward());
      Tap(c.GoldItems[0]->btn_ads);  // taken: nothing more
      EXPECT_EQ(Gold(), gold + LevelRewardManager::Instance().GetNewLvReward());
    }
  }
  // These sum to the 70 checked next: 5 + 8 + 10 + 12 + 15 + 20.
  EXPECT_EQ(paid, (std::vector<int>{5, 8, 10, 12, 15, 20}));
  EXPECT_EQ(Diamonds(), diamonds + 70);
  EXPECT_EQ(States(c.diamondItems), std::vector<std::string>(6, "claimed"));
  // The two later bonuses have opened by the sixth reward and were left untaken, while the first
  // was claimed inside the loop.
  EXPECT_EQ(States(c.GoldItems), (std::vector<std::string>{"claimed", "video", "video"}));
  Tap(c.close);

  Later(kDay);
  // Moving the clock a day on is not enough by itself; the refresh has to run, and must report
  // that it did.
  ASSERT_TRUE(TimeRefreshTask::Instance().DoRefresh());  // the next launch's daily refresh
  OpenFromTheMenu();
  EXPECT_EQ(States(c.diamondItems), (std::vector<std::string>{"free", "locked", "locked", "locked", "locked", "locked"}));
  EXPECT_EQ(States(c.GoldItems), (std::vector<std::string>{"free", "free", "free"}));
}

TEST_F(DailyShopFlow, AVideoRewardIsLeftOpenWhenTheVideoIsNotWatched) {
  Launch(3);
  NewShopComponent& c = OpenFromTheMenu();
  Tap(c.diamondItems[0]->btn_free);
  // From here the ad platform ends videos without a reward. The free item was taken first because
  // it is what unlocks the second one.
  native().settings().ads.rewarded = false;
  const int before = Diamonds();
  Tap(c.diamondItems[1]->btn_ads);
  Settle();
  EXPECT_EQ(Diamonds(), before);
  EXPECT_EQ(StateOf(*c.diamondItems[1]), "video");
}

}  // namespace
