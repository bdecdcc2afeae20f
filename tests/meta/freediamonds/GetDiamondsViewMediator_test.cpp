/*
 * Plays the free-diamonds offer through the real menu: open the screen from the diamond button,
 * watch a video, and compare the balance before and after. A rewarded video pays, raises the day's
 * count and closes the screen; one closed early does none of this.
 */
#include "meta/freediamonds/GetDiamondsViewMediator.h"

#include <gtest/gtest.h>

#include "meta/freediamonds/GetDiamondsManager.h"
#include "meta/freediamonds/GetDiamondsView.h"
#include "tests/meta/MenuScreens.h"

namespace {

class FreeDiamondsFlow : public MenuScreens {
 protected:
  GetDiamondsViewComponent& OpenFromTheMenu() {
    return Open<GetDiamondsView>("GETDIAMONDS_VIEW_INIT", [&] { Tap(menu().btn_DiamondAdd); });
  }
};

TEST_F(FreeDiamondsFlow, SixVideosADayPayMoreEachTimeThenTheOfferIsGoneUntilTheReset) {
  Launch(3);
  GetDiamondsViewComponent& c = OpenFromTheMenu();
  std::vector<std::string> labels;
  for (const auto& label : c.txt_list) labels.push_back(label->text());
  // Factors on the first payout of 5: x1.2 gives 6, x1.6 gives 8, x2 gives 10, and x2.5 gives
  // 12.5, paid as 13.
  EXPECT_EQ(labels, (std::vector<std::string>{"x1.2", "x1.6", "x2", "x2.5", "x2.5"}));
  std::vector<int> paid;
  for (int video = 0; video < 6; ++video) {
    // The first round uses the screen opened above; later ones must reopen it because a paid video
    // closes it.
    if (video > 0) OpenFromTheMenu();
    EXPECT_EQ(Shown(c.obj_max), video == 5) << video;
    ASSERT_TRUE(Shown(c.btn_adsBtn)) << video;
    const int before = Diamonds();
    Tap(c.btn_adsBtn);
    Settle();
    paid.push_back(Diamonds() - before);
    EXPECT_FALSE(IsUp<GetDiamondsView>());  // a paid video closes the screen
  }
  EXPECT_EQ(paid, (std::vector<int>{5, 6, 8, 10, 13, 26}));
  OpenFromTheMenu();
  EXPECT_FALSE(Shown(c.obj_adsParent));
  Tap(c.btn_close);

  GetDiamondsManager::Instance().DayReset();  // the next day's refresh
  engine::KeyValueStore::ResetDefault();       // killed right after it
  // The -1 default would show up if the key were missing, so a 0 proves the reset was written
  // without a separate save.
  EXPECT_EQ(engine::KeyValueStore::Default().GetInt(GetDiamondsManager::kKey, -1), 0);
  OpenFromTheMenu();
  EXPECT_TRUE(Shown(c.btn_adsBtn));
  EXPECT_EQ(c.txt_diamondCount->text(), "5");
}

TEST_F(FreeDiamondsFlow, AVideoClosedEarlyPaysNothingAndTheOfferStays) {
  Launch(3);
  // Makes the simulated ad end without a reward.
  native().settings().ads.rewarded = false;
  GetDiamondsViewComponent& c = OpenFromTheMenu();
  const int before = Diamonds();
  Tap(c.btn_adsBtn);
  Settle();
  EXPECT_EQ(Diamonds(), before);
  EXPECT_TRUE(IsUp<GetDiamondsView>());
  EXPECT_EQ(GetDiamondsManager::Instance().GetCurAdsCount(), 0);
}

}  // namespace
