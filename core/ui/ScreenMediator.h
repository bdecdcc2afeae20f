#pragma once
// Base of a screen's mediator: named after its class and bound to its view,
// whose component holds the widgets it drives.

#include <functional>
#include <utility>

#include "core/mvc/Mediator.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/UIView.h"
#include "engine/ui/Button.h"

template <class View>
class ScreenMediator : public Mvc::Patterns::Mediator {
 public:
  View& view() const { return view_; }

 protected:
  ScreenMediator(const char* name, View& view)
      : Mediator(name, engine::Value::From(static_cast<UIView*>(&view))), view_(view) {}

  // The view's component; valid while the mediator is registered.
  auto& component() const { return *view_.component; }

  // Each click hides the screen, after the click sound when one is named, then runs `afterHide`.
  void HideOnClick(engine::Button* button, const char* clipName = nullptr, std::function<void()> afterHide = nullptr) {
    auto hide = [this, afterHide = std::move(afterHide)] {
      view_.OnHide(nullptr);
      if (afterHide) afterHide();
    };
    if (clipName) {
      GameExtensions::AddListenerWithSound(button, hide, clipName);
    } else {
      button->onClick.AddListener(hide);
    }
  }

 private:
  View& view_;
};
