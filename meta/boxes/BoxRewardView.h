/*
 * Ties the supply-box screen's widgets to its mediator, which serves both the fresh offer and the
 * shelved box with this one layout.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/boxes/BoxRewardViewComponent.h"
#include "meta/boxes/BoxRewardViewMediator.h"

class BoxRewardView : public ScreenView<BoxRewardView, BoxRewardViewComponent, BoxRewardViewMediator> {
 public:
  static constexpr const char* NAME = "BoxRewardView";
  static constexpr const char* PATH = "BoxRewardView.ui_boxrewardview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_80;
};
