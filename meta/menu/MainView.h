#pragma once
// The main menu, the home screen between battles.

#include <functional>

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/menu/MainViewComponent.h"
#include "meta/menu/MainViewMediator.h"

class MainView : public ScreenView<MainView, MainViewComponent, MainViewMediator> {
 public:
  static constexpr const char* NAME = "MainView";
  static constexpr const char* PATH = "Main.ui_mainview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_50;

  // The top edge keeps clear of the unsafe area.
  void OnInit() override;
  // Runs closeAction after hiding.
  void OnHide(Callback callback) override;

  std::function<void()> closeAction;  // set by the mediator
};
