/*
 * Drives the weapon shop screen the way a player would, with taps on tabs, cells and buttons, and
 * checks the labels, bars, icons and stored state that result. The fixture loads the shipped
 * tables and registers a probe that counts requests for the unlock announcement and the free
 * diamonds screen. Each test opens the shop first, because the cell lookup and the pick helper
 * read the component of the open view. Currency lives in the GameGlobalData statics, which the
 * tests set after opening and before picking a gun.
 */
#include "meta/weaponshop/WeaponShopViewMediator.h"

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "core/data/LanguageConfig.h"
#include "core/ui/Widgets.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponShopView.h"
#include "support/ScreenFixture.h"
#include "tests/core/StoreFixture.h"
#include "tests/meta/menu/MenuFlow.h"

namespace {

using screens::testing::ScreenFixture;

// The shipped guns: nine rifles and nine sniper rifles; the AK-47 and the M14 owned and equipped.
class WeaponShop : public ::testing::Test {
 protected:
  // The data is loaded before a test body can open the shop, and the probe is registered up front
  // so that a request sent during a tap is already counted.
  WeaponShop() {
    s.LoadShippedData();
    probe = s.Probe({"WEAPONUNLOCK_VIEW_INIT", "GETDIAMONDS_VIEW_INIT"});
  }
  // Gold and diamonds are statics that outlive the fixture. Without this reset the 599 gold left
  // by the refused purchase would carry over into the next test.
  ~WeaponShop() override {
    GameGlobalData::gold = 0;
    GameGlobalData::diamond = 0;
  }
  WeaponShopViewComponent& Open() {
    WeaponShopViewComponent& c = s.Open<WeaponShopView>("WEAPONSHOP_VIEW_INIT");
    s.Run(0.6f);  // the stat bars' tweens
    return c;
  }
  // Looks through the rifle cells, then the sniper cells. An unknown id records a failure but does
  // not stop the test: the first rifle cell is returned so that the reference stays valid, and
  // later expectations may then fail as a consequence. The rifle list must not be empty for that
  // fallback.
  WeaponItem& Cell(int gunId) {
    ShopNode& grid = *ScreenFixture::ViewOf<WeaponShopView>()->component->shopNode;
    for (auto* cells : {&grid.tommyList, &grid.sniperList})
      for (const auto& cell : *cells)
        if (cell->weaponId == gunId) return *cell;
    ADD_FAILURE() << "no cell of gun " << gunId;
    return *grid.tommyList.front();
  }
  // Picks a gun in the grid, on its tab and page, with the finger.
  void Pick(int gunId) {
    WeaponShopViewComponent& c = *ScreenFixture::ViewOf<WeaponShopView>()->component;
    WeaponItem& cell = Cell(gunId);
    engine::Toggle& tab = cell.weaponType == ShopNode::kRifle ? *c.tog_tommy : *c.tog_sniper;
    // A tab that is already on is left alone, so picking a second gun of the same kind sends no
    // extra tab change.
    if (!tab.isOn()) MenuFlow::Tap(tab);
    PageView& pages = cell.weaponType == ShopNode::kRifle ? *c.shopNode->tommyPage : *c.shopNode->sniperPage;
    // The cell's parentId serves as its page index. With pages of six and three rifles, a gun on
    // the second page has to be brought into view before its button can take the tap, and the two
    // frames let the page change settle.
    pages.pageTo(cell.parentId);
    s.Frames(2);
    MenuFlow::Tap(*cell.btn_select);
    s.Run(0.6f);
  }
  static const PlayerData& Player() { return PlayerManager::Instance().playerData; }

