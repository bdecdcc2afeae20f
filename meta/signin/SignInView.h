/*
 * Binds the sign-in widgets to SignInMediator and fixes the screen's name, its asset path and the
 * UI layer it uses.
 */
#pragma once

#include "core/app/GameGlobalData.h"
#include "core/ui/ScreenView.h"
#include "meta/signin/SignInComponent.h"
#include "meta/signin/SignInMediator.h"

class SignInView : public ScreenView<SignInView, SignInComponent, SignInMediator> {
 public:
  static constexpr const char* NAME = "SignInView";
  static constexpr const char* PATH = "SignInView.ui_signinview";
  static constexpr int LAYER = GameGlobalData::LAYER_UI_80;
};
