/*
 * Checks the view manager's layers and sizes, then opens, hides and reopens each screen in a table
 * through it. Registry erases the view types: an entry holds names, a layer and two functions, so
 * one test body can serve all screens. A probe counts notifications while the mediator registered
 * for a screen gives access to its view. The manager and many data sources are singletons, so each
 * test builds its fixture before using them.
 */
#include "core/ui/UIViewManager.h"

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat_screens/continue/ContinueView.h"
#include "combat_screens/guidance/GuidanceView.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/loadad/LoadAdView.h"
#include "combat_screens/pause/PauseView.h"
#include "combat_screens/result/ResultView.h"
#include "combat_screens/skill/SkillView.h"
#include "combat_screens/tryuse/TryUseView.h"
#include "core/data/GameJson.h"
#include "core/ui/TipView.h"
#include "engine/core/Time.h"
#include "engine/ui/GraphicRaycaster.h"
#include "meta/airdrop/AirDropView.h"
#include "meta/boxes/BoxRewardTypeView.h"
#include "meta/boxes/BoxRewardView.h"
#include "meta/boxes/OnlineBoxManager.h"
#include "meta/debug/GMView.h"
#include "meta/exchange/ConvertCoinView.h"
#include "meta/exchange/ConvertStrengthView.h"
#include "meta/diamondshop/ShopDiamondManager.h"
#include "meta/freediamonds/GetDiamondsView.h"
#include "meta/goldpool/OnlineRevenueView.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/SelectLevelView.h"
#include "meta/menu/MainView.h"
#include "meta/missions/DailyMissionView.h"
#include "meta/piggybank/PiggyBankView.h"
#include "meta/rating/GradeView.h"
#include "meta/settings/SettingView.h"
#include "meta/shop/NewShopView.h"
#include "meta/shop/PushShopView.h"
#include "meta/shop/ShopView.h"
#include "meta/signin/SignInManager.h"
#include "meta/signin/SignInView.h"
#include "meta/weaponshop/WeaponShopView.h"
#include "meta/weaponshop/WeaponUnlockView.h"
#include "services/InAppPayManager.h"
#include "support/ScreenFixture.h"
#include "tests/core/StoreFixture.h"

namespace {

using engine::LogLevel;
using screens::testing::ScreenFixture;

UIViewManager& Views() { return UIViewManager::Instance(); }

// Everything an error line says, for a failure message.
std::string Errors(const engine::MemoryLogSink& log) {
  std::string text;
  for (const auto& entry : log.Entries()) {
    if (entry.level == LogLevel::Error) text += entry.message + "\n";
  }
  return text;
}

// ---- layers and sizes

TEST(UIViewManager, CanvasLayersAreSortedCanvasesUnderTheMainCanvasAndSceneLayersSitUnderGameManager) {
  ScreenFixture s;
  // These layers carry a canvas of their own, with the layer number as its sorting order; the
  // numbers in the second loop are plain scene objects without that check.
  for (int n : {20, 50, 60, 80, 90, 100, 110, 130}) {
    engine::Transform* layer = Views().GetLayerTran(n);
    auto* canvas = layer->gameObject()->GetComponent<engine::Canvas>();
    // Fatal, because the canvas is dereferenced just below.
    ASSERT_NE(canvas, nullptr) << n;
    EXPECT_EQ(layer->name(), "LayerUI_" + std::to_string(n));
    EXPECT_EQ(canvas->sortingOrder(), n);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_NE(layer->gameObject()->GetComponent<engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(layer->parent(), s.mainCanvas->transform());
    auto* rect = dynamic_cast<engine::RectTransform*>(layer);
    // Anchors at opposite corners with zero offsets stretch the layer over the whole main canvas,
    // whatever its size.
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->offsetMax(), engine::Vector2(0, 0));
  }
  for (int n : {70, 75, 85, 120}) {
    engine::Transform* layer = Views().GetLayerTran(n);
    EXPECT_EQ(layer->name(), "Layer_" + std::to_string(n));
    EXPECT_EQ(layer->parent(), s.gameManager->transform());
    EXPECT_EQ(layer->position(), engine::Vector3::zero);
  }
  // GetLayerTran logs an error for a number it does not know, so a clean log means that all the
  // lookups hit real layers.
  EXPECT_EQ(s.log.Count(LogLevel::Error), 0) << Errors(s.log);
}

TEST(UIViewManager, ACanvasLayerNumberMadeTwiceThrows) {
  ScreenFixture s;
  try {
    // The fixture has already made layer 20. The exception is caught by hand because its exact
    // text, with the number joined on without a space, is part of the check.
    Views().SetUILayer(20, 20);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "UILayer name is exist20");
  }
}

