#pragma once
// The levels at which features open, compared with LevelManager::GetLv().
// Interstitials and the banner open at levels the remote settings may move;
// openAds and openBanner are only their built-in defaults.

#include "core/framework/Singleton.h"

class LevelOpenFuncManager : public Singleton<LevelOpenFuncManager> {
 public:
  static constexpr int openWeaponShop = 2;
  static constexpr int openWeaponUse = 2;  // trial weapons before a battle
  static constexpr int openMission = 4;
  static constexpr int openAirdrop = 5;
  static constexpr int openBattleSkill = 5;
  static constexpr int openDiamondStorage = 5;  // the piggy bank
  static constexpr int openOnlineBox = 7;
  static constexpr int openDoubleUp = 10;
  static constexpr int openBuyShop = 13;
  static constexpr int openNoads = 16;
  static constexpr int openComment = 6;  // the rating prompt, at this level and 10 and 30 after it
  static constexpr int openAds = 3;      // default of "ads_open_interstitial"
  static constexpr int openBanner = 4;   // default of "ads_open_banner"

  bool IsOpenWeaponShop() const;
  bool IsOpenWeaponUse() const;
  bool IsOpenMission() const;
  bool IsOpenAirdrop() const;
  bool IsOpenBattleSkill() const;
  bool IsOpenDiamondStorage() const;
  bool IsOpenOnlineBox() const;
  bool IsOpenDoubleUp() const;
  bool IsOpenBuyShop() const;
  bool IsOpenNoads() const;
  // Exactly at 6, 16 and 36.
  bool IsOpenComment() const;
  bool IsOpenAds() const;
  bool IsOpenBanner() const;

 private:
  friend class Singleton<LevelOpenFuncManager>;
  LevelOpenFuncManager() = default;

  static bool Reached(int level);
};
