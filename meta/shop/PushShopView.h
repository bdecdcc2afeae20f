/*
 * Ties the push offer's widgets to their mediator and gives the screen its name, its template path
 * and its UI layer.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/shop/PushShopViewComponent.h"
#include "meta/shop/PushShopViewMediator.h"

class PushShopView : public ScreenView<PushShopView, PushShopViewComponent, PushShopViewMediator> {
 public:
  static constexpr const char* NAME = "PushShopView";
  static constexpr const char* PATH = "PushShopView.ui_pushshopview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_90;
};
