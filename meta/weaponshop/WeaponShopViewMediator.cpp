#include "meta/weaponshop/WeaponShopViewMediator.h"

#include "core/app/GameGlobalData.h"
#include "core/framework/EconomyUtils.h"
#include "core/ui/Widgets.h"
#include "meta/weaponshop/WeaponShopView.h"

std::vector<std::string> WeaponShopViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("WEAPONSHOP_VIEW_INIT", [this](const NotificationPtr&) { Init(); }),
      RegistEvent("WEAPONSHOP_VIEW_SELECT",
                  [this](const NotificationPtr& n) {
                    curWeaponId = n->Bodys()[0].AsInt();
                    curWeaponType = n->Bodys()[1].AsInt();
                  }),
      RegistEvent("MAIN_VIEW_REFRESH", [this](const NotificationPtr&) { RefreshWallet(); }),
      // A loaded video changes nothing on this screen.
      RegistEvent("AD_VIDEO_ONLOAD_NOTICE", [](const NotificationPtr&) {}),
  };
}

void WeaponShopViewMediator::OnRegister() {
  Mediator::OnRegister();
  WeaponShopViewComponent& c = component();
  HideOnClick(c.btn_close.get(), "ui_viewClose");
  c.tog_tommy->onValueChanged.AddListener([this](bool) { SelectTab(); });
  c.tog_sniper->onValueChanged.AddListener([this](bool) { SelectTab(); });
}

void WeaponShopViewMediator::Init() {
  component().tog_tommy->SetIsOn(true);
  component().tog_sniper->SetIsOn(false);
  SelectTab();
  RefreshWallet();
}

void WeaponShopViewMediator::SelectTab() {
  WeaponShopViewComponent& c = component();
  bool rifles = c.tog_tommy->isOn();
  Show(c.obj_tommy, rifles);
  Show(c.obj_sniper, c.tog_sniper->isOn());
  c.img_tommyIcon->SetColor(rifles ? color_select : color_noSelect);
  c.img_sniperIcon->SetColor(rifles ? color_noSelect : color_select);
  c.txt_weaponType1->SetColor(rifles ? weaponColor_select : weaponColor_noSelect);
  c.txt_weaponType2->SetColor(rifles ? weaponColor_noSelect : weaponColor_select);
}

void WeaponShopViewMediator::RefreshWallet() {
  component().txt_mainCoin->SetText(EconomyUtils::BigNumberToString(GameGlobalData::gold));
  component().txt_mainDiamond->SetText(EconomyUtils::BigNumberToString(GameGlobalData::diamond));
}
