/*
 * Runs NoticeManager against a gun list, gold, sign-in time and game state set by the test, and
 * judges it by the notes it sends. A recording mediator registered with the facade collects
 * NOTICE_SHOW and NOTICE_SHOW_CLOSE, and LastSent reads the newest one for a type. The timer test
 * counts whole batches, while the battle test calls CheckAndShow directly.
 */
#include "meta/popups/NoticeManager.h"

#include <gtest/gtest.h>

#include "core/StoreFixture.h"
#include "core/TablesFixture.h"
#include "core/app/GameGlobalData.h"
#include "core/app/TimeManager.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/MvcFixture.h"
#include "meta/levels/LevelManager.h"
#include "meta/signin/SignInManager.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "tests/meta/weaponshop/WeaponShopFixture.h"

namespace {

using Notice = NoticeManager::NoticeType;

class NoticeManagerTest : public WeaponShopFixture {
 protected:
  NoticeManagerTest() {
    notes = std::make_shared<Mvc::testing::RecordingMediator>(
        "NoticeProbe", std::vector<std::string>{"NOTICE_SHOW", "NOTICE_SHOW_CLOSE"});
    ApplicationFacade::Instance().RegisterMediator(notes);
    // The second gun costs 500 gold, so 100 gold leaves the shop dot off and 500 turns it on.
    SetGuns({{1, 1, 0, 1, 0}, {2, 1, 1, 1, 500}});
    WeaponShopManager::Instance().Init();
    SetLevel(3);
    TimeManager::Instance().Sync(1'800'000'000);
    // Signed in at the clock's present time, so the sign-in dot starts as not due.
    SignInManager::Instance().signinTime = 1'800'000'000;
  }
  ~NoticeManagerTest() override { ApplicationFacade::Instance().RemoveMediator(notes->MediatorName()); }

  // The last dot sent for `type`: 1 shown, 0 hidden, -1 none sent.
  int LastSent(Notice type) const {
    // Searches from the newest note backwards, because a dot's state is sent again at each check.
    for (auto it = notes->received.rbegin(); it != notes->received.rend(); ++it)
      if ((*it)->Body().AsInt(-1) == static_cast<int>(type)) return (*it)->Name() == "NOTICE_SHOW" ? 1 : 0;
    return -1;
  }

  std::shared_ptr<Mvc::testing::RecordingMediator> notes;
};

TEST_F(NoticeManagerTest, TheWeaponShopDotShowsWithinASecondOfTheGoldBeingEnough) {
  GameGlobalData::GameState = "GAME_MAIN";
  GameGlobalData::gold = 100;
  NoticeManager& notices = NoticeManager::Instance();
  notices.Init();
  notices.Init();  // a second sign-in starts no second timer
  e.Run(1.05f);
  // One check sends three notes, so two timers would give six here.
  EXPECT_EQ(notes->received.size(), 3u);
  EXPECT_EQ(LastSent(Notice::WeaponShop), 0);
  EXPECT_EQ(LastSent(Notice::SignIn), 0);
  GameGlobalData::gold = 500;
  e.Run(1.0f);
  EXPECT_EQ(notes->received.size(), 6u);
  EXPECT_EQ(LastSent(Notice::WeaponShop), 1);
  EXPECT_TRUE(notices.IsShow(Notice::WeaponShop));
  EXPECT_EQ(notices.GetTime(), 3.0f);  // the period asked for later, though the timer keeps 1 s
}

TEST_F(NoticeManagerTest, InBattleTheDotsKeepTheirValuesButAreStillSent) {
  NoticeManager& notices = NoticeManager::Instance();
  notices.Init();
  GameGlobalData::GameState = "GAME_START";
  SignInManager::Instance().signinTime = 0;  // not signed: the menu would show the dot
  notices.CheckAndShow();
  EXPECT_EQ(LastSent(Notice::SignIn), 0);
  // Same unsigned player, but outside battle the value is worked out afresh and the dot turns on.
  GameGlobalData::GameState = "GAME_SIGNIN";
  notices.CheckAndShow();
  EXPECT_EQ(LastSent(Notice::SignIn), 1);
  notices.ResetShow(Notice::SignIn);
  EXPECT_FALSE(notices.IsShow(Notice::SignIn));
}

}  // namespace
