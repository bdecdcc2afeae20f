/*
 * Follows a tap on a level button of the map through to the battle start. A tap on a locked level
 * ends in a toast, one without enough energy in the exchange screen; otherwise energy is paid, the
 * level is selected and either the battle or a trial gun offer follows. The tests launch the whole
 * game, tap, let game time run and count notifications with a probe.
 */
#include "meta/levels/LevelStateItem.h"

#include <gtest/gtest.h>

#include "core/ui/Widgets.h"
#include "meta/levels/LevelManager.h"
#include "meta/wallet/StrengthManager.h"
#include "meta/weaponshop/WeaponUseManager.h"
#include "tests/meta/menu/MenuFlow.h"

namespace {

class LevelStart : public ::testing::Test {
 protected:
  // Level and energy are set in the callback handed to the launch, and the key must keep its
  // spelling to be found. The probe is attached after the launch, so its counts cover what the
  // test itself causes.
  void Launch(int level, int energy = 30) {
    flow.Launch([&] {
      MenuFlow::ReachLevel(level);
      engine::KeyValueStore::Default().SetInt("Strenght", energy);
    });
    probe = flow.Probe({"GAME_START", "TIP_VIEW_SHOW", "CONVERTSTRENGTH_VIEW_INIT", "TRYUSW_VIEW_INIT"});
  }
  LevelStateItem& Button(int level) {
    LevelStateItem* button = flow.LevelButton(level);
    EXPECT_NE(button, nullptr) << "level " << level << " is not on the map's screen";
    return *button;
  }

  MenuFlow flow;
  std::shared_ptr<screens::testing::ProbeMediator> probe;
};

TEST_F(LevelStart, ALockedLevelShowsTheLevelToPassFirstAndSpendsNothing) {
  Launch(11);
  MenuFlow::Tap(*Button(12).EnterBtn);
  ASSERT_EQ(probe->Count("TIP_VIEW_SHOW"), 1);
  const engine::Value& toast = probe->last["TIP_VIEW_SHOW"]->Bodys();
  EXPECT_EQ(toast[0].AsString(), "Pass Level 11 first");
  EXPECT_FLOAT_EQ(toast[1].AsFloat(), 2.0f);
  // A second of game time gives a delayed start the chance to show up before its absence is
  // checked.
  flow.game.Run(1);
  EXPECT_EQ(StrengthManager::Instance().GetCurStrenght(), 30);
  EXPECT_EQ(probe->Count("GAME_START"), 0);
  EXPECT_FALSE(IsShown(flow.menu().obj_mask));
}

TEST_F(LevelStart, TooLittleEnergyOpensTheEnergyExchangeAndStartsNothing) {
  // One energy is one short of the price of two, so nothing is taken and no level is selected.
  Launch(2, 1);
  MenuFlow::Tap(*Button(2).EnterBtn);
  EXPECT_TRUE(flow.game.RunUntil([&] { return probe->Count("CONVERTSTRENGTH_VIEW_INIT") == 1; }));
  flow.game.Run(1);
  EXPECT_EQ(StrengthManager::Instance().GetCurStrenght(), 1);
  EXPECT_EQ(probe->Count("GAME_START"), 0);
  EXPECT_EQ(LevelManager::Instance().curSelectLv, 0);
}

TEST_F(LevelStart, AnUnlockedLevelSpendsTwoEnergyLiftsTheLabelAndStartsItsBattle) {
  Launch(2, 2);
  LevelStateItem& button = Button(2);
  MenuFlow::Tap(*button.EnterBtn);
  // No frame has run since the tap, so payment, selection and mask all happen within the tap
  // itself; the battle start comes later.
  EXPECT_EQ(StrengthManager::Instance().GetCurStrenght(), 0);
  EXPECT_EQ(LevelManager::Instance().curSelectLv, 2);
  EXPECT_TRUE(LevelManager::Instance().isChallengeNewLv);
  EXPECT_TRUE(IsShown(flow.menu().obj_mask));  // the map takes no second tap
  // A quarter second in, the cost label is on its way up, and the battle waits for it.
  flow.game.Run(0.25f);
  EXPECT_TRUE(IsShown(button.tran_costStrengh));
  EXPECT_GT(button.tran_costStrengh->localPosition().y, button.defultPos.y + 5);
  EXPECT_EQ(probe->Count("GAME_START"), 0);
  EXPECT_TRUE(flow.game.RunUntil([&] { return probe->Count("GAME_START") == 1; }, 30));
  // The label has to be back at its resting place, or the next tap would lift it from the wrong
  // height.
  EXPECT_FALSE(IsShown(button.tran_costStrengh));
  EXPECT_EQ(button.tran_costStrengh->localPosition(), button.defultPos);
}

TEST_F(LevelStart, AnOlderLevelIsPlayedWithoutTheNewLevelFlag) {
  Launch(4);
  MenuFlow::Tap(*Button(2).EnterBtn);
  // Level 2 is below the reached level 4, so it is selected but does not count as a new level.
  EXPECT_EQ(LevelManager::Instance().curSelectLv, 2);
  EXPECT_FALSE(LevelManager::Instance().isChallengeNewLv);
  EXPECT_TRUE(flow.game.RunUntil([&] { return probe->Count("GAME_START") == 1; }));
}

TEST_F(LevelStart, ADueTrialGunIsOfferedInsteadOfStartingAtOnce) {
  // Set ahead of the launch, so it is in place whenever the game first asks for it.
  flow.game.native.settings().config["use_weapon_interval_new"] = "1:1";  // an offer before every level
  Launch(4);
  MenuFlow::Tap(*Button(4).EnterBtn);
  ASSERT_TRUE(flow.game.RunUntil([&] { return probe->Count("TRYUSW_VIEW_INIT") == 1; }));
  EXPECT_EQ(probe->last["TRYUSW_VIEW_INIT"]->Body().AsInt(), 14);  // the first favourite of a new player
  EXPECT_EQ(WeaponUseManager::Instance().roundShowTimes, 1);
  EXPECT_EQ(probe->Count("GAME_START"), 0);
  // 30 less the price of 2.
  EXPECT_EQ(StrengthManager::Instance().GetCurStrenght(), 28);  // paid before the offer
}

}  // namespace
