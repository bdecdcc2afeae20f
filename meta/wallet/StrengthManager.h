#pragma once
// Energy: 30 to start with, 2 per battle, topped up to 30 by the daily refresh
// and raised without a limit by exchanges, videos and rewards. Each credit
// sends "MAIN_VIEW_REFRESH". Stored under "Strenght" when the game saves.

#include "core/data/GamePrefs.h"
#include "core/framework/Singleton.h"

class StrengthManager : public Singleton<StrengthManager> {
 public:
  static constexpr const char* kKey = "Strenght";

  int defultStrenght = 30;  // starting energy, daily refill level, the menu display's denominator
  int playStrenght = 2;     // energy one battle costs
  int curStrenght = 0;      // current energy; no upper limit
  double tempCount = 0;     // running fractional total of credits; curStrenght is its floor

  // Reads the stored energy (default 30; damage is logged and reads 30).
  void Init();
  // Writes the energy; before Init it keeps what is stored.
  void Save();

  int GetDefultStrenght() const;
  int GetCurStrenght() const;
  int GetPlayStrenght() const;
  // Pays one battle's energy; when short, opens the energy exchange and answers false.
  bool CanStartGame();
  void AddStrenght(double num);
  // Daily top-up: energy at or below 30 becomes 30; more stays.
  void DayToReset();

 private:
  friend class Singleton<StrengthManager>;
  StrengthManager() = default;

  GamePrefs _prefs;
  bool _loaded = false;
};
