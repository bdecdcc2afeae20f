// How guns are obtained, the daily features and the shops.
#include <set>

#include "core/data/GameJson.h"
#include "tools/check/ContentCheck.h"
#include "tools/check/ContentRules.h"

namespace {

// Looks the gun up by position and then confirms its id. The range test comes first, so 0,
// negative and too large ids give null without touching the table. A gun in the wrong row also
// counts as absent: with gun 5 in row 6, Gun(5) looks at row 5, finds another id and returns null.
const GunConfigStruct* Gun(int id) {
  const auto& guns = GameJson::GunConfigJson;
  return id >= 1 && id <= static_cast<int>(guns.size()) && guns[id - 1].GunID == id ? &guns[id - 1] : nullptr;
}

}  // namespace

// Checks the link between guns and shop terms in both directions: every shop row must name a known
// gun, and every gun must have a shop row.
void ContentCheck::CheckGunShop() {
  const auto& rows = GameJson::GunShopConfigJson;
  RequireUnique("GunShopConfig", rows, "GunID", [](const GunShopConfigStruct& r) { return r.GunID; });
  std::set<int> shopIds;
  std::set<int> rewardLevels;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    int n = static_cast<int>(i) + 1;
    shopIds.insert(row.GunID);
    if (!Gun(row.GunID)) Report("GunShopConfig", n, "GunID", std::to_string(row.GunID) + " is not a gun of GunConfig");
    if (row.CostType != 1 && row.CostType != 2) Report("GunShopConfig", n, "CostType", "must be 1 gold or 2 diamonds");
    // The level is inserted only for rows with GetType 1, so rows of other types may share a
    // GetTimes value. If two such rows both have 5, the second is reported.
    if (row.GetType == 1 && !rewardLevels.insert(row.GetTimes).second)
      Report("GunShopConfig", n, "GetTimes", "level " + std::to_string(row.GetTimes) + " already rewards a gun");
  }
  // Goes by the ids seen in the shop rows, so a gun whose row has other faults is not reported as
  // missing as well.
  for (const auto& gun : GameJson::GunConfigJson)
    if (!shopIds.count(gun.GunID))
      Report("GunShopConfig", 0, "GunID", "gun " + std::to_string(gun.GunID) + " has no shop terms");
  if (!shopIds.count(3))
    Report("GunShopConfig", 0, "GunID", "gun 3, whose terms stand in for a missing row, is missing");

  for (std::size_t i = 0; i < GameJson::GunUseConfigJson.size(); ++i)
    if (!Gun(GameJson::GunUseConfigJson[i].GunID))
      Report("GunUseConfig", static_cast<int>(i) + 1, "GunID", "is not a gun of GunConfig");
}

