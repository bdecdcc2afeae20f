/*
 * Ties the daily shop's widgets to their mediator and gives the screen its name, its template path
 * and its layer.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/shop/NewShopComponent.h"
#include "meta/shop/NewShopMediator.h"

class NewShopView : public ScreenView<NewShopView, NewShopComponent, NewShopMediator> {
 public:
  static constexpr const char* NAME = "NewShopView";
  static constexpr const char* PATH = "NewShopView.ui_newshopview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_80;
};
