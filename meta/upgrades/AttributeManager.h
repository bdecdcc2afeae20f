#pragma once
// Buying upgrade levels, and the upgrade counters: how many levels of each
// attribute the current gold buys (for analytics), and a loss counter that
// raises the double-upgrade chance.

#include "core/framework/Singleton.h"

enum class PlayerAttribute;  // fire power or hit points, with the player's data

class AttributeManager : public Singleton<AttributeManager> {
 public:
  static constexpr int tempRate = 15;      // base double-upgrade chance, percent
  static constexpr int kRatePerLoss = 20;  // added per counted loss, percent
  static constexpr int kMaxCounted = 999;  // affordable levels counted at most

  // The next level's price as the menu shows it, read back from the shortened
  // text: a cost of 1234 shows as 1.2K, and 1200 is what the player pays.
  static float GetLevelPrice(PlayerAttribute type);
  static bool CanAffordLevel(PlayerAttribute type);
  // Buys the next level of `type` for its shown price: pays, raises the level,
  // redraws the menu, counts the upgrade mission and reports it. Short of gold it
  // plays the refusal and opens the gold exchange; at the top level it does
  // nothing. Whether a level was bought (the item then plays its effects).
  bool BuyLevel(PlayerAttribute type);

  // Reads "AttributeRateTimes".
  void Init();
  // Writes "AttributeRateTimes"; nothing before Init has run.
  void SaveDB();

  // Only on the newest level: a win lowers the counter (not below 0), a loss raises it.
  void AddRateTimes(bool isWin);
  // Rolls the double-upgrade chance for `type`; a hit resets the counter.
  bool IsDoubleUp(PlayerAttribute type);
  void ResetRateTimes() { rateTimes = 0; }
  int GetCanUpFireTimes() const;
  int GetCanUpHpTimes() const;

  // Levels after `currentLevel` that `gold` pays for one by one at the table's
  // exact costs, stopping at the first that would leave no gold over.
  static int CountAffordableLevels(double gold, int currentLevel, PlayerAttribute type);
  // The chance itself at an attribute level: only from level 3 and while
  // level + 2 stays below the maximum; draws 0..99 against tempRate + 20 x rateTimes.
  bool RollDoubleUp(int level, int maxLevel);

  int rateTimes = 0;  // losses minus wins on the newest level, never below 0

 private:
  friend class Singleton<AttributeManager>;
  AttributeManager() = default;

  bool _loaded = false;
};
