#pragma once
// The weapon trial before a level: the offered gun with its stats and 3D
// preview, taken free the first time and for an ad afterwards, or declined.
// Every way out starts the level ("GAME_START"); a gun the table does not
// know is logged and the level starts without a trial.

#include <string>
#include <vector>

#include "combat_screens/AdOffer.h"
#include "core/data/records/GunConfigStruct.h"
#include "core/ui/ScreenMediator.h"

class TryUseView;

class TryUseViewMediator : public ScreenMediator<TryUseView> {
 public:
  static constexpr const char* NAME = "TryUseViewMediator";
  static constexpr const char* kVideoScene = "reward_tryweapon";
  static constexpr const char* kInterstitialScene = "interstitial_tryweapon";

  explicit TryUseViewMediator(TryUseView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  int curWeaponId = 0;  // the offered gun
  GunConfigStruct curGunConfig;

 private:
  void SetTexts();
  void Init(int id);
  void Exit();
  void Decline();
  void FreeTrial();
  void RequestAd();
  void AdTrial();
  void Report(bool isUse, bool isAds) const;

  AdOffer _offer{"TryUseView"};
};
