/*
 * Ties the settings widgets to their mediator and gives the screen its name, its template path and
 * a layer for its UI.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/settings/SettingViewComponent.h"
#include "meta/settings/SettingViewMediator.h"

class SettingView : public ScreenView<SettingView, SettingViewComponent, SettingViewMediator> {
 public:
  static constexpr const char* NAME = "SettingView";
  static constexpr const char* PATH = "SettingView.ui_settingview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_90;
};
