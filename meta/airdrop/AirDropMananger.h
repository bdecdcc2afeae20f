#pragma once
// The air drop: after a suitable battle result the main menu gets a gold bonus
// to catch. This decides when a drop comes, rolls its gold, and keeps the
// position in the repeating table of video chances, the one value that persists.

#include <array>
#include <memory>

#include "core/framework/Singleton.h"
#include "core/framework/Timer.h"

class AirDropMananger : public Singleton<AirDropMananger> {
 public:
  static constexpr float time = 0.03f;           // seconds of game time from the check to the drop
  static constexpr double kShowInterval = 90;    // seconds of Unix time between two drops at least
  static constexpr int kMinIncomeSeconds = 50;   // the drop is this many seconds of idle gold ...
  static constexpr int kMaxIncomeSeconds = 100;  // ... up to this, excluded
  // Percent chance that the screen offers the video, by drop of the cycle.
  static constexpr std::array<float, 5> adsChance{0, 100, 90, 80, 70};

  // Reads "UAVAdsCountId"; a position outside the table starts the cycle again.
  void Init();
  // Writes "UAVAdsCountId"; nothing before Init has run.
  void SaveDB();

  // Every main-menu initialisation: when a drop is due, resumes or starts the drop timer.
  void StartTimer();
  // The battle start holds a pending drop.
  void PauseTimer();
  // The drop button was pressed: a pending drop is dropped.
  void CancelTimer();
  // Whether a drop is due now; a yes starts the 90 s wait for the next one.
  bool CheckShow();
  // Whether the screen now shown offers the video, drawn from the current position's chance.
  bool IsAds() const;
  // Rolls the drop's gold from the idle gold rate.
  void SetCurImCome();
  // The drop timer's end: rolls the gold and tells the main menu ("MAIN_VIEW_AIR").
  void TimerOut();
  // The screen closed: the next drop uses the next chance, the cycle wrapping round.
  void NextAdsId();

  std::shared_ptr<Timer> airTimer;  // the pending drop, or none
  float curIncomeCoin = 0;          // gold of the current drop
  double showTime = 0;              // Unix seconds of the last drop decided; 0 at launch
  int curAdsId = 0;                 // position in adsChance
  int percent = 0;                  // the video multiplier now shown (3 to 5), 0 when none

 private:
  friend class Singleton<AirDropMananger>;
  AirDropMananger() = default;

  // Win streaks 1, 3, 5, 7, 9 and fail streaks 2, 4, 6, 8, 10 bring a drop.
  static bool IsDropStreak(int winTimes, int failTimes);

  bool _loaded = false;
};
