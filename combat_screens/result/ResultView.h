#pragma once

#include "combat_screens/result/ResultViewComponent.h"
#include "combat_screens/result/ResultViewMediator.h"
#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"

class ResultView : public ScreenView<ResultView, ResultViewComponent, ResultViewMediator> {
 public:
  static constexpr const char* NAME = "ResultView";
  static constexpr const char* PATH = "ResultView.ui_resultview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_100;
};
