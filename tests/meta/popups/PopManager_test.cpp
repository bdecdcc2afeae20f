/*
 * Tests which pop-up PopManager queues after a battle and how the menu later opens it. MakeDue
 * puts the managers behind the predicates into a known state, and the parameterised suite then
 * checks that at most one entry is queued, by priority. The last test fills popList by hand and
 * watches the screens' opening notes through a probe.
 */
#include "meta/popups/PopManager.h"

#include <gtest/gtest.h>

#include "combat/battle/GuidanceManager.h"
#include "core/StoreFixture.h"
#include "core/TablesFixture.h"
#include "core/app/TimeManager.h"
#include "meta/goldpool/GoldPoolManager.h"
#include "meta/levels/LevelManager.h"
#include "meta/piggybank/StorageDiamondManager.h"
#include "meta/rating/GradeManager.h"
#include "meta/signin/SignInManager.h"
#include "support/ScreenFixture.h"

namespace {

using screens::testing::ScreenFixture;

// What is due after a battle; every other predicate is false.
struct DueCase {
  const char* name;
  bool signedIn;
  bool tutorialDone;
  int level;
  bool goldPoolDue;
  bool piggyDue;
  // PopType::Null stands for an empty queue, not for a queued entry.
  PopType expected;
};

// Sets both the due and the not-due value of everything a case names, since these singletons could
// otherwise carry state from one case to the next.
void MakeDue(const DueCase& c) {
  TablesFixture::MakeLevels(20);
  LevelManager::Instance().LV = c.level;
  GuidanceManager::Instance().isFinishGuidance = c.tutorialDone;
  TimeManager::Instance().Sync(1'800'000'000);
  // A sign-in time equal to the synced clock counts as signed in today; 0 leaves the reminder due.
  SignInManager::Instance().signinTime = c.signedIn ? 1'800'000'000 : 0;
  GradeManager::Instance().hasGrade = 0;
  // The gold pool is due once its current round has reached maxRound.
  GoldPoolManager::Instance().curRound = c.goldPoolDue ? GoldPoolManager::maxRound : 0;
  GoldPoolManager::Instance().isPop = false;
  StorageDiamondManager& piggy = StorageDiamondManager::Instance();
  piggy.isFirstTips = false;
  // The piggy bank is due when it is full, so the limit is read from the manager and not repeated
  // here.
  piggy.TotalDiamond = c.piggyDue ? piggy.GetLimitCount() : 0;
}

class PopPriority : public ::testing::TestWithParam<DueCase> {
 protected:
  StoreFixture store;
  engine::testing::EngineFixture e;
  TablesFixture tables;
};

TEST_P(PopPriority, TheFirstDuePopUpIsQueuedAlone) {
  MakeDue(GetParam());
  PopManager& pops = PopManager::Instance();
  // Emptied first, so that the comparison below sees just what this call adds.
  pops.popList.clear();
  pops.CheckAndAddPopObjBattle();
  if (GetParam().expected == PopType::Null) {
    EXPECT_TRUE(pops.popList.empty());
  } else {
    EXPECT_EQ(pops.popList, std::deque<PopType>{GetParam().expected});
  }
}

// Cases leave several pop-ups due at once and then take away the winner to uncover the next: with
// the gold pool due at level 5 it wins, and without it the piggy bank does.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopPriority,
    ::testing::Values(DueCase{"SignInBeatsEverything", false, true, 6, true, true, PopType::Login_CheckIn},
                      // below level 3 the tutorial may still run: no sign-in reminder and no gold pool yet
                      DueCase{"SignInAndGoldPoolWaitForTheTutorial", false, false, 2, true, true,
                              PopType::Battle_StorageDiamond},
                      DueCase{"RatingAtLevelSix", true, true, 6, true, true, PopType::Battle_Comment},
                      DueCase{"GoldPoolOnceTheTutorialIsDone", true, true, 5, true, true, PopType::Battle_OnlineBonus},
                      DueCase{"PiggyBankAfterTheGoldPool", true, true, 5, false, true, PopType::Battle_StorageDiamond},
                      DueCase{"NothingDue", true, true, 5, false, false, PopType::Null}),
    [](const auto& info) { return std::string(info.param.name); });

// Two battles without the menu between them (a restart from the result screen) queue two entries.
TEST(PopManager, TheFirstQueuedPopUpOpensAfterTheDelayAndTheStaleRestIsDropped) {
  StoreFixture store;
  ScreenFixture s;
  auto probe = s.Probe({"SIGN_IN_VIEW_INIT", "ONLINE_VIEW_INIT"});
  PopManager& pops = PopManager::Instance();
  pops.popList = {PopType::Login_CheckIn, PopType::Battle_OnlineBonus};
  GoldPoolManager::Instance().isPop = false;

  pops.CheckAndDoPopView();
  s.Run(0.3f);
  EXPECT_EQ(probe->Count("SIGN_IN_VIEW_INIT"), 0);  // 0.4 s after the menu
  EXPECT_TRUE(s.RunUntil([&] { return probe->Count("SIGN_IN_VIEW_INIT") == 1; }));
  EXPECT_TRUE(pops.popList.empty());

  // The first call emptied the queue, so this one has nothing to open. The gold pool entry must
  // leave no trace: no note, and isPop still false.
  pops.CheckAndDoPopView();
  s.Run(1.0f);
  EXPECT_EQ(probe->Count("ONLINE_VIEW_INIT"), 0);
  EXPECT_FALSE(GoldPoolManager::Instance().isPop);
  EXPECT_EQ(pops.PopFirstObj(), PopType::Null);
}

}  // namespace
