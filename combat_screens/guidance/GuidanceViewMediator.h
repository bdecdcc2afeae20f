#pragma once
// The tutorial overlay of the first levels. On the main menu it dims the
// screen around one button and points a hand at it: level 1's start marker,
// later the first upgrade. In the first tutorial battles it passes touches
// to the player and blinks a shooting tip or a raise-your-hand tip; in the
// battle after the first upgrade it flies a gun icon onto the HUD's second-gun
// button and spotlights it. A step moves on only when its action succeeded
// (the battle started, the upgrade was paid, the gun was changed). A target
// that cannot be found is logged and the overlay steps aside, so the menu
// stays usable.

#include <string>
#include <vector>

#include "combat/battle/Guidance.h"
#include "core/ui/ScreenMediator.h"
#include "engine/core/Math.h"

class GuidanceView;
class GuideMask;

namespace engine {
class Graphic;
class Transform;
}

class GuidanceViewMediator : public ScreenMediator<GuidanceView> {
 public:
  static constexpr const char* NAME = "GuidanceViewMediator";

  explicit GuidanceViewMediator(GuidanceView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  int count = 0;  // blink cycles of the current tip that have finished

 private:
  enum class Spot { Upgrade, ChangeGun };

  void Init(Guidance step);
  void StartStep();
  void UpgradeStep();
  void ChangeGunStep();
  void SpotlightStep(Spot spot, const engine::Vector3& target);
  // The spotlight closes from 5 to `to` in 0.5 s; then `hand` shows.
  void Spotlight(GuideMask& mask, float to, engine::Transform* hand);
  void ShowTips();
  void Blink(std::vector<engine::Graphic*> parts, engine::Graphic* text);
  void StopTips();
  void ClickStart();
  void ClickUpgrade();
  void ClickChangeGun();
  // Nothing to point at: logged, and the overlay hides.
  void StepAside(const std::string& what);
};
