/*
 * Ties the continue screen's widgets and mediator into one view and gives its asset path and the
 * UI layer it belongs to.
 */
#pragma once

#include "combat_screens/continue/ContinueViewComponent.h"
#include "combat_screens/continue/ContinueViewMediator.h"
#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"

class ContinueView : public ScreenView<ContinueView, ContinueViewComponent, ContinueViewMediator> {
 public:
  static constexpr const char* NAME = "ContinueView";
  static constexpr const char* PATH = "ContinueView.ui_continueview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_100;
};
