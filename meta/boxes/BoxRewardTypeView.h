/*
 * Ties the box reward screen's widgets to its mediator; BoxRewardViewMediator opens it through
 * ShowView with BOXREWARDTYPE_VIEW_INIT once its own screen has closed.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/boxes/BoxRewardTypeViewComponent.h"
#include "meta/boxes/BoxRewardTypeViewMediator.h"

class BoxRewardTypeView : public ScreenView<BoxRewardTypeView, BoxRewardTypeViewComponent, BoxRewardTypeViewMediator> {
 public:
  static constexpr const char* NAME = "BoxRewardTypeView";
  static constexpr const char* PATH = "BoxRewardTypeView.ui_boxrewardtypeview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_90;
};
