/*
 * Ties the chapter select screen's widgets and mediator into one ScreenView type, together with
 * the name, path and layer the screen is declared with.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/levels/SelectLevelViewComponent.h"
#include "meta/levels/SelectLevelViewMediator.h"

class SelectLevelView : public ScreenView<SelectLevelView, SelectLevelViewComponent, SelectLevelViewMediator> {
 public:
  static constexpr const char* NAME = "SelectLevelView";
  static constexpr const char* PATH = "SelectLevelView.ui_selectlevelview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_80;
};
