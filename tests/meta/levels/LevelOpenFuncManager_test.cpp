/*
 * Checks at which player level each feature gate opens, by setting LevelManager's LV and then
 * asking the LevelOpenFuncManager singleton. The gates take no argument, so their input travels
 * through shared state: LV, the level table and, for the two ad gates, the remote settings. Each
 * test therefore sets LV right before it asks.
 */
#include "meta/levels/LevelOpenFuncManager.h"

#include <functional>

#include "meta/levels/LevelManager.h"
#include "tests/core/TablesFixture.h"
#include "tests/services/PacingFixture.h"

namespace {

LevelOpenFuncManager& Gates() { return LevelOpenFuncManager::Instance(); }

class LevelOpenFuncManagerTest : public PacingFixture {
 protected:
  LevelOpenFuncManagerTest() { TablesFixture::MakeLevels(50); }
  static void At(int lv) { LevelManager::Instance().LV = lv; }

  TablesFixture tables;
};

TEST_F(LevelOpenFuncManagerTest, EachFeatureOpensAtItsLevel) {
  struct Gate {
    const char* name;
    int opens;
    std::function<bool()> isOpen;
  };
  const Gate gates[] = {
      {"weapon shop", 2, [] { return Gates().IsOpenWeaponShop(); }},
      {"trial weapon", 2, [] { return Gates().IsOpenWeaponUse(); }},
      {"missions", 4, [] { return Gates().IsOpenMission(); }},
      {"air drop", 5, [] { return Gates().IsOpenAirdrop(); }},
      {"battle skill", 5, [] { return Gates().IsOpenBattleSkill(); }},
      {"piggy bank", 5, [] { return Gates().IsOpenDiamondStorage(); }},
      {"supply boxes", 7, [] { return Gates().IsOpenOnlineBox(); }},
      {"double upgrade", 10, [] { return Gates().IsOpenDoubleUp(); }},
      {"weapon offer", 13, [] { return Gates().IsOpenBuyShop(); }},
      {"no-ads offer", 16, [] { return Gates().IsOpenNoads(); }},
      {"interstitials", 3, [] { return Gates().IsOpenAds(); }},
      {"banner", 4, [] { return Gates().IsOpenBanner(); }},
  };
  // Four levels are tried per gate: 1, one below the threshold, the threshold itself and 20 above
  // it. For the weapon offer these are 1, 12, 13 and 33. The highest is 36, within the 50 levels
  // the fixture makes, so the cap on LV plays no part here.
  for (const Gate& g : gates) {
    At(1);
    EXPECT_FALSE(g.isOpen()) << g.name << " on a fresh install";
    At(g.opens - 1);
    EXPECT_FALSE(g.isOpen()) << g.name << " below " << g.opens;
    At(g.opens);
    EXPECT_TRUE(g.isOpen()) << g.name << " at " << g.opens;
    At(g.opens + 20);
    EXPECT_TRUE(g.isOpen()) << g.name << " above " << g.opens;
  }
}

TEST_F(LevelOpenFuncManagerTest, GatesReadTheCappedLevel) {
  // LV 200 counts as 12 once 12 rows are left, which passes the double upgrade's 10 but not the
  // weapon offer's 13.
  GameJson::LevelConfigJson.resize(12);
  At(200);
  EXPECT_TRUE(Gates().IsOpenDoubleUp());
  EXPECT_FALSE(Gates().IsOpenBuyShop());  // 12 rows: the level in play stays 12
}

// Unlike the gates above, this one shuts again: open at 6, closed at 7.
TEST_F(LevelOpenFuncManagerTest, TheRatingPromptOpensAt6And16And36Only) {
  for (int lv = 1; lv <= 50; ++lv) {
    At(lv);
    EXPECT_EQ(Gates().IsOpenComment(), lv == 6 || lv == 16 || lv == 36) << lv;
  }
}

TEST_F(LevelOpenFuncManagerTest, RemoteSettingsMoveTheAdLevels) {
  // A number replaces the built-in level in either direction, so "7" delays interstitials and "1"
  // has them shut at 0 and open at 1. Text that is no number, such as "seven", leaves the built-in
  // 3 in force.
  const struct {
    const char* key;
    const char* value;
    int opens;
    std::function<bool()> isOpen;
  } cases[] = {
      {"ads_open_interstitial", "7", 7, [] { return Gates().IsOpenAds(); }},
      {"ads_open_interstitial", "1", 1, [] { return Gates().IsOpenAds(); }},
      {"ads_open_interstitial", "seven", 3, [] { return Gates().IsOpenAds(); }},
      {"ads_open_banner", "9", 9, [] { return Gates().IsOpenBanner(); }},
      {"ads_open_banner", "", 4, [] { return Gates().IsOpenBanner(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    // The rows share one settings map, so the previous row's value has to go first.
    native.settings().config.clear();
    NativeValue(c.key, c.value);
    At(c.opens - 1);
    EXPECT_FALSE(c.isOpen());
    At(c.opens);
    EXPECT_TRUE(c.isOpen());
  }
}

}  // namespace
