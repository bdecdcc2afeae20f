/*
 * Joins the gold exchange's widgets and mediator into one screen, with its name, path and layer
 * and, unlike the debug screen, a kOpening name.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/exchange/ConvertCoinViewComponent.h"
#include "meta/exchange/ConvertCoinViewMediator.h"

class ConvertCoinView : public ScreenView<ConvertCoinView, ConvertCoinViewComponent, ConvertCoinViewMediator> {
 public:
  static constexpr const char* NAME = "ConvertCoinView";
  static constexpr const char* PATH = "ConvertCoinView.ui_ConvertCoinView";
  static constexpr const char* kOpening = "CONVERTCOIN_VIEW_INIT";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_90;
};
