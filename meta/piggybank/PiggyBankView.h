/*
 * Ties the piggy bank widgets to their mediator as one screen, and gives that screen its name, its
 * path and its UI layer.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/piggybank/PiggyBankViewComponent.h"
#include "meta/piggybank/PiggyBankViewMediator.h"

class PiggyBankView : public ScreenView<PiggyBankView, PiggyBankViewComponent, PiggyBankViewMediator> {
 public:
  static constexpr const char* NAME = "PiggyBankView";
  static constexpr const char* PATH = "PiggyBankView.ui_piggybankview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_90;
};
