/*
 * Ties the weapon shop's component and mediator to the screen's name, path and layer, and passes
 * the anchor panel to AnchorUISDK once the base set-up has run and a component exists.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/weaponshop/WeaponShopViewComponent.h"
#include "meta/weaponshop/WeaponShopViewMediator.h"

class WeaponShopView : public ScreenView<WeaponShopView, WeaponShopViewComponent, WeaponShopViewMediator> {
 public:
  static constexpr const char* NAME = "WeaponShopView";
  static constexpr const char* PATH = "WeaponShopView.ui_weaponshopview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_80;

  // `AnchorUI` keeps clear of the unsafe area.
  void OnInit() override {
    ScreenView::OnInit();
    if (component) AnchorUISDK(component->AnchorUI.get());
  }
};
