#pragma once
// The battle HUD, up for the whole of a battle.

#include <functional>
#include <memory>

#include "combat_screens/hud/BattleViewComponent.h"
#include "combat_screens/hud/BattleViewMediator.h"
#include "core/app/GameGlobalData.h"
#include "core/framework/Timer.h"
#include "core/ui/ScreenView.h"

class BattleView : public ScreenView<BattleView, BattleViewComponent, BattleViewMediator> {
 public:
  static constexpr const char* NAME = "BattleView";
  static constexpr const char* PATH = "BattleView.ui_battleview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_60;

  // The top strip keeps clear of the unsafe area.
  void OnInit() override;
  // Also stops the crosshair timer and runs StopTween.
  void OnHide(Callback callback) override;

  std::shared_ptr<Timer> CursorAttenuationTimer;  // the looping crosshair timer
  std::function<void()> StopTween;                // set by the mediator
};
