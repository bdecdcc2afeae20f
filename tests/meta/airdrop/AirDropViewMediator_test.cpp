#include "meta/airdrop/AirDropViewMediator.h"

#include <gtest/gtest.h>

#include "meta/airdrop/AirDropMananger.h"
#include "meta/airdrop/AirDropView.h"
#include "tests/meta/MenuScreens.h"

namespace {

AirDropMananger& Drop() { return AirDropMananger::Instance(); }

class AirDropFlow : public MenuScreens {
 protected:
  // A player who has just won a new level, as the battle's end leaves the streak.
  void Launch() {
    MenuScreens::Launch(6, [] { engine::KeyValueStore::Default().SetInt("winTimes", 1); });
  }
  // The button crossing the menu is caught.
  AirDropViewComponent& Catch() {
    EXPECT_TRUE(flow.game.RunUntil([&] { return Shown(menu().btn_airDrop); })) << "no air drop came";
    Settle(1);  // well on its way
    return Open<AirDropView>("AIRDROP_VIEW_INIT", [&] { Tap(menu().btn_airDrop); });
  }
  // The next visit of the menu, long enough after the last drop for another.
  void NextVisit() {
    Later(AirDropMananger::kShowInterval);
    ApplicationFacade::Instance().SendNotification("MAIN_VIEW_INIT");
  }
};

TEST_F(AirDropFlow, TheFirstDropIsFreeTheNextOffersTheVideoAndEachPaysOnce) {
  Launch();
  AirDropViewComponent& c = Catch();
  EXPECT_TRUE(Shown(c.obj_free_2));  // the first of the cycle never offers the video
  EXPECT_FALSE(Shown(c.tran_ads));
  const float income = Drop().curIncomeCoin;
  ASSERT_GT(income, 0);
  double gold = Gold();
  Tap(c.btn_free_2);
  EXPECT_DOUBLE_EQ(Gold(), gold + income);
  EXPECT_FALSE(IsUp<AirDropView>());
  EXPECT_EQ(Drop().curAdsId, 1);

  NextVisit();
  Catch();
  EXPECT_TRUE(Shown(c.tran_ads));  // the second always does
  const int percent = Drop().percent;
  EXPECT_GE(percent, 3);
  EXPECT_LE(percent, 5);
  EXPECT_EQ(c.txt_showPercent->text(), "x" + std::to_string(percent));
  gold = Gold();
  const float videoGold = Drop().curIncomeCoin * static_cast<float>(percent);
  Tap(c.btn_adsBtn);
  Settle();
  EXPECT_DOUBLE_EQ(Gold(), gold + videoGold);
  EXPECT_FALSE(IsUp<AirDropView>());
  EXPECT_EQ(Drop().percent, 0);
}

TEST_F(AirDropFlow, TheSmallFreeButtonOfTheVideoOfferComesUpAfterThreeSeconds) {
  Launch();
  Drop().curAdsId = 1;  // the video's turn
  AirDropViewComponent& c = Catch();
  EXPECT_EQ(c.btn_free->transform()->localScale().x, 0.0f);
  Settle(3.5f);
  EXPECT_EQ(c.btn_free->transform()->localScale().x, 1.0f);
  const double gold = Gold();
  Tap(c.btn_free);
  EXPECT_DOUBLE_EQ(Gold(), gold + Drop().curIncomeCoin);
  EXPECT_FALSE(IsUp<AirDropView>());
}

}  // namespace
