/*
 * Ties the debug screen's widgets to their mediator and gives the screen its name, path and layer.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/debug/GMViewComponent.h"
#include "meta/debug/GMViewMediator.h"

class GMView : public ScreenView<GMView, GMViewComponent, GMViewMediator> {
 public:
  static constexpr const char* NAME = "GMView";
  static constexpr const char* PATH = "GMView.ui_GMView";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_130;
};
