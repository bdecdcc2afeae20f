#pragma once

#include <memory>

#include "combat_screens/loadad/LoadAdViewComponent.h"
#include "combat_screens/loadad/LoadAdViewMediator.h"
#include "core/app/GameGlobalData.h"
#include "core/framework/Timer.h"
#include "core/ui/ScreenView.h"

class LoadAdView : public ScreenView<LoadAdView, LoadAdViewComponent, LoadAdViewMediator> {
 public:
  static constexpr const char* NAME = "LoadAdView";
  static constexpr const char* PATH = "LoadAdView.ui_loadadview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_130;

  // Hiding also stops the spin, so an old timer never hides a newer spinner.
  void OnHide(Callback callback) override;

  std::shared_ptr<Timer> RotateTimer;
};
