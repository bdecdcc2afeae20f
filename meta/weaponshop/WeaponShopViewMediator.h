#pragma once
// The weapon shop: the rifle and sniper tabs and the wallet. The gun grid, the
// gun on show with its stats and buttons, the purchase, the preview models,
// the music and the texts come with the weapon shop manager and the player's
// guns.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"
#include "engine/core/Color.h"

class WeaponShopView;

class WeaponShopViewMediator : public ScreenMediator<WeaponShopView> {
 public:
  static constexpr const char* NAME = "WeaponShopViewMediator";

  explicit WeaponShopViewMediator(WeaponShopView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  int curWeaponId = 0;  // the gun last picked in the grid; 0 until one is picked
  int curWeaponType = 0;
  const engine::Color color_select = engine::Color::FromBytes(46, 46, 46, 255);  // icon of the active tab
  const engine::Color color_noSelect = engine::Color::FromBytes(130, 132, 168, 255);
  const engine::Color weaponColor_select = engine::Color::FromBytes(43, 44, 60, 255);  // caption of the active tab
  const engine::Color weaponColor_noSelect = engine::Color::white;

 private:
  void Init();
  // Run on every change of either toggle: the state of `tog_tommy` decides.
  void SelectTab();
  void RefreshWallet();
};
