#pragma once
// The weapon-unlocked screen: announces a gun the player has just obtained
// with its name, the power figure and its model turning on the preview stage.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class WeaponUnlockView;

class WeaponUnlockViewMediator : public ScreenMediator<WeaponUnlockView> {
 public:
  static constexpr const char* NAME = "WeaponUnlockViewMediator";
  static constexpr const char* kPowerValue = "30000";  // the same figure for every gun

  explicit WeaponUnlockViewMediator(WeaponUnlockView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  int curWeaponId = 0;  // the gun on show

 private:
  void Init(int id);
};
