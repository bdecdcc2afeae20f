/*
 * Binds the gold pool claim screen's widgets and mediator into one view type, together with the
 * name, path and UI layer it is shown under.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/goldpool/OnlineRevenueViewComponent.h"
#include "meta/goldpool/OnlineRevenueViewMediator.h"

class OnlineRevenueView : public ScreenView<OnlineRevenueView, OnlineRevenueViewComponent, OnlineRevenueViewMediator> {
 public:
  static constexpr const char* NAME = "OnlineRevenueView";
  static constexpr const char* PATH = "OnlineRevenueView.ui_onlinerevenueview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_80;
};
