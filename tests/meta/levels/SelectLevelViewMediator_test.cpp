/*
 * Checks the list of a chapter's levels: which rows can be pressed, what a press costs and when
 * the list refuses. Opening sends the chapter number with SELECT_VIEW_INIT, and the mediator then
 * fills itemList, where index i stands for the chapter's level i + 1. Locks are drawn from LV on
 * opening, but a press looks at LV again, because it can change in between. A successful press
 * pays energy, selects the level, sends GAME_START and closes the list.
 */
#include "meta/levels/SelectLevelViewMediator.h"

#include <gtest/gtest.h>

#include "core/data/LanguageConfig.h"
#include "core/ui/Widgets.h"
#include "meta/levels/ChapterManager.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/SelectLevelView.h"
#include "meta/wallet/StrengthManager.h"
#include "support/ScreenFixture.h"
#include "tests/core/StoreFixture.h"
#include "tests/meta/menu/MenuFlow.h"

namespace {

using screens::testing::ScreenFixture;

class ChapterList : public ::testing::Test {
 protected:
  // The managers are set up once the tables are loaded, and LV is set last so that the tests start
  // from level 5 whatever came before.
  ChapterList() {
    s.LoadShippedData();
    ChapterManager::Instance().Init();
    StrengthManager::Instance().Init();
    LevelManager::Instance().LV = 5;
    probe = s.Probe({"GAME_START", "TIP_VIEW_SHOW", "CONVERTSTRENGTH_VIEW_INIT"});
  }
  SelectLevelViewComponent& Open(int chapter) { return s.Open<SelectLevelView>("SELECT_VIEW_INIT", chapter); }
  static SelectLevelViewMediator& Mediator() { return *ScreenFixture::MediatorOf<SelectLevelView>(); }
  static bool Shown() { return ScreenFixture::ViewOf<SelectLevelView>()->IsShow; }

  StoreFixture store;
  ScreenFixture s;
  std::shared_ptr<screens::testing::ProbeMediator> probe;
};

TEST_F(ChapterList, TheChaptersLevelsArePressableUpToTheUnlockedOneAndLockedBeyond) {
  SelectLevelViewComponent& c = Open(1);
  EXPECT_EQ(c.txt_title->text(), LanguageConfig::Main_MapName[0]);
  EXPECT_EQ(c.txt_back->text(), LanguageConfig::Select_back);
  const auto& items = Mediator().itemList;
  ASSERT_EQ(items.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(items[i]->txt_level->text(), std::to_string(i + 1));
    // With LV at 5, the rows for levels 1 to 5 carry the pass mark, the one being played included,
    // and 6 to 10 carry the lock.
    EXPECT_EQ(IsShown(items[i]->obj_pass), i < 5) << i;
    EXPECT_EQ(IsShown(items[i]->obj_lock), i >= 5) << i;
    EXPECT_EQ(items[i]->btn_select->interactable(), i < 5) << i;
  }
  // The row that serves as the template must not show among its copies.
  EXPECT_FALSE(IsShown(c.item));
}

TEST_F(ChapterList, EveryOpeningDrawsTheLocksAgainAndAPressChecksTheLevelAgain) {
  Open(1);
  UIViewManager::Instance().HideView<SelectLevelView>();
  LevelManager::Instance().LV = 3;  // the debug screen lowered the level
  Open(1);
  const auto& items = Mediator().itemList;
  // Row 3 is level 4, which was open at LV 5 and has to be locked now that LV is 3. Rows kept from
  // the first opening would still show it as open.
  EXPECT_FALSE(items[3]->btn_select->interactable());
  EXPECT_TRUE(IsShown(items[3]->obj_lock));
  LevelManager::Instance().LV = 1;  // lowered again while the list shows
  // Row 2 is level 3, still drawn as open. The handler is called directly, so the button's own
  // state does not enter into it: the fresh check against LV 1 has to refuse, and the energy stays
  // at 30.
  items[2]->ClickEnterGame();
  s.Frames(2);
  EXPECT_EQ(probe->Count("GAME_START"), 0);
  EXPECT_EQ(StrengthManager::Instance().GetCurStrenght(), 30);
}

TEST_F(ChapterList, APassedLevelStartsWithItsEnergyPaidAndTheListCloses) {
  Open(1);
  MenuFlow::Tap(*Mediator().itemList[1]->btn_select);
  // Checked without running a frame: unlike on the map, the start follows the press at once.
  EXPECT_EQ(probe->Count("GAME_START"), 1);
  EXPECT_EQ(LevelManager::Instance().curSelectLv, 2);
  EXPECT_EQ(StrengthManager::Instance().GetCurStrenght(), 28);
  EXPECT_FALSE(Shown());
}

TEST_F(ChapterList, TooLittleEnergyShowsTheToastAndTheEnergyExchange) {
  // One below the price of a level. The list stays open behind the exchange, so the player can try
  // again.
  StrengthManager::Instance().curStrenght = 1;
  Open(1);
  MenuFlow::Tap(*Mediator().itemList[0]->btn_select);
  ASSERT_EQ(probe->Count("TIP_VIEW_SHOW"), 1);
  EXPECT_EQ(probe->last["TIP_VIEW_SHOW"]->Bodys()[0].AsString(), LanguageConfig::NoEnoughStrengh);
  EXPECT_TRUE(s.RunUntil([&] { return probe->Count("CONVERTSTRENGTH_VIEW_INIT") == 1; }));
  EXPECT_EQ(probe->Count("GAME_START"), 0);
  EXPECT_TRUE(Shown());
}

TEST_F(ChapterList, ALockedChapterIgnoresEveryPress) {
  LevelManager::Instance().LV = 15;
  Open(2);
  // The level alone would allow the start at LV 15, so the refusal has to come from the chapter.
  // Neither a battle nor an energy payment may follow.
  MenuFlow::Tap(*Mediator().itemList[0]->btn_select);  // level 11, unlocked, in chapter 2
  EXPECT_EQ(probe->Count("GAME_START"), 0);
  EXPECT_EQ(StrengthManager::Instance().GetCurStrenght(), 30);
}

TEST_F(ChapterList, AChapterWithoutAMapNameIsRefused) {
  Open(7);
  EXPECT_FALSE(Shown());
  // No rows were built, so the refusal comes before the list is filled.
  EXPECT_TRUE(Mediator().itemList.empty());
  EXPECT_TRUE(s.log.Contains("SELECT_VIEW_INIT: no chapter 7"));
}

}  // namespace
