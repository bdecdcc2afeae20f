/*
 * Exercises the daily diamond shop: six rewards taken in order, and three gold bonuses that open
 * as the rewards are claimed. Both lists live in memory as states, -1 for locked, 0 for open and 1
 * for taken, and travel to the key-value store as text. InitDB reads them or falls back to a new
 * day, ResetValue starts a new day, and SaveDB writes only after a load. Claims are seen from
 * outside through the two animation events.
 */
#include "meta/diamondshop/ShopDiamondManager.h"

#include "engine/io/KeyValueStore.h"
#include "tests/meta/FeatureFixture.h"

namespace {

class DiamondShop : public FeatureFixture {
 protected:
  DiamondShop() {
    // Reward n pays 10 * n diamonds, and the third column is 1 for odd ids, which is what makes
    // index 0 free and index 1 not.
    for (int id = 1; id <= 6; ++id) GameJson::DiamondShopConfigJson.push_back({id, 10 * id, id % 2});
    for (int id = 1; id <= 3; ++id) GameJson::GoldRewardConfigJson.push_back({id, id});
  }
  static std::string Stored(const char* key) { return engine::KeyValueStore::Default().GetString(key, "<none>"); }
  static void Store(const char* key, const std::string& text) { engine::KeyValueStore::Default().SetString(key, text); }
  std::vector<int> GoldStates() const {
    std::vector<int> states;
    for (const ShopGoldRewardInfo& info : shop.GetRewardGoldList()) states.push_back(info.GetStatus());
    return states;
  }

