/*
 * Ties the daily missions widgets to their mediator as one screen, and gives that screen its name,
 * its path and its UI layer.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/missions/DailyMissionViewComponent.h"
#include "meta/missions/DailyMissionViewMediator.h"

class DailyMissionView : public ScreenView<DailyMissionView, DailyMissionViewComponent, DailyMissionViewMediator> {
 public:
  static constexpr const char* NAME = "DailyMissionView";
  static constexpr const char* PATH = "DailyMissionView.ui_dailymissionView";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_60;
};
