/*
 * Ties the air-drop screen's widgets to the mediator that drives them, and gives the name, asset
 * path and UI layer it uses.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/airdrop/AirDropViewComponent.h"
#include "meta/airdrop/AirDropViewMediator.h"

class AirDropView : public ScreenView<AirDropView, AirDropViewComponent, AirDropViewMediator> {
 public:
  static constexpr const char* NAME = "AirDropView";
  static constexpr const char* PATH = "AirDropView.ui_airfropview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_80;
};
