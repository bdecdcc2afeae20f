/*
 * Ties the tutorial overlay's widgets and mediator into one view and gives its asset path and the
 * UI layer it belongs to.
 */
#pragma once

#include "combat_screens/guidance/GuidanceViewComponent.h"
#include "combat_screens/guidance/GuidanceViewMediator.h"
#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"

class GuidanceView : public ScreenView<GuidanceView, GuidanceViewComponent, GuidanceViewMediator> {
 public:
  static constexpr const char* NAME = "GuidanceView";
  static constexpr const char* PATH = "GuidanceView.ui_guidanceview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_90;
};