  // Members are built in this order and destroyed in reverse, so the store exists before the
  // screens and outlives them.
  StoreFixture store;
  ScreenFixture s;
  std::shared_ptr<screens::testing::ProbeMediator> probe;
};

TEST_F(WeaponShop, OpeningShowsTheEquippedRifleOnTheRifleTabWithItsStats) {
  WeaponShopViewComponent& c = Open();
  EXPECT_TRUE(c.tog_tommy->isOn());
  EXPECT_FALSE(c.tog_sniper->isOn());
  EXPECT_TRUE(IsShown(c.obj_tommy));
  EXPECT_FALSE(IsShown(c.obj_sniper));
  EXPECT_EQ(c.txt_weaponName->text(), "AK-47");
  EXPECT_EQ(c.txt_weaponDamageValue->text(), "+0%");
  EXPECT_EQ(c.txt_weaponClipValue->text(), "30");
  EXPECT_EQ(c.txt_weaponAccuracyValue->text(), "620");
  EXPECT_EQ(c.txt_weaponAccuracy->text(), LanguageConfig::WeaponShop_accuracy);
  // The bars are fractions of a full scale: a clip of 30 filling 0.3 implies a scale of 100, and
  // an accuracy of 620 filling 0.62 implies 1000.
  EXPECT_FLOAT_EQ(c.img_clipSlider->fillAmount(), 0.3f);
  EXPECT_FLOAT_EQ(c.img_accuracySlider->fillAmount(), 0.62f);
  EXPECT_TRUE(IsShown(c.btn_equipped));
  EXPECT_FALSE(IsShown(c.btn_buy));
  EXPECT_TRUE(IsShown(Cell(1).obj_select));
  EXPECT_EQ(WeaponShopManager::Instance().curId, 1);  // its model on the stage
  ShopNode& grid = *c.shopNode;
  EXPECT_EQ(grid.tommyParentList.size(), 2u);  // nine rifles: pages of six and three
  EXPECT_EQ(grid.tommyParentList[1]->childCount(), 3);
  EXPECT_EQ(grid.tommyPage->togList.size(), 2u);
  EXPECT_NE(Cell(3).rawImg_icon->texture(), nullptr);  // the icon named after "FAMAS"
  EXPECT_EQ(s.log.Count(engine::LogLevel::Error), 0);
}

// The sniper tab reuses the rifle tab's labels and bars, so both the accuracy caption and its
// scale must change with the tab. No cell is tapped here: switching tabs alone has to select the
// equipped sniper.
TEST_F(WeaponShop, TheTabsAreExclusiveAndTheSniperTabShowsTheMagnification) {
  WeaponShopViewComponent& c = Open();
  MenuFlow::Tap(*c.tog_sniper);
  s.Run(0.6f);
  EXPECT_TRUE(c.tog_sniper->isOn());
  EXPECT_FALSE(c.tog_tommy->isOn());
  EXPECT_FALSE(IsShown(c.obj_tommy));
  EXPECT_TRUE(IsShown(c.obj_sniper));
  EXPECT_EQ(c.txt_weaponName->text(), "M14");
  EXPECT_EQ(c.txt_weaponAccuracyValue->text(), "x4");
  EXPECT_EQ(c.txt_weaponAccuracy->text(), LanguageConfig::WeaponShop_sniperMagnification);
  EXPECT_FLOAT_EQ(c.img_damageSlider->fillAmount(), 0.2f);      // attack 3 / 15
  EXPECT_FLOAT_EQ(c.img_accuracySlider->fillAmount(), 0.125f);  // x4 / 32
  auto* shop = ScreenFixture::MediatorOf<WeaponShopView>();
  // Compared with the mediator's own colours, so a change of palette does not break the test,
  // while a swap of the two highlights does.
  EXPECT_EQ(c.img_sniperIcon->color(), shop->color_select);
  EXPECT_EQ(c.img_tommyIcon->color(), shop->color_noSelect);
}

TEST_F(WeaponShop, AGunIsBoughtForGoldEquippedAndAnnounced) {
  WeaponShopViewComponent& c = Open();
  // Exactly the price, which is the lowest balance that may buy: 600 - 600 leaves 0, and the coin
  // label must follow.
  GameGlobalData::gold = 600;
  Pick(3);  // the FAMAS, 600 gold
  EXPECT_EQ(c.txt_weaponName->text(), "FAMAS");
  EXPECT_EQ(c.txt_weaponDamageValue->text(), "+20%");
  // An assertion rather than an expectation, since the purchase checks below mean nothing if there
  // is no buy button to tap.
  ASSERT_TRUE(IsShown(c.btn_buy));
  EXPECT_TRUE(IsShown(c.obj_coinIcon));
  EXPECT_FALSE(IsShown(c.obj_diamondIcon));
  EXPECT_EQ(c.txt_buyCoin->text(), "600");
  MenuFlow::Tap(*c.btn_buy);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 0);
  EXPECT_TRUE(WeaponShopManager::Instance().IsUnlock(3));
  EXPECT_EQ(Player()._curMainGunId, 3);
  EXPECT_TRUE(IsShown(c.btn_equipped));  // the tab was drawn again
  EXPECT_TRUE(IsShown(Cell(3).obj_unlock));
  EXPECT_EQ(c.txt_mainCoin->text(), "0");
  // The announcement may take some frames to arrive, so the test runs until the probe has counted
  // it. Its body is the bare gun id, here 3.
  ASSERT_TRUE(s.RunUntil([&] { return probe->Count("WEAPONUNLOCK_VIEW_INIT") == 1; }));
  EXPECT_EQ(probe->last["WEAPONUNLOCK_VIEW_INIT"]->Body().AsInt(), 3);
}

