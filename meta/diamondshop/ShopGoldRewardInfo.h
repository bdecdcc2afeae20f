#pragma once
// One gold bonus of the daily diamond shop; stored as "id:gold:status".

#include <string>

class ShopGoldRewardInfo {
 public:
  ShopGoldRewardInfo(int rewardId, int gold, int status) : rewardId(rewardId), gold(gold), status(status) {}

  // "id:gold:status", the stored form.
  std::string GetInfo() const;

  int GetRewardId() const { return rewardId; }
  int GetGold() const { return gold; }
  int GetStatus() const { return status; }
  void SetStatus(int value) { status = value; }

 private:
  int rewardId;  // the gold table's GoldRewardID
  int gold;      // fixed when the day's list is built
  int status;    // a ShopDiamondManager reward state
};