  ShopDiamondManager& shop = ShopDiamondManager::Instance();
};

TEST_F(DiamondShop, ANewDayOpensTheFirstRewardAndLocksTheGoldAtTheNewestLevelsWorth) {
  shop.ResetValue();
  EXPECT_EQ(ShopDiamondManager::DiamondListToText(shop.GetRewardDiamondList()), "0,-1,-1,-1,-1,-1");
  // A gold entry is written as id:amount:state, so "2:2000:-1" is bonus 2, worth 2000 and locked.
  EXPECT_EQ(ShopDiamondManager::GoldListToText(shop.GetRewardGoldList()), "1:1000:-1,2:2000:-1,3:3000:-1");
}

TEST_F(DiamondShop, TheDaysListsRoundTripThroughTheStore) {
  Store(ShopDiamondManager::kDiamondKey, "1,1,0,-1,-1,-1");
  Store(ShopDiamondManager::kGoldKey, "1:300:1,2:600:0,3:900:-1");
  shop.InitDB();
  EXPECT_EQ(shop.GetRewardDiamondList(), (std::vector<int>{1, 1, 0, -1, -1, -1}));
  EXPECT_EQ(GoldStates(), (std::vector<int>{1, 0, -1}));
  EXPECT_EQ(shop.GetGoldRewardInfo(1)->GetGold(), 600);
  // Both keys are blanked while the lists are in memory, so the text found after the reopen can
  // only come from SaveDB.
  Store(ShopDiamondManager::kDiamondKey, "");
  Store(ShopDiamondManager::kGoldKey, "");
  shop.SaveDB();
  store.Reopen();
  EXPECT_EQ(Stored(ShopDiamondManager::kDiamondKey), "1,1,0,-1,-1,-1");
  EXPECT_EQ(Stored(ShopDiamondManager::kGoldKey), "1:300:1,2:600:0,3:900:-1");
}

TEST_F(DiamondShop, AMissingEmptyOrDamagedListIsRebuiltAsANewDay) {
  // Missing and empty lists are a normal first start and stay quiet; the other rows damage both
  // lists at once, so a warning is due for each key.
  struct Case {
    const char* diamonds;
    const char* gold;
    bool warned;
  } cases[] = {
      {nullptr, nullptr, false},
      {"", "", false},
      {"1,x,0,-1,-1,-1", "1:300", true},
      {"1,1", "a:b:c", true},
      {"1,1,0,-1,-1,-1,0", "1:300:1", true},                     // a list short or long by some entries
      {"0,0,0,0,0", "1:300:1,3:900:0,2:600:-1", true},           // bonuses out of order
  };
  for (const Case& c : cases) {
    engine::KeyValueStore::Default().DeleteAll();
    if (c.diamonds) Store(ShopDiamondManager::kDiamondKey, c.diamonds);
    if (c.gold) Store(ShopDiamondManager::kGoldKey, c.gold);
    // Clears the warnings of the previous row, which would otherwise hide a silent failure or
    // break a quiet row.
    e.log.Clear();
    shop.InitDB();
    EXPECT_EQ(shop.GetRewardDiamondList(), (std::vector<int>{0, -1, -1, -1, -1, -1}));
    EXPECT_EQ(ShopDiamondManager::GoldListToText(shop.GetRewardGoldList()), "1:1000:-1,2:2000:-1,3:3000:-1");
    EXPECT_EQ(Warned(ShopDiamondManager::kDiamondKey), c.warned);
    EXPECT_EQ(Warned(ShopDiamondManager::kGoldKey), c.warned);
  }
}

TEST_F(DiamondShop, TakingRewardsInOrderOpensTheNextAndTheGoldBonuses) {
  auto& probe = Probe({"DIAMOND_UPDATE_ANIM", "GOLD_UPDATE_ANIM"});
  shop.ResetValue();
  // Bonus 1 is taken right after it opens; later rewards leave it taken.
  const std::vector<int> goldAfter[] = {{-1, -1, -1}, {0, -1, -1}, {1, -1, -1}, {1, 0, -1}, {1, 0, -1}, {1, 0, 0}};
  for (int i = 0; i < 6; ++i) {
    shop.GetRewardDiamond(i, {});
    EXPECT_EQ(shop.GetRewardIsClaim(i), ShopDiamondManager::RewardTypeHas);
    EXPECT_EQ(LastBodys("DIAMOND_UPDATE_ANIM")[0].AsInt(), 10 * (i + 1));
    // The sixth reward has no successor to open.
    if (i < 5) {
      EXPECT_EQ(shop.GetRewardIsClaim(i + 1), ShopDiamondManager::RewardTypeNormal);
    }
    EXPECT_EQ(GoldStates(), goldAfter[i]) << "after reward " << i + 1;
    // Taken after the comparison above, so row 1 still shows the bonus open and the later rows
    // show it taken.
    if (i == 1) {
      EXPECT_TRUE(shop.GetRewardGold(0, {}));
    }
  }
  EXPECT_EQ(GoldStates(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(shop.FinighTimes(), 6);
  EXPECT_EQ(probe.Count("DIAMOND_UPDATE_ANIM"), 6);
  EXPECT_EQ(LastBodys("GOLD_UPDATE_ANIM")[0].AsDouble(), 1000.0);
  EXPECT_EQ(LastBodys("GOLD_UPDATE_ANIM")[2].AsString(), "ShopGold");
}

TEST_F(DiamondShop, ALockedOrTakenRewardGrantsNothing) {
  auto& probe = Probe({"DIAMOND_UPDATE_ANIM", "GOLD_UPDATE_ANIM"});
  shop.ResetValue();
  shop.GetRewardDiamond(2, {});             // locked
  EXPECT_FALSE(shop.GetRewardGold(0, {}));  // not open
  shop.GetRewardDiamond(0, {});
  shop.GetRewardDiamond(0, {});  // taken
  shop.GetRewardDiamond(9, {});  // no such reward
  // Five calls, one grant: only the first claim of reward 0 went through, and it alone sent an
  // event.
  EXPECT_EQ(probe.Count("DIAMOND_UPDATE_ANIM"), 1);
  EXPECT_EQ(probe.Count("GOLD_UPDATE_ANIM"), 0);
}

TEST_F(DiamondShop, AMissingRowIsLoggedAndTheFirstRowServes) {
  // Only six rows exist, so 8 finds none; the caller still gets a usable row, the one with id 1.
  DiamondShopConfigStruct row = shop.GetDiamondShopConfig(8);
  EXPECT_EQ(row.DiamondShopID, 1);
  EXPECT_TRUE(e.log.Contains("===获取钻石商店的配置错误===index = 8", engine::LogLevel::Error));
  EXPECT_TRUE(shop.IsFreeDiamond(0));
  EXPECT_FALSE(shop.IsFreeDiamond(1));
}

TEST_F(DiamondShop, AShopThatHasNotLoadedKeepsTheStoredDay) {
  Store(ShopDiamondManager::kDiamondKey, "1,0,-1,-1,-1,-1");
  // ResetValue fills the lists in memory but does not count as a load, so the SaveDB that follows
  // writes neither key.
  shop.ResetValue();
  shop.SaveDB();
  EXPECT_EQ(Stored(ShopDiamondManager::kDiamondKey), "1,0,-1,-1,-1,-1");
  EXPECT_EQ(Stored(ShopDiamondManager::kGoldKey), "<none>");
}

}  // namespace
