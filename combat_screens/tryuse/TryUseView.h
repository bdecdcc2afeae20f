/*
 * Binds the weapon trial's widgets and its mediator into one screen type, and gives its name,
 * resource path and canvas layer 80.
 */
#pragma once

#include "combat_screens/tryuse/TryUseViewComponent.h"
#include "combat_screens/tryuse/TryUseViewMediator.h"
#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"

class TryUseView : public ScreenView<TryUseView, TryUseViewComponent, TryUseViewMediator> {
 public:
  static constexpr const char* NAME = "TryUseView";
  static constexpr const char* PATH = "TryUseView.ui_tryuseview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_80;
};