void ContentCheck::CheckDailyFeatures() {
  const auto& missions = GameJson::MissionConfigJson;
  if (missions.size() > 6) Report("MissionConfig", 0, "", "holds more than the 6 daily missions");
  for (std::size_t i = 0; i < missions.size(); ++i) {
    int n = static_cast<int>(i) + 1;
    if (missions[i].MissionID != n) Report("MissionConfig", n, "MissionID", "missions must come in id order 1 to 6");
    if (missions[i].MissionCount < 1) Report("MissionConfig", n, "MissionCount", "must be 1 or more");
    // Works both ways: LastMission 1 on row 3 is a breach, and so is any other value on row 6.
    if ((missions[i].LastMission == 1) != (n == 6))
      Report("MissionConfig", n, "LastMission", "only mission 6, finished by all others, has LastMission 1");
  }

  const auto& days = GameJson::SignInConfigJson;
  RequireUnique("SignInConfig", days, "Id", [](const SignInConfigStruct& d) { return d.Id; });
  if (days.size() != 8) Report("SignInConfig", 0, "", "needs the 7 diamond days and the gun of row 8");
  for (std::size_t i = 0; i < days.size(); ++i) {
    int n = static_cast<int>(i) + 1;
    if (days[i].Id != n) Report("SignInConfig", n, "Id", "days must come in order 1 to 8");
    // For the first seven rows RewardCount is an amount of diamonds.
    if (n <= 7 && (days[i].RewardType != 0 || days[i].RewardCount < 1))
      Report("SignInConfig", n, "RewardType", "days 1 to 7 give diamonds (RewardType 0, RewardCount above 0)");
    if (n == 8) {
      // On row 8 RewardCount is a gun id instead, so it is looked up; the null test has to come
      // before the gun's type is read.
      const GunConfigStruct* gun = Gun(days[i].RewardCount);
      if (days[i].RewardType == 0 || !gun || gun->ShootType != 2)
        Report("SignInConfig", n, "RewardCount", "the sign-in gun goes to the second slot and must be a sniper rifle");
    }
  }

  const auto& boxes = GameJson::OnlineBoxConfigJson;
  std::set<int> boxTypes;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    int n = static_cast<int>(i) + 1;
    boxTypes.insert(boxes[i].OnlineBoxType);
    for (const auto& [field, reward] :
         {std::pair{"RewardTime", &boxes[i].RewardTime}, std::pair{"RewardAds", &boxes[i].RewardAds}}) {
      // BoxRewardProblem describes what is wrong with a reward's text; an empty answer means there
      // is nothing to report.
      std::string problem = BoxRewardProblem(*reward);
      if (!problem.empty()) Report("OnlineBoxConfig", n, field, problem);
    }
    if (boxes[i].Rate < 0) Report("OnlineBoxConfig", n, "Rate", "must not be negative");
  }
  // Both types need at least one box. The rows' types were collected above, so this has to follow
  // the loop.
  for (int type : {1, 2})
    if (!boxTypes.count(type)) Report("OnlineBoxConfig", 0, "OnlineBoxType", "no box of type " + std::to_string(type));
}

void ContentCheck::CheckShops() {
  const auto& shop = GameJson::ShopConfigJson;
  RequireUnique("ShopConfig", shop, "ShopID", [](const ShopConfigStruct& s) { return s.ShopID; });
  std::set<int> ids;
  for (const auto& row : shop) ids.insert(row.ShopID);
  // Only the ids from 1 to 10 are demanded; further items are allowed and their order does not
  // matter.
  for (int id = 1; id <= 10; ++id)
    if (!ids.count(id))
      Report("ShopConfig", 0, "ShopID", "item " + std::to_string(id) + " is sold by a screen but missing");
  // Finds item 6 by its id rather than by position, because this table has no rule on row order.
  for (std::size_t i = 0; i < shop.size(); ++i)
    if (shop[i].ShopID == 6 && shop[i].ProductParam != kShopGunId)
      Report("ShopConfig", static_cast<int>(i) + 1, "ProductParam", "the shop gun of item 6 is gun 7");

  // Comparing ids with positions catches gaps, wrong order and repeats at once, so no separate
  // uniqueness check is needed: with ids 1, 2, 2 row 3 is reported.
  RequireEntryNumbers("DiamondShopConfig", GameJson::DiamondShopConfigJson, "DiamondShopID",
                      [](const DiamondShopConfigStruct& r) { return r.DiamondShopID; });
  if (GameJson::DiamondShopConfigJson.size() != 6) Report("DiamondShopConfig", 0, "", "the daily shop shows 6 rewards");
  RequireEntryNumbers("GoldRewardConfig", GameJson::GoldRewardConfigJson, "GoldRewardID",
                      [](const GoldRewardConfigStruct& r) { return r.GoldRewardID; });
  // A minimum, unlike the exact count for the diamond table above: extra gold rows are accepted.
  if (GameJson::GoldRewardConfigJson.size() < 3)
    Report("GoldRewardConfig", 0, "", "the daily shop shows 3 gold bonuses");
}
