/*
 * Fills the unlock screen each time WEAPONUNLOCK_VIEW_INIT brings a gun id. Captions and the
 * button's handler are set in OnRegister; Init then writes the name and figure and asks the shop
 * manager to show the model. The button resumes the manager's rotation before it hides the screen.
 */
#include "meta/weaponshop/WeaponUnlockViewMediator.h"

#include "combat/player/PlayerManager.h"
#include "core/data/LanguageConfig.h"
#include "core/ui/Widgets.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponUnlockView.h"

std::vector<std::string> WeaponUnlockViewMediator::ListNotificationInterests() {
  return {RegistEvent("WEAPONUNLOCK_VIEW_INIT", [this](const auto& n) { Init(n->Body().AsInt()); })};
}

void WeaponUnlockViewMediator::OnRegister() {
  Mediator::OnRegister();
  WeaponUnlockViewComponent& c = component();
  c.txt_title->SetText(LanguageConfig::WeaponUnlock_title);
  c.txt_free->SetText(LanguageConfig::WeaponUnlock_OK);
  c.txt_power->SetText(LanguageConfig::TryUse_power);
  c.btn_free->onClick.AddListener([this] {
    WeaponShopManager::Instance().ResumeRotate();
    view().OnHide(nullptr);
  });
}

void WeaponUnlockViewMediator::Init(int id) {
  WeaponUnlockViewComponent& c = component();
  curWeaponId = id;
  const GunConfigStruct* gun =
      PlayerManager::Instance().playerData.GetGunDataById(id);  // a missing gun is logged there
  // An id the table lacks clears the name, so the previous gun's doesn't stay up.
  c.txt_name->SetText(gun ? gun->GunName : std::string());
  c.txt_powerValue->SetText(kPowerValue);
  Show(c.btn_free, true);
  WeaponShopManager::Instance().ShowObj(id);
}
