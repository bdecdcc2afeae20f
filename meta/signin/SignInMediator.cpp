#include "meta/signin/SignInMediator.h"

#include "core/ui/Widgets.h"
#include "meta/signin/SignInView.h"

std::vector<std::string> SignInMediator::ListNotificationInterests() {
  return {RegistEvent("SIGN_IN_VIEW_INIT", [this](const auto&) { Fill(); })};
}

void SignInMediator::OnRegister() {
  Mediator::OnRegister();
  HideOnClick(component().close.get(), "ui_button", [this] { _isInit = false; });
}

void SignInMediator::Fill() {
  _isInit = true;
  for (const auto& highlight : component().show) Show(highlight, false);
  for (int day = 0; day < days && day < static_cast<int>(component().got.size()); ++day)
    Show(component().got[day], false);
}
