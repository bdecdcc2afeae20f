#include "meta/levels/LevelStart.h"

#include "combat_screens/tryuse/TryUseView.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "meta/weaponshop/WeaponUseManager.h"

void LevelStart::OfferTrialOrStart() {
  WeaponUseManager& trials = WeaponUseManager::Instance();
  // The choice moves the favourites on even when the pacing then shows no offer.
  int id = trials.GetWeaponUseId();
  if (id > 0 && trials.CheckAndShowUseWeaponUI()) {
    UIViewManager::Instance().ShowView<TryUseView>("TRYUSW_VIEW_INIT", id);
    trials.AddRoundShowTimes();
  } else {
    ApplicationFacade::Instance().SendNotification("GAME_START");
  }
}