TEST(UIViewManager, AMissingLayerIsLoggedAndAnswersOneSharedErrorObj) {
  ScreenFixture s;
  engine::Transform* first = Views().GetLayerTran(55);
  engine::Transform* second = Views().GetLayerTran(56);
  EXPECT_TRUE(s.log.Contains("GetLayerTran Key is not contains:55", LogLevel::Error));
  EXPECT_TRUE(s.log.Contains("GetLayerTran Key is not contains:56", LogLevel::Error));
  EXPECT_EQ(first->name(), "ErrorObj");
  // A caller with a wrong number gets a usable transform and not null, and repeated mistakes do
  // not pile up new objects.
  EXPECT_EQ(first, second);
}

TEST(UIViewManager, SizesFollowTheScreenAndTheUICamera) {
  // Must come before the fixture, since the sizes are worked out while it is built.
  engine::Screen::Set(1080, 2160);
  ScreenFixture s;
  UIViewManager& v = Views();
  float aspect = 1080.0f / 2160.0f;
  // The width is fixed at 10.8 units and the height follows the screen: with an aspect of 0.5 the
  // camera's half height is 10.8 / 1 = 10.8, and the full height 21.6.
  EXPECT_FLOAT_EQ(s.uiCamera->orthographicSize, 10.8f / (aspect * 2));
  EXPECT_FLOAT_EQ(v.screenHeight, 2 * 10.8f / (aspect * 2));
  EXPECT_FLOAT_EQ(v.screenWide, 10.8f);
  EXPECT_FLOAT_EQ(v.uiWideHalf(), 540);
  EXPECT_FLOAT_EQ(v.uiHeightHalf(), 1080);
  EXPECT_FLOAT_EQ(v.GetCurWidth(), 1080);
  EXPECT_FLOAT_EQ(v.GetCurHeight(), 2160);
  EXPECT_EQ(v.mainCamera(), s.uiCamera);
  EXPECT_EQ(v.mainCanvas(), s.mainCanvas);
  // The screen size is static and outlives this test, so it is set again for those that follow.
  engine::Screen::Set(1080, 1920);
}

// ---- every screen of the registry

struct Screen {
  const char* name;
  std::string notification;  // empty: shown without one
  const char* mediator;
  // The number of the layer the view's root must hang under.
  int layer;
  std::function<void()> show;
  std::function<void()> hide;
};

// Takes the names and the layer from the view class itself, so the table adds just the opening
// notification and its body.
template <class T>
Screen Entry(std::string notification = {}, engine::Value body = {}) {
  return {T::NAME,
          notification,
          T::MediatorType::NAME,
          T::LAYER,
          [notification, body] {
            if (notification.empty()) {
              Views().ShowView<T>();
            } else {
              Views().ShowView<T>(notification, body);
            }
          },
          [] { Views().HideView<T>(); }};
}

// The supply-box screens open for a box on the shelf, one put there before each opening.
template <class T>
Screen ShelvedBoxEntry(std::string notification, std::function<void()> show) {
  // Takes everything from Entry and replaces only the way the screen is shown.
  Screen screen = Entry<T>(std::move(notification));
  screen.show = [show = std::move(show)] {
    // assign replaces the whole shelf, so the second opening finds one box again, whatever the
    // first one did with the list.
    OnlineBoxManager::Instance().list.assign(1, OnlineBoxInfo(1, 1, 300, "1|2", "3|5"));
    show();
  };
  return screen;
}

// In registration order; the screens that nothing opens use their own opening names.
const std::vector<Screen>& Registry() {
  // Built once, on first use, and kept for the whole run, so references to its entries stay valid.
  // The position in the list is the test parameter.
  static const std::vector<Screen> screens = {
      Entry<MainView>("MAIN_VIEW_INIT"),
      Entry<BattleView>("BATTLE_VIEW_INIT"),
      Entry<TipView>(),
      Entry<SettingView>("SETTING_VIEW_INIT"),
      Entry<ContinueView>("CONTINUE_VIEW_INIT"),
      Entry<ResultView>("RESULT_VIEW_INIT"),
      Entry<SelectLevelView>("SELECT_VIEW_INIT", 1),  // chapter 1
      Entry<AirDropView>("AIRDROP_VIEW_INIT"),
      Entry<OnlineRevenueView>("ONLINE_VIEW_INIT"),
      Entry<ConvertCoinView>("CONVERTCOIN_VIEW_INIT"),
      Entry<ConvertStrengthView>("CONVERTSTRENGTH_VIEW_INIT"),
      Entry<GetDiamondsView>("GETDIAMONDS_VIEW_INIT"),
      Entry<TryUseView>("TRYUSW_VIEW_INIT", engine::Value(1)),  // the gun offered
      Entry<WeaponShopView>("WEAPONSHOP_VIEW_INIT"),
      Entry<PauseView>("PAUSE_VIEW_INIT"),
      Entry<WeaponUnlockView>("WEAPONUNLOCK_VIEW_INIT", 10),  // the M4A1
      Entry<DailyMissionView>("DAILYMISSION_VIEW_INIT"),
      Entry<PiggyBankView>("PIGGYBANK_VIEW_INIT"),
      Entry<GradeView>("GRADE_VIEW_INIT"),
      Entry<GuidanceView>("GUIDANCE_VIEW_INIT"),
      Entry<LoadAdView>("LOADAD_VIEW_SHOW"),
      Entry<SkillView>("SKILL_VIEW_SHOW"),
      Entry<SignInView>("SIGN_IN_VIEW_INIT"),
      ShelvedBoxEntry<BoxRewardView>("BOXREWAED_VIEW_INIT",
                                     [] { Views().ShowView<BoxRewardView>("BOXREWAED_VIEW_INIT", 1); }),
      ShelvedBoxEntry<BoxRewardTypeView>(
          "BOXREWARDTYPE_VIEW_INIT", [] { Views().ShowView<BoxRewardTypeView>("BOXREWARDTYPE_VIEW_INIT", {false, 0}); }),
      Entry<ShopView>("SHOP_VIEW_INIT"),
      Entry<PushShopView>("PUSHSHOP_VIEW_INIT", InAppPayManager::M4A1),
      Entry<NewShopView>("NEWSHOP_VIEW_INIT"),
      Entry<GMView>(),
  };
  return screens;
}

