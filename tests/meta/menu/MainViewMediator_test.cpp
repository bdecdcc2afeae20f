#include "meta/menu/MainViewMediator.h"

#include <gtest/gtest.h>

#include "core/ui/TipView.h"
#include "meta/menu/MainView.h"
#include "support/ScreenFixture.h"

namespace {

using screens::testing::ScreenFixture;

class MainMenu : public ::testing::Test {
 protected:
  ~MainMenu() override {
    GameGlobalData::IsGameTest = false;
    GameGlobalData::gold = 0;
  }
  MainViewComponent* Open() {
    UIViewManager::Instance().ShowView<MainView>("MAIN_VIEW_INIT");
    EXPECT_TRUE(s.RunUntil([] { return ScreenFixture::ViewOf<MainView>() != nullptr; }));
    return ScreenFixture::ViewOf<MainView>()->component.get();
  }

  ScreenFixture s;
  std::shared_ptr<screens::testing::ProbeMediator> probe = s.Probe({"LOAD_CAMERA", "MAIN_VIEW_INIT"});
};

TEST_F(MainMenu, TheFirstInitialisationStartsTheLoadingChainAndOpensTheToastOnlyOnce) {
  GameGlobalData::IsGameTest = true;
  MainViewComponent* menu = Open();
  EXPECT_EQ(probe->Count("LOAD_CAMERA"), 1);
  EXPECT_TRUE(menu->btn_GM->gameObject()->activeSelf());
  ASSERT_TRUE(s.RunUntil([] { return ScreenFixture::ViewOf<TipView>() != nullptr; }));
  EXPECT_TRUE(ScreenFixture::ViewOf<TipView>()->IsShow);
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_INIT");
  EXPECT_EQ(probe->Count("MAIN_VIEW_INIT"), 2);
  EXPECT_EQ(probe->Count("LOAD_CAMERA"), 1);
}

TEST_F(MainMenu, TheDebugButtonIsHiddenOutsideTestBuilds) { EXPECT_FALSE(Open()->btn_GM->gameObject()->activeSelf()); }

TEST_F(MainMenu, TheRefreshShowsTheWalletInItsShortForm) {
  MainViewComponent* menu = Open();
  GameGlobalData::gold = 123456;
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_REFRESH");
  EXPECT_EQ(menu->txt_coin->text(), "123 K");
  GameGlobalData::gold = 100000;
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_REFRESH");
  EXPECT_EQ(menu->txt_coin->text(), "100,000");
}

TEST_F(MainMenu, TheAirDropButtonCrossesTheScreenAndEveryInitialisationHidesIt) {
  MainViewComponent* menu = Open();
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_AIR");
  EXPECT_TRUE(menu->btn_airDrop->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(menu->btn_airDrop->transform()->localPosition().x, -840);
  s.Run(12.1f);
  EXPECT_NEAR(menu->btn_airDrop->transform()->localPosition().x, 440, 10);
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_INIT");
  EXPECT_FALSE(menu->btn_airDrop->gameObject()->activeSelf());
  s.Run(1.0f);
  EXPECT_FALSE(menu->btn_airDrop->gameObject()->activeSelf());
}

}  // namespace
