/*
 * Plays the idle gold pool through the menu's collect button. Below a quarter of the rounds the
 * button pays at once; from there on it opens a claim screen that offers three times the pool for
 * a video, or the plain amount a little later. Either way the pool is emptied, so the same gold is
 * not paid twice. The tests start from a stored pool and compare balances before and after.
 */
#include "meta/goldpool/OnlineRevenueViewMediator.h"

#include <gtest/gtest.h>

#include "core/data/LanguageConfig.h"
#include "meta/goldpool/GoldPoolManager.h"
#include "meta/goldpool/OnlineRevenueView.h"
#include "meta/wallet/CostManager.h"
#include "tests/meta/MenuScreens.h"

namespace {

GoldPoolManager& Pool() { return GoldPoolManager::Instance(); }

class GoldPoolFlow : public MenuScreens {
 protected:
  // A pool of `rounds` rounds and `gold` gold, as a past run left it.
  void Launch(int rounds, int gold) {
    // Takes the place of the base Launch within these tests, with the level fixed at 3. The
    // callback writes the store, and the pool has to find these values when it loads.
    MenuScreens::Launch(3, [&] {
      engine::KeyValueStore::Default().SetInt("GoldPoolRound", rounds);
      engine::KeyValueStore::Default().SetInt("curGoldPool", gold);
    });
  }
  OnlineRevenueViewComponent& OpenFromTheMenu() {
    return Open<OnlineRevenueView>("ONLINE_VIEW_INIT", [&] { Tap(menu().btn_collectCoin); });
  }
};

TEST_F(GoldPoolFlow, ThePoolFillsRoundByRoundAndBelowAQuarterTheMenuCollectsAtOnce) {
  Launch(0, 0);
  // Worked out from the live gold rate, so the test holds whatever level 3 is worth; the fraction
  // of a round's gold is dropped.
  const int perRound = static_cast<int>(CostManager::Instance().GetSecGold() * GoldPoolManager::roundTime);
  Settle(GoldPoolManager::roundTime * 2 + 0.1f);
  EXPECT_EQ(Pool().curRound, 2);
  EXPECT_EQ(Pool().curGoldPool, 2 * perRound);
  const double gold = Gold();
  // Two rounds are far below the 20 that make a quarter, so no screen opens.
  Tap(menu().btn_collectCoin);
  EXPECT_EQ(Gold(), gold + 2 * perRound);
  EXPECT_EQ(Pool().curRound, 0);
  EXPECT_FALSE(IsUp<OnlineRevenueView>());
}

TEST_F(GoldPoolFlow, FromAQuarterTheClaimScreenPaysThePoolOnceOrTripledForAVideo) {
  // 30 rounds is past the quarter, so the button leads to the claim screen.
  Launch(30, 1000);
  OnlineRevenueViewComponent& c = OpenFromTheMenu();
  EXPECT_EQ(c.txt_title->text(), LanguageConfig::Online_title);
  EXPECT_EQ(c.txt_claimCoin->text(), "1K");
  EXPECT_EQ(c.txt_coin->text(), "3K");  // the tripled amount shows before the video
  const double gold = Gold();
  Tap(c.btn_adsBtn);
  Settle();
  EXPECT_EQ(Gold(), gold + 3000);
  EXPECT_EQ(Pool().curGoldPool, 0);
  EXPECT_FALSE(IsUp<OnlineRevenueView>());

  // 25 rounds still opens the screen but leaves the pool short of full, so it may keep filling
  // while the test waits.
  Pool().curRound = 25;
  Pool().curGoldPool = 400;
  OpenFromTheMenu();
  Settle(3.5f);  // the plain claim comes up after 3 s
  // Read before the tap, because claiming empties the pool.
  const int pool = Pool().curGoldPool;  // 400 and whatever the rounds added meanwhile
  Tap(c.btn_claim);
  // The 3000 is the video's share from above; the plain claim adds the pool just once.
  EXPECT_EQ(Gold(), gold + 3000 + pool);
  EXPECT_FALSE(IsUp<OnlineRevenueView>());
}

TEST_F(GoldPoolFlow, AVideoNotWatchedLeavesThePoolAndTheScreenAsTheyWere) {
  Launch(30, 1000);
  native().settings().ads.rewarded = false;
  OnlineRevenueViewComponent& c = OpenFromTheMenu();
  Tap(c.btn_adsBtn);
  Settle();
  EXPECT_EQ(Pool().curGoldPool, 1000);
  EXPECT_TRUE(IsUp<OnlineRevenueView>());
}

}  // namespace
