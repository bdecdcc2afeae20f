#pragma once

#include "combat_screens/pause/PauseViewComponent.h"
#include "combat_screens/pause/PauseViewMediator.h"
#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"

class PauseView : public ScreenView<PauseView, PauseViewComponent, PauseViewMediator> {
 public:
  static constexpr const char* NAME = "PauseView";
  static constexpr const char* PATH = "PauseView.ui_pauseview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_90;
};
