#include "combat_screens/result/ResultViewMediator.h"

#include "combat_screens/result/ResultView.h"
#include "core/ui/Widgets.h"

std::vector<std::string> ResultViewMediator::ListNotificationInterests() {
  return {RegistEvent("RESULT_VIEW_INIT", [this](const auto& n) { Init(n->Body().AsBool()); })};
}

void ResultViewMediator::OnRegister() {
  Mediator::OnRegister();
  component().btn_back->onClick.AddListener([this] { CloseView(); });
  component().btn_noTanks->onClick.AddListener([this] { ClickNoThank(); });
}

void ResultViewMediator::Init(bool won) {
  ResultViewComponent& c = component();
  Show(c.obj_maskPanel, false);
  Show(c.obj_passIcon, won);
  Show(c.obj_passObj, won);
  Show(c.obj_failIcon, !won);
  Show(c.obj_failObj, false);
  Show(c.obj_back, false);
  Show(c.btn_noTanks, true);
}

void ResultViewMediator::CloseView() {
  view().OnHide(nullptr);
  SendNotification("GAME_MAIN");
}

void ResultViewMediator::ClickNoThank() {
  // After a win the button drops the diamonds into the piggy bank first.
  if (!GameGlobalData::IsPass) CloseView();
}