TEST_F(WeaponShop, AGunIsBoughtForDiamonds) {
  WeaponShopViewComponent& c = Open();
  GameGlobalData::diamond = 600;
  Pick(7);  // the M4A1 Gold, 600 diamonds
  EXPECT_TRUE(IsShown(c.obj_diamondIcon));
  EXPECT_FALSE(IsShown(c.obj_coinIcon));
  MenuFlow::Tap(*c.btn_buy);
  EXPECT_EQ(GameGlobalData::diamond, 0);
  EXPECT_TRUE(WeaponShopManager::Instance().IsUnlock(7));
}

// With 599 against a price of 600 the purchase is one coin short. The refusal must leave the
// balance whole and the gun locked, and even a shortage of gold leads to the diamonds screen.
TEST_F(WeaponShop, ShortOfTheCurrencyNothingIsBoughtAndTheFreeDiamondsOpen) {
  WeaponShopViewComponent& c = Open();
  GameGlobalData::gold = 599;
  Pick(3);
  MenuFlow::Tap(*c.btn_buy);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 599);
  EXPECT_FALSE(WeaponShopManager::Instance().IsUnlock(3));
  EXPECT_TRUE(s.RunUntil([&] { return probe->Count("GETDIAMONDS_VIEW_INIT") == 1; }));
  // Read only after the diamonds request has arrived, so an announcement sent along the way would
  // have been counted too.
  EXPECT_EQ(probe->Count("WEAPONUNLOCK_VIEW_INIT"), 0);
}

TEST_F(WeaponShop, AnEarnedGunTellsHowItIsEarnedInsteadOfAPrice) {
  WeaponShopViewComponent& c = Open();
  Pick(10);  // the M4A1, for passing level 2
  EXPECT_FALSE(IsShown(c.btn_buy));
  EXPECT_TRUE(IsShown(c.obj_FreeWeapon));
  EXPECT_EQ(c.txt_Free->text(), "Pass level 2");
  // A second pick without reopening the shop shows that the hint is rewritten for the newly
  // selected gun.
  Pick(17);  // the MSR, the seventh sign-in day's gift
  EXPECT_EQ(c.txt_Free->text(), "Sign in on day 7");
}

// Ownership is granted before the shop opens, so the screen is drawn with gun 4 already owned and
// offers to equip it. The gun's type decides the slot: the sniper replaces the second gun, while
// the main gun stays 1.
TEST_F(WeaponShop, EquippingAnOwnedSniperPutsItInTheSecondSlot) {
  WeaponShopManager::Instance().SetWeaponUnlock(4);  // the M15 owned, the M14 equipped
  WeaponShopViewComponent& c = Open();
  Pick(4);
  ASSERT_TRUE(IsShown(c.btn_equip));
  MenuFlow::Tap(*c.btn_equip);
  EXPECT_EQ(Player()._curSecondGunId, 4);
  EXPECT_EQ(Player()._curMainGunId, 1);
  EXPECT_TRUE(IsShown(c.btn_equipped));
  EXPECT_FALSE(IsShown(c.btn_equip));
}

TEST_F(WeaponShop, APickWithAShortBodyIsRefusedAndLogged) {
  WeaponShopViewComponent& c = Open();
  // The body holds the gun id alone, without the ShootType that must follow it. The handler has to
  // log the error and keep the AK-47 selected instead of reading past the end of the list.
  ApplicationFacade::Instance().SendNotification("WEAPONSHOP_VIEW_SELECT", std::vector<engine::Value>{3});
  EXPECT_EQ(c.txt_weaponName->text(), "AK-47");
  EXPECT_TRUE(s.log.Contains("WEAPONSHOP_VIEW_SELECT needs [gun id, ShootType]", engine::LogLevel::Error));
}

}  // namespace
