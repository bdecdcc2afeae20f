/*
 * Checks the main menu, first alone on a screen fixture and then inside the launched game.
 * Notifications drive it: MAIN_VIEW_INIT sets it up, MAIN_VIEW_REFRESH redraws the wallet, and
 * others bring the air drop, the gold pool and the supply box. Wallet changes are stored at once
 * while the counters follow when the flying icons land, so the tests compare memory, store and
 * screen at separate moments. Managers and global data are shared, hence progress is prepared in
 * the launch callback and singletons are changed afterwards.
 */
#include "meta/menu/MainViewMediator.h"

#include <gtest/gtest.h>

#include "combat_screens/guidance/GuidanceView.h"
#include "core/app/TimeManager.h"
#include "core/framework/EconomyUtils.h"
#include "core/ui/TipView.h"
#include "core/ui/Widgets.h"
#include "meta/airdrop/AirDropMananger.h"
#include "meta/boxes/BoxRewardView.h"
#include "meta/boxes/OnlineBoxManager.h"
#include "meta/exchange/ConvertCoinView.h"
#include "meta/exchange/ConvertCoinViewMediator.h"
#include "meta/exchange/ConvertStrengthView.h"
#include "meta/goldpool/GoldPoolManager.h"
#include "meta/menu/MainView.h"
#include "meta/rating/GradeView.h"
#include "meta/signin/SignInManager.h"
#include "meta/wallet/StrengthManager.h"
#include "support/ScreenFixture.h"
#include "tests/meta/menu/MenuFlow.h"

namespace {

using screens::testing::ScreenFixture;

class MainMenu : public ::testing::Test {
 protected:
  // These globals outlive the fixture, so they are put back for whichever test runs next.
  ~MainMenu() override {
    GameGlobalData::IsGameTest = false;
    GameGlobalData::gold = 0;
  }
  // Waits for the view to exist, as it is not there right after ShowView. The returned pointer is
  // still owned by the view.
  MainViewComponent* Open() {
    UIViewManager::Instance().ShowView<MainView>("MAIN_VIEW_INIT");
    EXPECT_TRUE(s.RunUntil([] { return ScreenFixture::ViewOf<MainView>() != nullptr; }));
    return ScreenFixture::ViewOf<MainView>()->component.get();
  }

  ScreenFixture s;
  // Declared after the screens it depends on, and in place before a test opens the menu, so the
  // first MAIN_VIEW_INIT is counted too.
  std::shared_ptr<screens::testing::ProbeMediator> probe = s.Probe({"LOAD_CAMERA", "MAIN_VIEW_INIT"});
};

TEST_F(MainMenu, TheFirstInitialisationStartsTheLoadingChainAndOpensTheToastOnlyOnce) {
  // Has to be set before the menu opens, since the debug button is shown or hidden during the
  // initialisation.
  GameGlobalData::IsGameTest = true;
  MainViewComponent* menu = Open();
  EXPECT_EQ(probe->Count("LOAD_CAMERA"), 1);
  EXPECT_TRUE(menu->btn_GM->gameObject()->activeSelf());
  ASSERT_TRUE(s.RunUntil([] { return ScreenFixture::ViewOf<TipView>() != nullptr; }));
  EXPECT_TRUE(ScreenFixture::ViewOf<TipView>()->IsShow);
  // A second initialisation without closing the menu: the notification arrives, making two, but
  // the loading chain must not run again.
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_INIT");
  EXPECT_EQ(probe->Count("MAIN_VIEW_INIT"), 2);
  EXPECT_EQ(probe->Count("LOAD_CAMERA"), 1);
}

TEST_F(MainMenu, TheDebugButtonIsHiddenOutsideTestBuilds) { EXPECT_FALSE(Open()->btn_GM->gameObject()->activeSelf()); }

TEST_F(MainMenu, TheRefreshShowsTheWalletInItsShortForm) {
  MainViewComponent* menu = Open();
  // 123456 is shortened to thousands with the rest cut off, while 100000 is still written out in
  // full.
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
  // The button travels from -840 to about 440 in some 12 seconds. The tolerance of 10 allows for
  // the frame at which the run ends.
  s.Run(12.1f);
  EXPECT_NEAR(menu->btn_airDrop->transform()->localPosition().x, 440, 10);
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_INIT");
  EXPECT_FALSE(menu->btn_airDrop->gameObject()->activeSelf());
  // Runs on for a second to show that no movement left over from the crossing brings the button
  // back.
  s.Run(1.0f);
  EXPECT_FALSE(menu->btn_airDrop->gameObject()->activeSelf());
}

}  // namespace

