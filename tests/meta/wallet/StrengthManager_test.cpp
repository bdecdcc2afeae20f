/*
 * Checks the energy that battles consume: loading, crediting, the daily top-up and the payment for
 * a start. The whole number curStrenght is derived from the fractional tempCount, and the two must
 * agree, or the next credit would bring back an old amount. For that reason several tests add 0
 * and read the energy again. Most cases need only the economy fixture, while the last one runs
 * real screens to see the exchange open.
 */
#include "meta/wallet/StrengthManager.h"

#include "meta/exchange/ConvertStrengthView.h"
#include "support/ScreenFixture.h"
#include "tests/meta/EconomyFixture.h"

namespace {

StrengthManager& Energy() { return StrengthManager::Instance(); }

using StrengthManagerTest = EconomyFixture;

TEST_F(StrengthManagerTest, SaveBeforeInitKeepsTheStoredEnergy) {
  store.store().SetInt("Strenght", 17);
  Energy().curStrenght = 3;
  // The 3 in memory was never loaded, so it must not replace the stored 17. Once Init has run, the
  // same call writes 17 + 1.
  Energy().Save();
  EXPECT_EQ(store.store().GetInt("Strenght"), 17);
  EXPECT_TRUE(tables.log.Contains("StrengthManager saved before it loaded", engine::LogLevel::Warning));

  Energy().Init();
  Energy().AddStrenght(1);
  Energy().Save();
  EXPECT_EQ(store.store().GetInt("Strenght"), 18);
}

TEST_F(StrengthManagerTest, InitReadsTheStoredEnergyAndFallsBackOnDamage) {
  struct Case {
    const char* stored;
    std::function<void(engine::KeyValueStore&)> arrange;
    int energy;
    bool warns;
  };
  // An absent key is normal and gives 30 silently, while a text or a negative number gives 30 with
  // a warning. The 41 shows that 30 is a default and not a cap.
  const Case cases[] = {
      {"nothing (a fresh install)", [](auto&) {}, 30, false},
      {"12", [](auto& s) { s.SetInt("Strenght", 12); }, 12, false},
      {"41, above the refill level", [](auto& s) { s.SetInt("Strenght", 41); }, 41, false},
      {"a text", [](auto& s) { s.SetString("Strenght", "lots"); }, 30, true},
      {"a negative number", [](auto& s) { s.SetInt("Strenght", -4); }, 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store.store().DeleteAll();
    tables.log.Clear();
    c.arrange(store.store());
    Energy().Init();
    EXPECT_EQ(Energy().curStrenght, c.energy);
    EXPECT_EQ(tables.log.Contains("Strenght", engine::LogLevel::Warning), c.warns);
    Energy().AddStrenght(0);
    EXPECT_EQ(Energy().curStrenght, c.energy);  // the running total starts from the loaded energy
  }
}

TEST_F(StrengthManagerTest, CreditsAccumulateAndTheEnergyIsTheirFloor) {
  Energy().Init();
  // The total runs from 30.6 to 31.2 and is cut to its floor, so 0.6 alone adds nothing yet.
  Energy().AddStrenght(0.6);
  EXPECT_EQ(Energy().curStrenght, 30);
  Energy().AddStrenght(0.6);
  EXPECT_EQ(Energy().curStrenght, 31);
  Energy().AddStrenght(10);
  EXPECT_EQ(Energy().curStrenght, 41);  // no upper limit
  // The first credit left the visible energy unchanged but still sent its refresh.
  EXPECT_EQ(Sent("MAIN_VIEW_REFRESH"), 3);
}

TEST_F(StrengthManagerTest, DailyTopUpFillsUpTo30AndLeavesMore) {
  const std::pair<int, int> cases[] = {{12, 30}, {0, 30}, {30, 30}, {31, 31}, {45, 45}};
  for (const auto& [before, after] : cases) {
    // Both fields are set by hand because Init is not called here.
    Energy().curStrenght = before;
    Energy().tempCount = before;
    int refreshes = Sent("MAIN_VIEW_REFRESH");
    Energy().DayToReset();
    EXPECT_EQ(Energy().curStrenght, after) << before;
    // At exactly 30 the top-up still runs and refreshes, although nothing changes. From 31 on it
    // is skipped.
    EXPECT_EQ(Sent("MAIN_VIEW_REFRESH") - refreshes, before <= 30 ? 1 : 0) << before;
    Energy().AddStrenght(0);
    EXPECT_EQ(Energy().curStrenght, after) << before;
  }
}

TEST_F(StrengthManagerTest, ABattleCostsTwoEnergy) {
  Energy().curStrenght = 2;
  Energy().tempCount = 2.5;
  EXPECT_TRUE(Energy().CanStartGame());
  EXPECT_EQ(Energy().curStrenght, 0);
  // Paying 2 out of 2.5 leaves 0, not 0.5.
  EXPECT_EQ(Energy().tempCount, 0);  // the fraction goes with the payment
  EXPECT_EQ(Sent("MAIN_VIEW_REFRESH"), 0);
}

TEST(StrengthManagerScreens, ShortOfEnergyOpensTheExchangeAndKeepsTheEnergy) {
  screens::testing::ScreenFixture s;
  auto probe = s.Probe({ConvertStrengthView::kOpening});
  Energy().curStrenght = 1;
  Energy().tempCount = 1;
  EXPECT_FALSE(Energy().CanStartGame());
  // The refusal is returned at once, but the exchange opens over later frames, so the test has to
  // run the game until the note arrives.
  EXPECT_TRUE(s.RunUntil([&] { return probe->Count(ConvertStrengthView::kOpening) == 1; }));
  EXPECT_EQ(Energy().curStrenght, 1);
}

}  // namespace
