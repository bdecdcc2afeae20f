#pragma once
// The weapon trial screen: shows the offered gun and lets the player take it
// for the coming battle or decline; every way out starts the level with
// "GAME_START". The gun's stats, the trial itself, the ads and the texts come
// with the player, weapon and ad modules; for now both close buttons decline.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class TryUseView;

class TryUseViewMediator : public ScreenMediator<TryUseView> {
 public:
  static constexpr const char* NAME = "TryUseViewMediator";

  explicit TryUseViewMediator(TryUseView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  int curWeaponId = 0;  // the offered gun

 private:
  void Exit();
};