// The parameter is an index into Registry.
class EveryScreen : public ::testing::TestWithParam<int> {};

TEST_P(EveryScreen, ShowsHidesAndShowsAgainWithItsNotificationDeliveredOnceEachTime) {
  // Declared before the screen fixture and so destroyed after it.
  StoreFixture store;
  ScreenFixture s;
  s.LoadShippedData();  // the screens draw what the tables and managers hold
  SignInManager::Instance().Init();
  ShopDiamondManager::Instance().InitDB();
  InAppPayManager::Instance().Init();
  // A running level with its enemies, for the result screen's table.
  LevelEnemyConfigManager::Instance().enemyList.assign(4, LevelEnemyInfo(1, 1, 1, 1, 1));
  LevelManager::Instance().curSelectLv = 1;
  const Screen& screen = Registry()[GetParam()];
  // Registered before the screen opens, or the first delivery would be missed. A screen without a
  // notification gets a name that stands for none.
  auto probe = s.Probe({screen.notification.empty() ? std::string("NO_NOTIFICATION") : screen.notification});
  // For a screen without a notification there is nothing to count, so it answers 1 and the checks
  // below expect 1 both times.
  auto delivered = [&] { return screen.notification.empty() ? 1 : probe->Count(screen.notification); };

  screen.show();
  // A view may need several frames to arrive. The check is fatal because the view is dereferenced
  // afterwards, and it prints the logged errors to show why none came.
  ASSERT_TRUE(s.RunUntil([&] { return ScreenFixture::ViewOf(screen.mediator) != nullptr; }))
      << screen.name << ": no mediator\n"
      << Errors(s.log);
  // A few more frames give a notification sent twice the time to show up in the count.
  s.Frames(3);
  UIView* view = ScreenFixture::ViewOf(screen.mediator);
  EXPECT_EQ(delivered(), 1);
  EXPECT_TRUE(view->IsShow);
  EXPECT_TRUE(view->Root->activeInHierarchy());
  EXPECT_EQ(view->Root->transform()->parent(), Views().GetLayerTran(screen.layer));
  if (!screen.notification.empty()) {
    // The probe only proves that the notification was sent; this proves that the screen's own
    // mediator asks for it.
    auto interests = ApplicationFacade::Instance().RetrieveMediator(screen.mediator)->ListNotificationInterests();
    EXPECT_NE(std::find(interests.begin(), interests.end(), screen.notification), interests.end())
        << screen.mediator << " does not listen to " << screen.notification;
  }

  screen.hide();
  // Checked with no frame in between: hiding takes effect at once.
  EXPECT_FALSE(view->IsShow);
  EXPECT_FALSE(view->Root->activeSelf());
  screen.show();
  s.Frames(2);
  EXPECT_TRUE(view->IsShow);
  // The count runs over both openings, so one delivery for each makes 2.
  EXPECT_EQ(delivered(), screen.notification.empty() ? 1 : 2);
  EXPECT_EQ(ScreenFixture::ViewOf(screen.mediator), view);  // the same screen and mediator, kept
  EXPECT_EQ(s.log.Count(LogLevel::Error), 0) << Errors(s.log);
}

// The range leaves out its end and covers indexes 0 to 28, one for each of the 29 entries; a
// screen added to Registry is not run until the end is raised. The view's NAME becomes the test's
// suffix, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Registry, EveryScreen, ::testing::Range(0, 29),
                         [](const auto& info) { return std::string(Registry()[info.param].name); });

}  // namespace
