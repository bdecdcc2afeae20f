/*
 * Ties the unlock screen's component and mediator to its name, path and layer, LAYER_UI_90 where
 * the shop uses LAYER_UI_80.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/weaponshop/WeaponUnlockViewComponent.h"
#include "meta/weaponshop/WeaponUnlockViewMediator.h"

class WeaponUnlockView : public ScreenView<WeaponUnlockView, WeaponUnlockViewComponent, WeaponUnlockViewMediator> {
 public:
  static constexpr const char* NAME = "WeaponUnlockView";
  static constexpr const char* PATH = "WeaponUnlockView.ui_weaponunlockview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_90;
};
