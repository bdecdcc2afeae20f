#pragma once
// Paces the interstitials: a limit per run, a minimum time since the last ad
// (by the number already shown), and after battles a quota of K interstitials
// in every block of P battles. All limits come from remote settings; the
// fields below are their built-in defaults. An interstitial counts toward the
// limits once it has been on screen, never when it is only asked for.

#include <functional>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"

class InterstitialAdSManager : public Singleton<InterstitialAdSManager> {
 public:
  double timestamp = 0;             // the interstitial clock: device Unix seconds of its last reset; 0 unset
  int initTimes = 0;                // interstitials shown in this run
  int initTimesMax = 15;            // default of "ads_int_count"
  std::string intInterval = "2:1";  // default of "ads_int_interval"
  int defaultTime = 50;             // default of "ads_interstitial_default_time", seconds
  std::string showTimeConfig = "2:50,5:50,7:50";  // default of "ads_interstitial_time"
  // The interval table: an entry applies while initTimes is at most its count and asks for its seconds.
  std::vector<int> timesConfig;
  std::vector<int> intervalConfig;
  int roundShowTimes = 0;  // after-battle interstitials counted in the current block of battles

  // Start-up: the interval table from the remote text, then the clock.
  void InitConfig();
  void InitTimestamp();
  // The after-battle gate; shows the interstitial 0.1 s of game time later when it is due.
  void CheckAndShowBattle();
  // The air-drop gate: the plain interval, no table and no block rule.
  void CheckAndAirdrop();
  // Shows one interstitial under the scene label `adsPath`, reported with the analytics path `path`;
  // `action` gets its completion. False when no interstitial is ready.
  bool ShowInterstitialAds(const std::string& adsPath, const std::string& path, std::function<void(bool)> action);

  bool IsIntMax() const;
  void ResetTimestamp();
  int GetIntervalTime() const;
  // The K-of-P rule for the battle just ended.
  bool CheckAndShowBattleInt();
  void CallbackBattle(bool show);
  void AddIntTimes();
  int GetInitTimes() const;
  void AddRoundShowTimes();

  // The player bought no ads: no interstitial of any kind is shown then.
  static bool IsNoAdsOwned();

 private:
  friend class Singleton<InterstitialAdSManager>;
  InterstitialAdSManager() = default;

  // The purchase, the level and the run's limit, shared by both gates.
  bool MayShowNow() const;
  // Due since the clock's last reset: false (and the clock starts) when it was never set.
  bool ClockAllows(int seconds);
  void ShowAfter(const std::string& adsPath, const std::string& path, std::function<void(bool)> action);
  // An interstitial has been on screen.
  void CountShown();
};
