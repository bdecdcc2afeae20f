#pragma once
// The piggy bank: each win rolls a few diamonds the player may drop in; from
// 150 the bank pays out by one purchase or ten videos, and it holds 250 at most.

#include "core/framework/Singleton.h"
#include "engine/core/Math.h"

class StorageDiamondManager : public Singleton<StorageDiamondManager> {
 public:
  static constexpr int LimitBuy = 150;      // the bank pays out from this total on
  static constexpr int MaxBuy = 250;        // the bank holds no more
  static constexpr int vedioCountMax = 10;  // videos that pay the bank out
  static constexpr int kMinRandom = 5;      // a win rolls this many diamonds ...
  static constexpr int kMaxRandom = 9;      // ... up to this, included
  static constexpr double kBuyCost = 1.99;  // the price shown

  // Reads "TotalStorageDiamond", "IsFirstTips" and "StorageVideoCount".
  void InitToTalDiamond();
  // Writes them in the same order; nothing before InitToTalDiamond has run.
  void SetTotalDiamond();

  // This win's diamonds, 5 to 9.
  int RandomDiamond();
  void ResetRandomDiamond() { curRandom = 0; }
  // Adds to the bank; beyond MaxBuy is dropped.
  void AddTotalDiamond(int value);
  // Drops this win's roll in; whether the bank can pay out.
  bool AddStorageDiamond();
  bool IsCanBuy() const { return TotalDiamond >= LimitBuy; }
  bool IsMaxCount() const { return TotalDiamond >= MaxBuy; }
  float GetProcess() const;
  // The bank has become usable and has not been popped up for it yet.
  bool IsFirstTips() const { return !isFirstTips && IsCanBuy(); }
  void SetIsFirstTips() { isFirstTips = true; }
  void AddVedioCount() { ++vedioCount; }
  void CleanVedioCount() { vedioCount = 0; }
  bool IsFullVedioCount() const { return vedioCount == vedioCountMax; }
  // Pays the whole bank out, flying from `pos`, once it can pay out.
  void BuyAndClean(engine::Vector3 pos);

  int GetVedioCount() const { return vedioCount; }
  int GetVedioCountMax() const { return vedioCountMax; }
  int GetTotalDiamond() const { return TotalDiamond; }
  int GetLimitCount() const { return LimitBuy; }
  int GetMaxCount() const { return MaxBuy; }
  double GetBuyCost() const { return kBuyCost; }

  int TotalDiamond = 0;      // diamonds in the bank, 0 to MaxBuy
  int curRandom = 0;         // the last win's roll, not stored
  int vedioCount = 0;        // videos watched toward the payout
  bool isFirstTips = false;  // the bank has been popped up once as usable

 private:
  friend class Singleton<StorageDiamondManager>;
  StorageDiamondManager() = default;

  bool _loaded = false;
};
