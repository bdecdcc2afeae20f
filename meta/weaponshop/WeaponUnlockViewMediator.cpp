#include "meta/weaponshop/WeaponUnlockViewMediator.h"

#include "core/ui/Widgets.h"
#include "meta/weaponshop/WeaponUnlockView.h"

std::vector<std::string> WeaponUnlockViewMediator::ListNotificationInterests() {
  return {RegistEvent("WEAPONUNLOCK_VIEW_INIT", [this](const auto& n) {
    curWeaponId = n->Body().AsInt();
    component().txt_powerValue->SetText("30000");  // the same figure for every gun
    Show(component().btn_free, true);
  })};
}

void WeaponUnlockViewMediator::OnRegister() {
  Mediator::OnRegister();
  HideOnClick(component().btn_free.get());
}
