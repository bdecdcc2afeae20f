/*
 * Binds the shop's widgets to ShopMediator and fixes the screen's name, its asset path and the UI
 * layer it uses.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/shop/ShopComponent.h"
#include "meta/shop/ShopMediator.h"

class ShopView : public ScreenView<ShopView, ShopComponent, ShopMediator> {
 public:
  static constexpr const char* NAME = "ShopView";
  static constexpr const char* PATH = "ShopView.ui_Shopview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_80;
};
