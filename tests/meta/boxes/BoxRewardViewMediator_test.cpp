/*
 * Plays the box screens from the running game's menu: a battle's end offers a box, the player
 * opens it by video or gives it up to the shelf, and the reward screen pays what was drawn.
 * Offer() and Claim() carry the two ends of that path, and the tests vary what happens between
 * them. The box manager and wallet are singletons, so results are read from them as well as from
 * the widgets.
 */
#include "meta/boxes/BoxRewardViewMediator.h"

#include <gtest/gtest.h>

#include "core/framework/GameUtils.h"
#include "meta/boxes/BoxRewardTypeView.h"
#include "meta/boxes/BoxRewardView.h"
#include "meta/boxes/OnlineBoxManager.h"
#include "meta/popups/PopManager.h"
#include "meta/wallet/StrengthManager.h"
#include "tests/meta/MenuScreens.h"

namespace {

OnlineBoxManager& Boxes() { return OnlineBoxManager::Instance(); }

class BoxesFlow : public MenuScreens {
 protected:
  void Launch() {
    // The stored win streak is odd, which the box manager needs before it will offer anything.
    MenuScreens::Launch(8, [] { engine::KeyValueStore::Default().SetInt("winTimes", 1); });
  }
  // A battle's end that offers a box, shown by the menu's pop-up.
  BoxRewardViewComponent& Offer() {
    bool offered = false;
    // An offer is drawn at random, so one check may fail. Each try first moves the clock past the
    // wait between offers.
    for (int tries = 0; tries < 30 && !offered; ++tries) {
      Later(OnlineBoxManager::kOfferInterval);
      offered = Boxes().IsRandomOneBox();
    }
    EXPECT_TRUE(offered);
    // Queues the box pop-up by hand; the menu's opening notification then makes it show.
    PopManager::Instance().popList.push_back(PopType::Battle_BoxBonus);
    return Open<BoxRewardView>("BOXREWAED_VIEW_INIT",
                               [] { ApplicationFacade::Instance().SendNotification("MAIN_VIEW_INIT"); });
  }
  // The reward screen's drawn reward is claimed; what it paid of its type.
  double Claim(BoxRewardTypeViewComponent& c) {
    // Balances are taken before the tap and the three differences added, so the result is the
    // amount paid whichever reward type was drawn.
    const double gold = Gold();
    const int diamonds = Diamonds();
    const int energy = StrengthManager::Instance().GetCurStrenght();
    if (Shown(c.obj_coin)) Tap(c.btn_coin);
    if (Shown(c.obj_strengh)) Tap(c.btn_strengh);
    if (Shown(c.obj_diamond)) Tap(c.btn_diamond);
    EXPECT_FALSE(IsUp<BoxRewardTypeView>());
    return (Gold() - gold) + (Diamonds() - diamonds) + (StrengthManager::Instance().GetCurStrenght() - energy);
  }
  static int Drawn() {
    auto mediator = std::dynamic_pointer_cast<BoxRewardTypeViewMediator>(
        ApplicationFacade::Instance().RetrieveMediator(BoxRewardTypeViewMediator::NAME));
    // With no mediator registered this gives -1, which cannot be mistaken for a drawn reward.
    return mediator ? mediator->rewardCount : -1;
  }
  static int GroupsShown(const BoxRewardTypeViewComponent& c) {
    // Each bool counts as 0 or 1, so a result of 1 means exactly one reward group is visible.
    return Shown(c.obj_coin) + Shown(c.obj_strengh) + Shown(c.obj_diamond);
  }
};

TEST_F(BoxesFlow, AGivenUpBoxIsShelvedCountsDownOnTheMenuAndOpensForFreeWhenDue) {
  Launch();
  BoxRewardViewComponent& c = Offer();
  EXPECT_TRUE(Shown(c.tran_ads));
  EXPECT_TRUE(Shown(c.btn_giveUp));
  EXPECT_FALSE(Shown(c.btn_close));
  Tap(c.btn_giveUp);
  EXPECT_FALSE(IsUp<BoxRewardView>());
  ASSERT_TRUE(flow.game.RunUntil([] { return !Boxes().GetBoxList().empty(); }, 600)) << "no box reached the shelf";
  Settle(0.5f);
  EXPECT_TRUE(Shown(menu().btn_Supply));
  const int start = Boxes().GetBoxList().front().GetRemainderTime();
  // Three seconds and a little slack, enough for three ticks of the countdown but not a fourth.
  Settle(3.05f);
  EXPECT_EQ(Boxes().GetBoxList().front().GetRemainderTime(), start - 3);

  Open<BoxRewardView>("BOXREWAED_VIEW_INIT", [&] { Tap(menu().btn_Supply); });  // still counting
  EXPECT_TRUE(Shown(c.tran_claim));
  EXPECT_TRUE(Shown(c.btn_close));
  EXPECT_EQ(c.txt_time->text(), GameUtils::ParseSecondToMMSS(Boxes().GetBoxList().front().GetRemainderTime()));
  Tap(c.btn_close);
  EXPECT_FALSE(IsUp<BoxRewardView>());

  // This reference points into the shelf's list, so it must not be used once the box has been
  // opened and removed.
  OnlineBoxInfo& box = Boxes().list.front();
  while (box.GetRemainderTime() > 1) box.ReduceRemainderTime();
  // The loop above stops at one second left, so the menu's own tick takes the box to zero and
  // notices that it is due.
  Settle(2.1f);  // the menu's countdown ends
  BoxRewardTypeViewComponent& reward =
      Open<BoxRewardTypeView>("BOXREWARDTYPE_VIEW_INIT", [&] { Tap(menu().btn_Supply); });
  EXPECT_TRUE(Boxes().GetBoxList().empty());
  EXPECT_EQ(GroupsShown(reward), 1);
  const int drawn = Drawn();
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(Claim(reward), drawn);
}

TEST_F(BoxesFlow, AnOfferOpenedAtOnceByVideoPaysItsVideoRewardAndCannotBeOpenedAgain) {
  Launch();
  BoxRewardViewComponent& c = Offer();
  BoxRewardTypeViewComponent& reward =
      Open<BoxRewardTypeView>("BOXREWARDTYPE_VIEW_INIT", [&] { Tap(c.btn_ads); });
  EXPECT_FALSE(Boxes().CanShowBoxView());
  EXPECT_TRUE(Boxes().GetBoxList().empty());  // nothing is shelved
  EXPECT_EQ(Claim(reward), Drawn());
  // Body 0 asks for the offered box and body 1 for the one on the shelf, as the two warnings in
  // these tests show.
  Open<BoxRewardView>("BOXREWAED_VIEW_INIT", engine::Value(0));
  EXPECT_FALSE(IsUp<BoxRewardView>());  // the offer is gone: logged, closed
  EXPECT_TRUE(flow.game.log.Contains("no box is offered", engine::LogLevel::Warning));
}

TEST_F(BoxesFlow, AShelvedBoxOpenedEarlyByVideoPaysTheSameAsWaiting) {
  Launch();
  // A box with 600 seconds left, whose opening reward is 7 and video reward 40, both of type 3;
  // the different amounts show which one was paid.
  Boxes().list.assign(1, OnlineBoxInfo(3, 1, 600, "3|7", "3|40"));
  BoxRewardViewComponent& c = Open<BoxRewardView>("BOXREWAED_VIEW_INIT", engine::Value(1));
  // Registered before the tap, so the notification sent during the claim is counted.
  auto closed = Probe({"MAIN_VIEW_BOXSHOWCLOSE"});
  BoxRewardTypeViewComponent& reward =
      Open<BoxRewardTypeView>("BOXREWARDTYPE_VIEW_INIT", [&] { Tap(c.btn_claim); });
  EXPECT_EQ(closed->Count("MAIN_VIEW_BOXSHOWCLOSE"), 1);
  EXPECT_TRUE(Shown(reward.obj_diamond));
  EXPECT_EQ(Claim(reward), 7);  // its countdown reward, the same as waiting
}

TEST_F(BoxesFlow, ABoxThatCannotBeOpenedPaysNothingAndItsScreenCloses) {
  Launch();
  // Open() still waits for the opening notification, so a refused screen must announce itself
  // before it closes.
  Open<BoxRewardView>("BOXREWAED_VIEW_INIT", engine::Value(1));  // an empty shelf
  EXPECT_FALSE(IsUp<BoxRewardView>());
  EXPECT_TRUE(flow.game.log.Contains("the shelf is empty", engine::LogLevel::Warning));
  Boxes().list.assign(1, OnlineBoxInfo(9, 1, 0, "7|3", "7|3"));  // a type that is no currency
  const double gold = Gold();
  Open<BoxRewardTypeView>("BOXREWARDTYPE_VIEW_INIT", std::vector<engine::Value>{false, 0});
  EXPECT_FALSE(IsUp<BoxRewardTypeView>());
  EXPECT_EQ(Gold(), gold);
  Open<BoxRewardTypeView>("BOXREWARDTYPE_VIEW_INIT", std::vector<engine::Value>{true, -1});  // no offer
  EXPECT_FALSE(IsUp<BoxRewardTypeView>());
}

}  // namespace
