#pragma once
// The weapon shop: the rifle and sniper tabs with their gun grids, the gun on
// show turning on the preview stage with its name, stat bars and the button
// that fits it (Buy with its price, how it is earned, Equip or Equipped), and
// the wallet. It plays its own music while open.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"
#include "engine/core/Color.h"

class WeaponShopView;
struct GunConfigStruct;

class WeaponShopViewMediator : public ScreenMediator<WeaponShopView> {
 public:
  static constexpr const char* NAME = "WeaponShopViewMediator";
  static constexpr float kBarSeconds = 0.5f;

  explicit WeaponShopViewMediator(WeaponShopView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  // After a gun was unlocked: the tab shown is drawn again, while the screen shows.
  void RefreshTab();

  int curWeaponId = 0;  // the gun last picked in the grid; 0 until one is picked
  int curWeaponType = 0;
  bool isInit = false;                                                           // the grid is built
  const engine::Color color_select = engine::Color::FromBytes(46, 46, 46, 255);  // icon of the active tab
  const engine::Color color_noSelect = engine::Color::FromBytes(130, 132, 168, 255);
  const engine::Color weaponColor_select = engine::Color::FromBytes(43, 44, 60, 255);  // caption of the active tab
  const engine::Color weaponColor_noSelect = engine::Color::white;

 private:
  void Init();
  // Run on every change of either toggle: the state of `tog_tommy` decides.
  void SelectTab();
  void Select(const Mvc::Interfaces::NotificationPtr& notification);
  // Name, stats and the button of gun `id`; an id the gun table lacks shows nothing new (logged).
  void ShowWeapon(int id);
  void ShowStats(const GunConfigStruct& gun);
  void ShowButtons(int id);
  void Equip();
  void Close();
  void RefreshWallet();
};
