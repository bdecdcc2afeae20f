/*
 * Checks what the level map draws for a given progress: how many cells, which marks each button
 * wears, where the list is scrolled and where the tutorial may point. Levels sit five to a cell,
 * and the cells run backwards, with level 1 in the last one. The first tests launch the whole
 * game, while the reward gun tests open the menu over loaded tables that they have altered.
 * Buttons are reused while scrolling, so they are looked up by the level they currently hold.
 */
#include "meta/levels/MainLvNode.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/GameJson.h"
#include "core/ui/Widgets.h"
#include "engine/ui/ScrollRect.h"
#include "meta/levels/LevelManager.h"
#include "support/ScreenFixture.h"
#include "tests/core/StoreFixture.h"
#include "tests/meta/menu/MenuFlow.h"

namespace {

class LevelMap : public ::testing::Test {
 protected:
  MenuFlow flow;
};

// The shipped table has 60 levels; the map lists whole cells of five.
TEST_F(LevelMap, AFreshInstallShowsThirtyOneLevelsInSevenCellsWithLevelOneCurrent) {
  flow.Launch();
  MainLvNode& map = flow.map();
  // 31 levels need seven cells of five, which makes 35 entries in levelDataDic.
  EXPECT_EQ(map.totalDataCount, 7);
  EXPECT_EQ(map.levelDataDic.size(), 35u);
  LevelStateItem* first = flow.LevelButton(1);
  ASSERT_NE(first, nullptr);
  // Level 1 lies in the last cell, index 7 - 1 = 6, because the list is filled from the highest
  // levels down.
  EXPECT_EQ(map.LoopScrollViewComponent->IndexOf(first->GetComponentInParent<MapNodeItem>()->gameObject()), 6);
  EXPECT_TRUE(IsShown(first->FlagLevelObj));
  EXPECT_FALSE(IsShown(first->LocklevelObj));
  EXPECT_FALSE(first->isLockLevel);
  EXPECT_FALSE(IsShown(first->tran_costStrengh));
  EXPECT_EQ(first->CostPhysicalTxt->text(), "-2");

  LevelStateItem* second = flow.LevelButton(2);  // the level whose pass gives the M4A1
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isLockLevel);
  EXPECT_TRUE(IsShown(second->LocklevelObj));
  EXPECT_TRUE(IsShown(second->GunLevelObj));
  EXPECT_EQ(second->GunImg->sprite()->name(), "Weapon_M4A1");
  EXPECT_EQ(second->curLevelNodeData.unlockWeaponId, 10);
  // Level 3 serves as the contrast: a level without a reward gun keeps the gun mark hidden.
  EXPECT_FALSE(IsShown(flow.LevelButton(3)->GunLevelObj));
  EXPECT_EQ(flow.game.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LevelMap, PassedCurrentLockedAndBossLevelsEachShowTheirMarks) {
  // Level 10 is both the current level and a boss, so with its neighbours 9 and 11 one launch
  // shows the passed, current and locked looks.
  flow.Launch([] { MenuFlow::ReachLevel(10); });
  MainLvNode& map = flow.map();
  EXPECT_EQ(map.totalDataCount, 8);  // 40 levels shown

  LevelStateItem* passed = flow.LevelButton(9);
  ASSERT_NE(passed, nullptr);
  EXPECT_TRUE(IsShown(passed->FinishlevelObj));
  EXPECT_TRUE(IsShown(passed->FinishLevelTxt));
  EXPECT_FALSE(IsShown(passed->FinishBossInfo));

  LevelStateItem* boss = flow.LevelButton(10);  // the current level, a boss
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(IsShown(boss->BossLevelObj));
  EXPECT_TRUE(IsShown(boss->CurlevelObj));
  // The boss look replaces the ordinary one: neither the flag nor the plain level number may show
  // with it.
  EXPECT_FALSE(IsShown(boss->FlagLevelObj));
  EXPECT_FALSE(IsShown(boss->LevelText));

  LevelStateItem* locked = flow.LevelButton(11);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(IsShown(locked->LocklevelObj));
  EXPECT_TRUE(IsShown(locked->LockLevelText));
  EXPECT_EQ(locked->LockLevelText->text(), "11");
}

TEST_F(LevelMap, TheCurrentBossLevelBlinksItsTipTwoSecondsOnAndOneOff) {
  flow.Launch([] { MenuFlow::ReachLevel(10); });
  LevelStateItem* boss = flow.LevelButton(10);
  ASSERT_NE(boss, nullptr);
  boss->InitItemState(boss->curLevelNodeData);  // the blink starts over from here
  struct Step {
    float run;
    bool lit;
  } steps[] = {{1.8f, true}, {0.4f, false}, {0.6f, false}, {0.4f, true}, {1.6f, true}, {0.4f, false}};
  // The samples fall at 1.8, 2.2, 2.8, 3.2, 4.8 and 5.2 seconds. The tip is lit from 0 to 2, dark
  // to 3, lit to 5 and dark again. Each sample keeps 0.2 seconds away from a switch, so the length
  // of a frame cannot change the outcome.
  for (const Step& step : steps) {
    flow.game.Run(step.run);
    EXPECT_EQ(IsShown(boss->BossOpenTips), step.lit);
  }
}

// The view holds the current level: a cell opens at the top and moves by the level's place in it.
struct PlaceCase {
  // The steps count from the second place in a cell: level 6, the first of its cell, gives -1,
  // level 7 gives 0 and level 9 gives 2. Level 1 is also first in its cell but expects 0, its cell
  // being the last of the list.
  int level;
  int placeSteps;  // fifths of a cell over the whole list
};

class LevelMapOpening : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(LevelMapOpening, TheCurrentLevelsPlaceInItsCellMovesTheView) {
  const PlaceCase c = GetParam();
  MenuFlow flow;
  flow.Launch([&] { MenuFlow::ReachLevel(c.level); });
  MainLvNode& map = flow.map();
  LoopScrollView& list = *map.LoopScrollViewComponent;
  const int n = map.totalDataCount;
  // Shows the list at the current level's cell without the shift for the place inside it. Level 8
  // has (8 - 1) / 5 = 1, so its cell is the last but one, n - 2. The position read next is the
  // baseline.
  list.Show(n, map.itemTemplate->root(), list.updateCellCB, MainLvNode::kCellPadding,
            std::max(0, n - 1 - (c.level - 1) / 5));
  const float opened = list.scrollRect->verticalNormalizedPosition();
  // Init positions the list anew, this time with the shift, so the difference from the baseline is
  // the shift alone. One step in a list of 8 cells is 1 / 40 = 0.025, far above the tolerance.
  map.Init();
  EXPECT_NEAR(list.scrollRect->verticalNormalizedPosition() - opened, c.placeSteps / (5.0f * n), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Places, LevelMapOpening,
                         ::testing::Values(PlaceCase{6, -1}, PlaceCase{7, 0}, PlaceCase{8, 1}, PlaceCase{9, 2},
                                           PlaceCase{1, 0}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(LevelMap, TheTutorialAnchorIsLevelOneOnlyWhileItsCellIsOnScreen) {
  flow.Launch();
  LevelStateItem* first = flow.LevelButton(1);
  ASSERT_NE(first, nullptr);
  std::optional<engine::Vector3> anchor = flow.map().GetFirstStartPos();
  ASSERT_TRUE(anchor.has_value());
  EXPECT_EQ(*anchor, first->EnterBtn->transform()->position());

  // Scrolled to the top, level 1's cell leaves the view and its object serves other levels.
  flow.map().LoopScrollViewComponent->scrollRect->SetVerticalNormalizedPosition(1);
  // Lets the list move its cells before the anchor is asked for again. An empty result keeps the
  // tutorial from pointing at a button that now stands for another level.
  flow.game.Run(0.5f);
  EXPECT_FALSE(flow.map().GetFirstStartPos().has_value());
}

}  // namespace

namespace {

using screens::testing::ScreenFixture;

// The map over the shipped tables with the gun table changed before the map first reads it.
class RewardGunTable : public ::testing::Test {
 protected:
  // Loads the tables and sets up the levels but leaves the menu closed, so a test can alter the
  // gun table in between. An edit has to come before OpenMapAtLevelTwo.
  RewardGunTable() {
    s.LoadShippedData();
    LevelManager::Instance().InitDB();
  }
  // Searches the cells that exist for the button holding level 2. Layouts that are switched off
  // are skipped, since their buttons are not what the player sees. The result is null when no
  // visible button holds the level, and the pointer stays owned by its layout.
  LevelStateItem* OpenMapAtLevelTwo() {
    MainViewComponent& menu = s.Open<MainView>("MAIN_VIEW_INIT");
    for (const auto& cell : menu.mainNode->LoopScrollViewComponent->goList)
      for (const auto& layout : cell->GetComponent<MapNodeItem>()->StyleItemNode)
        for (const auto& button : layout->LevelNode)
          if (layout->gameObject()->activeSelf() && button->curLevelNodeData.LevelIndex == 2) return button.get();
    return nullptr;
  }
  // Removes the row and moves the later ones up by one, which is what puts gun 10 out of its place
  // in the last test. The id must be in the table, as the erase needs a valid position.
  static void EraseGun(int id) {
    auto& guns = GameJson::GunConfigJson;
    guns.erase(std::find_if(guns.begin(), guns.end(), [id](const GunConfigStruct& g) { return g.GunID == id; }));
  }

  // Declared before the screens, so it is built first and destroyed last.
  StoreFixture store;
  ScreenFixture s;
};

TEST_F(RewardGunTable, ARewardGunTheGunTableLacksIsLeftOffTheMapAndLogged) {
  EraseGun(10);
  LevelStateItem* second = OpenMapAtLevelTwo();
  ASSERT_NE(second, nullptr);
  // -1 stands for no reward gun, and the gun mark stays hidden with it.
  EXPECT_EQ(second->curLevelNodeData.unlockWeaponId, -1);
  EXPECT_FALSE(IsShown(second->GunLevelObj));
  EXPECT_TRUE(s.log.Contains("level 2 gives gun 10, which GunConfig lacks", engine::LogLevel::Error));
}

TEST_F(RewardGunTable, ARewardGunOutOfItsRowIsFoundByItsIdWithAWarning) {
  EraseGun(3);  // gun 10 moves up to row 9
  // The mismatch costs a warning, but the map must still end up with the same gun and picture as
  // with an intact table.
  LevelStateItem* second = OpenMapAtLevelTwo();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(IsShown(second->GunLevelObj));
  EXPECT_EQ(second->GunImg->sprite()->name(), "Weapon_M4A1");
  EXPECT_TRUE(s.log.Contains("gun 10 is not at row 10 of GunConfig", engine::LogLevel::Warning));
}

}  // namespace
