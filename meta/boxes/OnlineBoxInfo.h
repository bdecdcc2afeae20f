#pragma once
// A supply box on the shelf, waiting out its countdown.

#include <string>
#include <utility>

class OnlineBoxInfo {
 public:
  OnlineBoxInfo(int boxId, int boxType, int remainderTime, std::string rewardTime, std::string rewardAds)
      : boxId(boxId),
        boxType(boxType),
        remainderTime(remainderTime < 0 ? 0 : remainderTime),
        rewardTime(std::move(rewardTime)),
        rewardAds(std::move(rewardAds)) {}

  int GetBoxId() const { return boxId; }
  int GetBoxType() const { return boxType; }
  int GetRemainderTime() const { return remainderTime; }
  const std::string& GetRewardTime() const { return rewardTime; }
  const std::string& GetRewardAds() const { return rewardAds; }
  // One second of the countdown passes; it stops at 0.
  void ReduceRemainderTime() {
    if (remainderTime > 0) --remainderTime;
  }

 private:
  int boxId;               // the table row's OnlineBoxID
  int boxType;             // 1 common, 2 rare
  int remainderTime;       // seconds left, never below 0
  std::string rewardTime;  // paid when opened, early or after the countdown
  std::string rewardAds;
};
