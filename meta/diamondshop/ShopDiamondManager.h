#pragma once
// The daily diamond shop's day: six diamond rewards taken in order, and three
// gold bonuses that open after two, four and six of them. The day is kept as
// two texts and rebuilt by the daily refresh.

#include <array>
#include <optional>
#include <vector>

#include "core/data/records/DiamondShopConfigStruct.h"
#include "core/data/records/GoldRewardConfigStruct.h"
#include "core/framework/Singleton.h"
#include "engine/core/Math.h"
#include "meta/diamondshop/ShopGoldRewardInfo.h"

class ShopDiamondManager : public Singleton<ShopDiamondManager> {
 public:
  // Reward states, the same for diamonds and gold.
  static constexpr int RewardTypeNO = -1;     // locked
  static constexpr int RewardTypeNormal = 0;  // can be taken
  static constexpr int RewardTypeHas = 1;     // taken
  static constexpr int kDiamondRewardCount = 6;
  static constexpr const char* kDiamondKey = "rewardDiamondIndex";
  static constexpr const char* kGoldKey = "rewardGoldIndex";

  // Reads both lists; a missing, empty or damaged text rebuilds its list as the reset does.
  void InitDB();
  // Writes the diamond list, then the gold list; nothing before InitDB has run.
  void SaveDB();
  // A new day: both lists rebuilt; written at the next save.
  void ResetValue();
  // [0, -1, -1, -1, -1, -1]: only the first reward can be taken.
  void CleanDiamondRewardList();
  // One locked bonus per gold-table row, its gold fixed from the newest level's reward.
  void CleanGoldRewardList();

  // The row of reward `index`; the first row when none has its id (logged).
  DiamondShopConfigStruct GetDiamondShopConfig(int index) const;
  GoldRewardConfigStruct GetGoldRewardConfig(int index) const;
  bool IsFreeDiamond(int index) const;
  int GetRewardIsClaim(int index) const;
  int FinighTimes() const;
  int GetExtraTimes(int id) const;

  // Takes diamond reward `index` (flying from `pos`) when it is open, opening the next one and the gold bonuses due.
  void GetRewardDiamond(int index, engine::Vector3 pos);
  // Takes gold bonus `index` when it is open; whether it was.
  bool GetRewardGold(int index, engine::Vector3 pos);
  void SetRewardGoldCanGet(int index);
  ShopGoldRewardInfo* GetGoldRewardInfo(int index);

  const std::vector<int>& GetRewardDiamondList() const { return rewardDiamondIndex; }
  const std::vector<ShopGoldRewardInfo>& GetRewardGoldList() const { return rewardGoldIndex; }

  // The two stored forms.
  static std::string DiamondListToText(const std::vector<int>& list);
  static std::string GoldListToText(const std::vector<ShopGoldRewardInfo>& list);

  std::vector<int> rewardDiamondIndex;
  std::vector<ShopGoldRewardInfo> rewardGoldIndex;
  static constexpr std::array<int, 3> GoldRewardTimes{2, 4, 6};  // diamond rewards for bonus 1, 2, 3

 private:
  friend class Singleton<ShopDiamondManager>;
  ShopDiamondManager() = default;

  bool _loaded = false;
};
