/*
 * Binds the free-diamond screen's widgets and mediator into one view type with its name, path and
 * layer, which ShowView takes as its template argument.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/freediamonds/GetDiamondsViewComponent.h"
#include "meta/freediamonds/GetDiamondsViewMediator.h"

class GetDiamondsView : public ScreenView<GetDiamondsView, GetDiamondsViewComponent, GetDiamondsViewMediator> {
 public:
  static constexpr const char* NAME = "GetDiamondsView";
  static constexpr const char* PATH = "GetDiamondsView.ui_getdiamondsview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_90;
};
