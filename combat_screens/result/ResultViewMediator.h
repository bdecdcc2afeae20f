#pragma once
// The result screen that closes every battle: the gold the battle earned, a
// tip, and one offer. After a win the diamonds drawn for the piggy bank are
// taken into the wallet for a video, or drop into the piggy bank; after a loss
// a trial gun is offered for a video and restarts the level with it. Leaving
// credits the battle's gold through the reward path (credited and saved at
// once) and returns to the main menu ("GAME_MAIN"); taking the trial gun sends
// "GAME_REFRASH" instead.

#include <functional>
#include <string>
#include <vector>

#include "combat_screens/AdOffer.h"
#include "core/ui/ScreenMediator.h"

class ResultView;

class ResultViewMediator : public ScreenMediator<ResultView> {
 public:
  static constexpr const char* NAME = "ResultViewMediator";
  static constexpr const char* kDiamondScene = "reward_resultdiamond";
  static constexpr const char* kGunScene = "reward_tryweapon";

  explicit ResultViewMediator(ResultView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  double allReward = 0;  // the gold that leaving credits
  int weaponId = 0;      // the trial gun offered after a loss, 0 or less for none
  int curSaveCount = 0;  // diamonds landed in the piggy bank during the drop

 private:
  void SetTexts();
  void Init(bool won);
  void ShowGold(bool won);
  void ShowTrialGun();
  void CreditGold();
  void CloseView();
  void ClickAdsGetDiamond();
  void AdsCallbackDiamond(bool isShow);
  void ClickAdsGetTryGun();
  void AdsCallbackTryGun(bool isShow);
  void ClickNoThank();
  void ClickPiggy();
  void CloseAndOpenPiggyBank();
  // Drops this win's diamonds into the piggy bank, then runs `action`; at once when none fly.
  void NoClaimAnim(std::function<void()> action);
  void AnalyzeWeaponUse(bool isUse, bool isAds, int id);
  void RefreshAdButtons();

  AdOffer _offer{"ResultView"};
  bool _dropping = false;  // the diamond drop runs
};
