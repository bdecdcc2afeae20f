#pragma once
// The weapon-unlocked screen: announces a gun the player has just obtained.
// The gun's name, its preview model and the texts come with the player's guns
// and the weapon shop manager.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class WeaponUnlockView;

class WeaponUnlockViewMediator : public ScreenMediator<WeaponUnlockView> {
 public:
  static constexpr const char* NAME = "WeaponUnlockViewMediator";

  explicit WeaponUnlockViewMediator(WeaponUnlockView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  int curWeaponId = 0;  // the gun on show
};