// ---- the menu in the running game

namespace {

constexpr float kFeatureX = 460;  // the right-hand feature buttons' place in the template

class MenuInGame : public ::testing::Test {
 protected:
  template <class View>
  static bool Shown() {
    // The view is null until it has been created, which counts as not shown.
    View* view = ScreenFixture::ViewOf<View>();
    return view && view->IsShow;
  }
  // The gold the next launch reads.
  static double StoredGold() {
    // Opens a second store on the same path, so the value comes from what was saved and not from
    // GameGlobalData. The fallback "-1" tells a missing entry apart from a stored 0.
    return std::stod(engine::KeyValueStore(engine::KeyValueStore::Default().Path()).GetString("GameGold", "-1"));
  }

  MenuFlow flow;
};

TEST_F(MenuInGame, ANewPlayerSeesTheWalletFullEnergyLevelOneAndNoGatedFeature) {
  flow.Launch();
  MainViewComponent& menu = flow.menu();
  EXPECT_EQ(menu.txt_coin->text(), "100");
  EXPECT_EQ(menu.txt_diamond->text(), "0");
  EXPECT_EQ(menu.txt_physical->text(), "30/30");
  EXPECT_FLOAT_EQ(menu.img_strenghtSlider->fillAmount(), 1);
  EXPECT_EQ(menu.attributeItems[0]->txt_title->text(), "Fire Power Lv.1");
  EXPECT_EQ(menu.attributeItems[1]->txt_title->text(), "Health Lv.1");
  ASSERT_NE(flow.LevelButton(1), nullptr);
  EXPECT_TRUE(IsShown(flow.LevelButton(1)->FlagLevelObj));
  // A closed feature button rests 200 further out than its place in the template: 660 on the
  // right, and -660 for the piggy bank on the left.
  EXPECT_FLOAT_EQ(menu.tran_Weapons->localPosition().x, kFeatureX + 200);
  EXPECT_FLOAT_EQ(menu.tran_Task->localPosition().x, kFeatureX + 200);
  EXPECT_FLOAT_EQ(menu.tran_PiggyBank->localPosition().x, -kFeatureX - 200);
  EXPECT_FALSE(IsShown(menu.tran_Supply));  // an empty shelf shows no box
  // The box notification must not bring up a box either while the shelf is empty.
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_BOXTIME");
  EXPECT_FALSE(IsShown(menu.tran_Supply));
  EXPECT_FALSE(IsShown(menu.obj_mask));
  EXPECT_FALSE(IsShown(menu.btn_GM));
  EXPECT_EQ(menu.txt_Weapons->text(), "Weapons");
  ASSERT_NE(ScreenFixture::ViewOf<GuidanceView>(), nullptr);  // the tutorial's first step, just after the menu
  EXPECT_TRUE(ScreenFixture::ViewOf<GuidanceView>()->IsShow);
}

// The expected state of the three gated buttons at one level: true means the button stands at its
// place in the template, false that it is moved 200 outwards.
struct GateCase {
  int level;
  bool weapons, tasks, piggyBank;
};

class MenuGates : public ::testing::TestWithParam<GateCase> {};

TEST_P(MenuGates, EachFeatureButtonSlidesInOnceItsLevelIsReached) {
  const GateCase c = GetParam();
  MenuFlow flow;
  flow.Launch([&] { MenuFlow::ReachLevel(c.level); });
  MainViewComponent& menu = flow.menu();
  EXPECT_FLOAT_EQ(menu.tran_Weapons->localPosition().x, c.weapons ? kFeatureX : kFeatureX + 200);
  EXPECT_FLOAT_EQ(menu.tran_Task->localPosition().x, c.tasks ? kFeatureX : kFeatureX + 200);
  EXPECT_FLOAT_EQ(menu.tran_PiggyBank->localPosition().x, c.piggyBank ? -kFeatureX : -kFeatureX - 200);
  // A closed button is off the screen with its group, so nothing can press it.
  if (!c.weapons) {
    auto probe = flow.Probe({"WEAPONSHOP_VIEW_INIT"});
    MenuFlow::Tap(*menu.btn_Weapons);
    flow.game.Run(0.5f);
    EXPECT_EQ(probe->Count("WEAPONSHOP_VIEW_INIT"), 0);
  }
}

// Each case is the very level at which one more button opens: weapons at 2, tasks at 4, the piggy
// bank at 5.
INSTANTIATE_TEST_SUITE_P(Levels, MenuGates,
                         ::testing::Values(GateCase{2, true, false, false}, GateCase{4, true, true, false},
                                           GateCase{5, true, true, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(MenuInGame, EnergyAboveThirtyShowsOverThirtyWithAFullBar) {
  flow.Launch([] { engine::KeyValueStore::Default().SetInt("Strenght", 41); });
  EXPECT_EQ(flow.menu().txt_physical->text(), "41/30");
  // 41 of 30 would be a fill above 1, so the bar stays at 1 while the text keeps the true number.
  EXPECT_FLOAT_EQ(flow.menu().img_strenghtSlider->fillAmount(), 1);
}

TEST_F(MenuInGame, TheGoldPoolIsDrawnOnlyWhileTheMenuShowsAndCollectsByItsFill) {
  flow.Launch([] { MenuFlow::ReachLevel(3); });
  MainViewComponent& menu = flow.menu();
  GoldPoolManager& pool = GoldPoolManager::Instance();
  auto probe = flow.Probe({"GOLD_UPDATE_ANIM", "ONLINE_VIEW_INIT"});

  // With nothing in the pool, a tap must not send coins flying.
  MenuFlow::Tap(*menu.btn_collectCoin);  // an empty pool
  flow.game.Run(0.2f);
  EXPECT_EQ(probe->Count("GOLD_UPDATE_ANIM"), 0);

  // The pool is changed while the menu is hidden, to separate the stored amount from what is
  // drawn.
  UIViewManager::Instance().HideView<MainView>();
  pool.curRound = 5;
  pool.curGoldPool = 300;
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_ONLINE", false);
  EXPECT_EQ(menu.txt_onlineCoinCount->text(), "0");  // hidden: nothing drawn
  // Showing the menu again is what brings the label up to date.
  UIViewManager::Instance().ShowView<MainView>("MAIN_VIEW_INIT");
  flow.game.Run(0.5f);
  EXPECT_EQ(menu.txt_onlineCoinCount->text(), "300");
  // The bar follows the rounds collected, not the gold, so 5 rounds fill 5 / maxRound whatever the
  // amount.
  EXPECT_FLOAT_EQ(menu.img_fullImg->fillAmount(), 5.0f / GoldPoolManager::maxRound);

  // Kept from before the tap, because the counter is compared with both the old and the new total.
  const double gold = GameGlobalData::gold;
  MenuFlow::Tap(*menu.btn_collectCoin);  // below a quarter: collected at once
  ASSERT_EQ(probe->Count("GOLD_UPDATE_ANIM"), 1);
  const engine::Value& flight = probe->last["GOLD_UPDATE_ANIM"]->Bodys();
  EXPECT_DOUBLE_EQ(flight[0].AsDouble(), 300);
  EXPECT_EQ(flight[2].AsString(), "goldpool");
  // The pool is emptied in the same step that credits the gold, so a second tap cannot collect the
  // 300 again.
  EXPECT_EQ(pool.curGoldPool, 0);
  EXPECT_EQ(pool.curRound, 0);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, gold + 300);  // credited whole when collected
  EXPECT_DOUBLE_EQ(StoredGold(), gold + 300);
  EXPECT_EQ(menu.txt_coin->text(), EconomyUtils::BigNumberToString(gold));  // while the coins fly
  flow.game.Run(3);
  EXPECT_EQ(menu.txt_coin->text(), EconomyUtils::BigNumberToString(gold + 300));

  pool.curRound = GoldPoolManager::maxRound / 4;  // a quarter: the pool's screen instead
  pool.curGoldPool = 900;
  MenuFlow::Tap(*menu.btn_collectCoin);
  EXPECT_TRUE(flow.game.RunUntil([&] { return probe->Count("ONLINE_VIEW_INIT") == 1; }));
  // Opening the pool's screen collects nothing by itself, so the 900 stay.
  EXPECT_EQ(pool.curGoldPool, 900);
}

TEST_F(MenuInGame, DiamondsExchangedFromTheMenuAreCreditedAndStoredAtOnceAndTheCountersCatchUpAsTheIconsLand) {
  flow.Launch([] {
    MenuFlow::ReachLevel(3);
    // Eight diamonds cover both purchases: 5 for gold leave 3, and 2 for energy leave 1.
    GamePrefsHelper::Instance().SetDiamond(8);
  });
  MainViewComponent& menu = flow.menu();
  const double gold = GameGlobalData::gold;
  MenuFlow::Tap(*menu.btn_coinAdd);
  ASSERT_TRUE(flow.game.RunUntil([] { return Shown<ConvertCoinView>(); }));
  flow.game.Run(0.5f);
  MenuFlow::Tap(*ScreenFixture::ViewOf<ConvertCoinView>()->component->btn_convert);  // the 5 it opens with
  const double bought = ConvertCoinViewMediator::Rate() * 5.0;
  // If nothing had been bought, the old and new totals would be equal and the checks below would
  // prove nothing.
  ASSERT_GT(bought, 0);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, gold + bought);
  EXPECT_EQ(GameGlobalData::diamond, 3);
  EXPECT_DOUBLE_EQ(StoredGold(), gold + bought);
  EXPECT_EQ(menu.txt_coin->text(), EconomyUtils::BigNumberToString(gold));  // while the coins fly
  flow.game.Run(3);
  EXPECT_EQ(menu.txt_coin->text(), EconomyUtils::BigNumberToString(gold + bought));
  EXPECT_EQ(menu.txt_diamond->text(), "3");

  MenuFlow::Tap(*menu.btn_physicalAdd);
  ASSERT_TRUE(flow.game.RunUntil([] { return Shown<ConvertStrengthView>(); }));
  flow.game.Run(0.5f);
  ConvertStrengthViewComponent& energy = *ScreenFixture::ViewOf<ConvertStrengthView>()->component;
  MenuFlow::Tap(*energy.eventHandler_add);  // from the 1 it opens with to 2
  MenuFlow::Tap(*energy.btn_convert);
  // The energy goes from 30 to 32 for two diamonds, above the 30 the counter shows as its full
  // mark.
  EXPECT_EQ(StrengthManager::Instance().GetCurStrenght(), 32);
  EXPECT_EQ(GameGlobalData::diamond, 1);
  EXPECT_EQ(engine::KeyValueStore(engine::KeyValueStore::Default().Path()).GetInt(StrengthManager::kKey, 0), 32);
  // Memory and store already hold 32, while the counter keeps the old value until the icons have
  // landed.
  EXPECT_EQ(menu.txt_physical->text(), "30/30");
  flow.game.Run(3);
  EXPECT_EQ(menu.txt_physical->text(), "32/30");
}

TEST_F(MenuInGame, ASupplyBoxCountsDownThenIsClaimedFromTheMenu) {
  flow.Launch([] {
    MenuFlow::ReachLevel(3);
    // Puts one box with 4 seconds left on the shelf, in the text form the game itself reads at
    // launch.
    engine::KeyValueStore::Default().SetString(OnlineBoxManager::kKey,
                                               OnlineBoxManager::ToText({OnlineBoxInfo(1, 1, 4, "1|100", "1|200")}));
  });
  MainViewComponent& menu = flow.menu();
  auto probe = flow.Probe({"BOXREWAED_VIEW_INIT", "BOXREWARDTYPE_VIEW_INIT"});
  ASSERT_TRUE(IsShown(menu.tran_Supply));
  EXPECT_TRUE(IsShown(menu.txt_time));
  EXPECT_TRUE(IsShown(menu.obj_adsSay));
  // The box animation is in state 2 during the countdown and in state 1 once the box can be
  // claimed.
  EXPECT_EQ(menu.anim_supplise->GetInteger("state"), 2);
  MenuFlow::Tap(*menu.btn_Supply);  // still counting: the shelved box's screen
  ASSERT_TRUE(flow.game.RunUntil([&] { return probe->Count("BOXREWAED_VIEW_INIT") == 1; }));
  EXPECT_EQ(probe->last["BOXREWAED_VIEW_INIT"]->Body().AsInt(), 1);
  // Closes the box screen so that the next tap is made on the bare menu.
  UIViewManager::Instance().HideView<BoxRewardView>();

  // Half a second beyond the box's 4 seconds, so the countdown is certain to have ended.
  flow.game.Run(4.5f);
  EXPECT_FALSE(IsShown(menu.txt_time));
  EXPECT_EQ(menu.anim_supplise->GetInteger("state"), 1);
  auto* mediator =
      dynamic_cast<MainViewMediator*>(ApplicationFacade::Instance().RetrieveMediator(MainViewMediator::NAME).get());
  // The timer state lives in the mediator, not in the view, so it is fetched by name and cast to
  // its own type.
  EXPECT_TRUE(mediator->isTimerOver);
  EXPECT_EQ(mediator->boxTimer, nullptr);  // the countdown stopped at 0

  MenuFlow::Tap(*menu.btn_Supply);  // ready: claimed
  ASSERT_TRUE(flow.game.RunUntil([&] { return probe->Count("BOXREWARDTYPE_VIEW_INIT") == 1; }));
  const engine::Value& claim = probe->last["BOXREWARDTYPE_VIEW_INIT"]->Bodys();
  EXPECT_FALSE(claim[0].AsBool());
  EXPECT_EQ(claim[1].AsInt(), 0);
}

TEST_F(MenuInGame, TheSupplyBoxShowsItsCountdownInMinutesAndSeconds) {
  flow.Launch([] {
    engine::KeyValueStore::Default().SetString(OnlineBoxManager::kKey,
                                               OnlineBoxManager::ToText({OnlineBoxInfo(1, 1, 726, "1|100", "1|200")}));
  });
  // 726 seconds less the one counted on opening are 725, which is 12 minutes and 5 seconds; the
  // seconds are padded to two digits.
  EXPECT_EQ(flow.menu().txt_time->text(), "12:05");  // the opening itself counts a second
}

TEST_F(MenuInGame, AfterABattleTheDuePopUpOpensOnTheMenuOnce) {
  // Level 6 is one of the levels at which the rating prompt is due.
  flow.Launch([] { MenuFlow::ReachLevel(6); });
  // The sign-in reminder goes ahead of other pop-ups, so without this line it would open in place
  // of the rating prompt.
  SignInManager::Instance().signinTime = TimeManager::Instance().GetSystemTime();  // signed in today
  auto probe = flow.Probe({"GRADE_VIEW_INIT", "SIGN_IN_VIEW_INIT", "MAIN_VIEW_INIT"});
  UIViewManager::Instance().HideView<MainView>();                 // a battle runs
  ApplicationFacade::Instance().SendNotification("GAME_RETURN");  // and is left for the menu
  ASSERT_TRUE(flow.game.RunUntil([&] { return probe->Count("MAIN_VIEW_INIT") == 1; }));
  // Stops short of the pop-up's delay, to show that the menu appears first and by itself.
  flow.game.Run(0.3f);
  EXPECT_EQ(probe->Count("GRADE_VIEW_INIT"), 0);  // 0.4 s after the menu
  EXPECT_TRUE(flow.game.RunUntil([&] { return probe->Count("GRADE_VIEW_INIT") == 1; }));
  UIViewManager::Instance().HideView<GradeView>();
  // A plain initialisation is no return from a battle, so the prompt must not open a second time.
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_INIT");
  flow.game.Run(1);
  EXPECT_EQ(probe->Count("GRADE_VIEW_INIT"), 1);
  EXPECT_EQ(probe->Count("SIGN_IN_VIEW_INIT"), 0);
}

TEST_F(MenuInGame, TheSignInReminderComesBeforeEveryOtherPopUp) {
  // The same situation as in the test before, but without today's sign-in being recorded. The
  // rating prompt is due as well and has to give way.
  flow.Launch([] { MenuFlow::ReachLevel(6); });
  auto probe = flow.Probe({"GRADE_VIEW_INIT", "SIGN_IN_VIEW_INIT"});
  UIViewManager::Instance().HideView<MainView>();
  ApplicationFacade::Instance().SendNotification("GAME_RETURN");
  EXPECT_TRUE(flow.game.RunUntil([&] { return probe->Count("SIGN_IN_VIEW_INIT") == 1; }));
  EXPECT_EQ(probe->Count("GRADE_VIEW_INIT"), 0);
}

TEST_F(MenuInGame, TheRedDotsFollowWhatThereIsToClaim) {
  flow.Launch([] {
    MenuFlow::ReachLevel(2);
    GamePrefsHelper::Instance().SetGold(600);  // the FAMAS's price
  });
  // A little over a second gives the dots time to be worked out again. No notification is sent,
  // neither here nor after the change below, so the menu has to notice the new state by itself.
  flow.game.Run(1.1f);
  MainViewComponent& menu = flow.menu();
  EXPECT_TRUE(IsShown(menu.obj_weaponShop));
  EXPECT_TRUE(IsShown(menu.obj_SignIn));  // not signed in today
  EXPECT_FALSE(IsShown(menu.obj_taskTips));
  // 10 gold no longer pays for the gun, and the sign-in is recorded as done, so both reasons for a
  // dot are gone.
  GameGlobalData::gold = 10;
  SignInManager::Instance().signinTime = TimeManager::Instance().GetSystemTime();
  flow.game.Run(1.1f);
  EXPECT_FALSE(IsShown(menu.obj_weaponShop));
  EXPECT_FALSE(IsShown(menu.obj_SignIn));
}

TEST_F(MenuInGame, PressingTheAirDropOpensItAndDropsThePendingTimer) {
  flow.Launch([] { MenuFlow::ReachLevel(3); });
  auto probe = flow.Probe({"AIRDROP_VIEW_INIT"});
  // Stands in for the next scheduled air drop. It is set to 100 seconds, far longer than the test
  // runs, so it can be cleared only by the press and not by running out.
  AirDropMananger::Instance().airTimer = Timer::Register(100, [] {});
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_AIR");
  // The button is pressed on its way across, two seconds into the crossing.
  flow.game.Run(2);
  MenuFlow::Tap(*flow.menu().btn_airDrop);
  // Hiding the button and dropping the timer happen within the press; the air drop's screen is
  // given time to follow.
  EXPECT_FALSE(IsShown(flow.menu().btn_airDrop));
  EXPECT_EQ(AirDropMananger::Instance().airTimer, nullptr);
  EXPECT_TRUE(flow.game.RunUntil([&] { return probe->Count("AIRDROP_VIEW_INIT") == 1; }));
}

}  // namespace
