#include "meta/weaponshop/WeaponUnlockViewMediator.h"

#include <gtest/gtest.h>

#include "core/data/LanguageConfig.h"
#include "core/ui/Widgets.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponUnlockView.h"
#include "tests/meta/menu/MenuFlow.h"

namespace {

using screens::testing::ScreenFixture;

// Back in the menu after passing level 2, the M4A1 is given and announced.
TEST(WeaponUnlocked, ALevelRewardGunIsAnnouncedByNameWithItsModelOnTheStage) {
  MenuFlow flow;
  flow.Launch([] { MenuFlow::ReachLevel(3); });
  auto probe = flow.Probe({"WEAPONUNLOCK_VIEW_INIT"});
  ApplicationFacade::Instance().SendNotification("GAME_MAIN");
  ASSERT_TRUE(flow.game.RunUntil([&] { return probe->Count("WEAPONUNLOCK_VIEW_INIT") == 1; }));
  flow.game.Run(0.2f);
  WeaponUnlockViewComponent& c = *ScreenFixture::ViewOf<WeaponUnlockView>()->component;
  EXPECT_EQ(c.txt_name->text(), "M4A1");
  EXPECT_EQ(c.txt_powerValue->text(), "30000");
  EXPECT_EQ(c.txt_title->text(), LanguageConfig::WeaponUnlock_title);
  EXPECT_EQ(c.txt_free->text(), LanguageConfig::WeaponUnlock_OK);
  WeaponShopManager& shop = WeaponShopManager::Instance();
  EXPECT_TRUE(shop.IsUnlock(10));
  EXPECT_EQ(shop.curId, 10);
  ASSERT_TRUE(shop.gunDic.contains(10));
  EXPECT_TRUE(shop.gunDic[10]->activeSelf());

  shop.PauseRotate();
  MenuFlow::Tap(*c.btn_free);
  EXPECT_FALSE(ScreenFixture::ViewOf<WeaponUnlockView>()->IsShow);
  EXPECT_FALSE(shop.meshRotate->isPause);      // the turntables turn again
  EXPECT_TRUE(shop.gunDic[10]->activeSelf());  // the model stays until another screen shows a gun
}

}  // namespace
