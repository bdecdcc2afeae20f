#pragma once
// The toast screen: opened once by the main menu and then kept up; only its
// inner box is shown and hidden.

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "core/ui/TipViewComponent.h"
#include "core/ui/TipViewMediator.h"

class TipView : public ScreenView<TipView, TipViewComponent, TipViewMediator> {
 public:
  static constexpr const char* NAME = "TipView";
  static constexpr const char* PATH = "TipView.ui_tipview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_130;
};
