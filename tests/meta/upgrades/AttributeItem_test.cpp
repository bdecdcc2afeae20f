/*
 * Checks the two upgrade buttons of the menu as they are drawn and pressed in a launched game.
 * Prices, levels and gold are compared with the widgets, so a purchase that is booked but not
 * redrawn fails. Starting states are prepared in the callable given to Launch.
 */
#include "meta/upgrades/AttributeItem.h"

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "core/ui/Widgets.h"
#include "tests/meta/menu/MenuFlow.h"

namespace {

// The item accessors look into the menu at the moment of the call, so they can be used only once
// Launch has built it.
class UpgradeItem : public ::testing::Test {
 protected:
  AttributeItem& Fire() const { return *flow.menu().attributeItems[0]; }
  AttributeItem& Hp() const { return *flow.menu().attributeItems[1]; }
  // The price has two alternative looks, and an affordable item must show one, with its tip, and
  // hide the other.
  static bool Affordable(const AttributeItem& item) {
    return IsShown(item.obj_enoughCoin) && IsShown(item.obj_tip) && !IsShown(item.obj_noEnoughCoin);
  }

  MenuFlow flow;
};

// The first 100 gold buys fire power level 2 (90) or hit points level 2 (75), not both.
TEST_F(UpgradeItem, ALevelIsPaidAtItsShownPriceAndBothItemsAreRedrawn) {
  flow.Launch([] { MenuFlow::ReachLevel(3); });
  EXPECT_EQ(Fire().txt_costCoin->text(), "90");
  EXPECT_EQ(Fire().txt_noEnoughCoin->text(), "90");
  EXPECT_TRUE(Affordable(Fire()));
  EXPECT_TRUE(Affordable(Hp()));

  MenuFlow::Tap(*Fire().btn_lvUp);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 10);
  EXPECT_EQ(PlayerManager::Instance().GetCurFireLv(), 2);
  EXPECT_EQ(Fire().txt_title->text(), "Fire Power Lv.2");
  EXPECT_EQ(Fire().txt_showValue->text(), "11");
  EXPECT_EQ(Fire().txt_costCoin->text(), "95");
  EXPECT_FALSE(Affordable(Fire()));
  // Hit points were not bought, but the 10 gold left no longer covers their 75, so this item has
  // to change too.
  EXPECT_FALSE(Affordable(Hp()));
  EXPECT_TRUE(Fire().particleSystems[0]->isPlaying());
  EXPECT_EQ(flow.menu().txt_coin->text(), "10");
}

TEST_F(UpgradeItem, TooLittleGoldBuysNothingAndOpensTheGoldExchange) {
  flow.Launch([] {
    MenuFlow::ReachLevel(3);
    GamePrefsHelper::Instance().SetGold(50);
  });
  // The probe is registered before the tap, so the opening note cannot pass unrecorded.
  auto probe = flow.Probe({"CONVERTCOIN_VIEW_INIT"});
  MenuFlow::Tap(*Hp().btn_lvUp);
  EXPECT_TRUE(flow.game.RunUntil([&] { return probe->Count("CONVERTCOIN_VIEW_INIT") == 1; }));
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 50);
  EXPECT_EQ(PlayerManager::Instance().GetCurHpLv(), 1);
  EXPECT_FALSE(Hp().particleSystems[0]->isPlaying());
}

TEST_F(UpgradeItem, TheTopLevelShowsTheMaximumAndCannotBePressed) {
  flow.Launch([] {
    MenuFlow::ReachLevel(3);
    // Level 30 is the top, so there is no next price to show.
    engine::KeyValueStore::Default().SetInt("PlayerAttackLv", 30);
  });
  AttributeItem& fire = Fire();
  EXPECT_TRUE(IsShown(fire.txt_max));
  EXPECT_EQ(fire.txt_max->text(), "MAX");
  EXPECT_FALSE(IsShown(fire.obj_coin));
  // The unaffordable look also serves as the look of a finished attribute, whatever the wallet
  // holds.
  EXPECT_TRUE(IsShown(fire.obj_noEnoughCoin));
  EXPECT_FALSE(IsShown(fire.obj_tip));
  EXPECT_FALSE(fire.btn_lvUp->interactable());
  MenuFlow::Tap(*fire.btn_lvUp);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 100);
  EXPECT_TRUE(IsShown(Hp().obj_coin));  // the other attribute goes on
}

}  // namespace
