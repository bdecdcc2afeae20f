/*
 * Joins the energy exchange's widgets and mediator into one screen on the gold exchange's layer.
 * The last part of its path is all lower case, unlike ConvertCoinView's.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/exchange/ConvertStrengthViewComponent.h"
#include "meta/exchange/ConvertStrengthViewMediator.h"

class ConvertStrengthView
    : public ScreenView<ConvertStrengthView, ConvertStrengthViewComponent, ConvertStrengthViewMediator> {
 public:
  static constexpr const char* NAME = "ConvertStrengthView";
  static constexpr const char* PATH = "ConvertStrengthView.ui_convertstrengthview";
  static constexpr const char* kOpening = "CONVERTSTRENGTH_VIEW_INIT";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_90;
};
