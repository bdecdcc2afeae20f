/*
 * These tests fill the piggy bank, open its screen from the main menu and empty it in two ways: by
 * paying its price, or by watching ten videos when in-app buying is off. The native side's answer
 * to a payment is set before each tap, and the bank, the player's diamonds and the screen are
 * checked after it. A payout must move the whole bank once, leave it at zero and close the screen.
 */
#include "meta/piggybank/PiggyBankViewMediator.h"

#include <gtest/gtest.h>

#include "core/data/CountryConfig.h"
#include "core/data/GamePrefsHelper.h"
#include "meta/piggybank/PiggyBankView.h"
#include "meta/piggybank/StorageDiamondManager.h"
#include "tests/meta/MenuScreens.h"

namespace {

StorageDiamondManager& Bank() { return StorageDiamondManager::Instance(); }

class PiggyBankFlow : public MenuScreens {
 protected:
  PiggyBankViewComponent& OpenFromTheMenu() {
    return Open<PiggyBankView>("PIGGYBANK_VIEW_INIT", [&] { Tap(menu().btn_PiggyBank); });
  }
  // Wins drop their rolled diamonds in, as the result screen does.
  static void Wins(int count) {
    for (int i = 0; i < count; ++i) Bank().AddTotalDiamond(Bank().RandomDiamond());
  }
};

TEST_F(PiggyBankFlow, WinsFillTheBankWhichPaysOutWholeForItsPriceAndEmpties) {
  Launch(8);
  PiggyBankViewComponent& c = OpenFromTheMenu();
  EXPECT_EQ(c.txt_buyBtn->text(), "$1.99");  // the shop row's price, the one charged
  // An empty bank is below the buying limit, so the button is dead and the tap on it must not
  // start a payment.
  EXPECT_FALSE(c.btn_buy->interactable());
  Tap(c.btn_buy);
  Settle(0.5f);
  EXPECT_EQ(native().CallCount("startPay"), 0);
  Tap(c.btn_close);

  Wins(40);  // 5 to 9 a win: 200 to 250 (the bank holds 250 at most)
  // The rolls are random, so the total is read back. Even the lowest, 40 x 5 = 200, is enough to
  // buy.
  const int total = Bank().GetTotalDiamond();
  ASSERT_GE(total, StorageDiamondManager::LimitBuy);
  OpenFromTheMenu();
  EXPECT_EQ(c.txt_diamondCount->text(), std::to_string(total));
  EXPECT_TRUE(c.btn_buy->interactable());
  // A failed payment must leave both the bank and the screen as they were, so that the same button
  // can be tapped again below.
  native().settings().pay = engine::PayAnswer::Fail;
  Tap(c.btn_buy);
  Settle(0.5f);
  EXPECT_EQ(Bank().GetTotalDiamond(), total);
  EXPECT_TRUE(IsUp<PiggyBankView>());
  native().settings().pay = engine::PayAnswer::Succeed;
  const int before = Diamonds();
  Tap(c.btn_buy);
  Settle(0.5f);
  EXPECT_EQ(Diamonds(), before + total);
  EXPECT_EQ(Bank().GetTotalDiamond(), 0);
  EXPECT_FALSE(IsUp<PiggyBankView>());
  engine::KeyValueStore::ResetDefault();  // killed: the payout and the empty bank were saved together
  EXPECT_EQ(GamePrefsHelper::Instance().GetStorageDiamond(), 0);
  EXPECT_EQ(GamePrefsHelper::Instance().GetDiamond(), before + total);
}

TEST_F(PiggyBankFlow, WithTheShopOffTenVideosPayTheBankOut) {
  Launch(8);
  // Buying is switched off before the screen opens, and the screen then offers the video button in
  // place of the price.
  CountryConfig::Instance().SetShowInAppBuy(false);
  Bank().AddTotalDiamond(160);
  PiggyBankViewComponent& c = OpenFromTheMenu();
  EXPECT_TRUE(Shown(c.btn_Ad));
  EXPECT_FALSE(Shown(c.btn_buy));
  EXPECT_NE(c.txt_tips->text().find("<Color=5EEA4B>10</Color>"), std::string::npos);
  const int before = Diamonds();
  for (int video = 1; video <= 10; ++video) {
    Tap(c.btn_Ad);
    Settle(0.6f);
    // The tenth video pays out, sets the count back to zero and closes the screen, so progress can
    // only be read after the first nine.
    if (video < 10) {
      EXPECT_EQ(Bank().GetVedioCount(), video);
      EXPECT_NE(c.txt_adGetBtn->text().find(std::to_string(video) + "/10"), std::string::npos);
    }
  }
  EXPECT_EQ(Diamonds(), before + 160);
  EXPECT_EQ(Bank().GetTotalDiamond(), 0);
  EXPECT_EQ(Bank().GetVedioCount(), 0);
  EXPECT_FALSE(IsUp<PiggyBankView>());
  EXPECT_EQ(native().CallCount("startPay"), 0);
}

}  // namespace
