#include "combat_screens/continue/ContinueViewMediator.h"

#include <cmath>

#include "combat_screens/continue/ContinueView.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/Widgets.h"
#include "engine/core/Debug.h"
#include "engine/ui/UiTweens.h"

std::vector<std::string> ContinueViewMediator::ListNotificationInterests() {
  return {RegistEvent("CONTINUE_VIEW_INIT", [this](const auto&) { Init(); })};
}

void ContinueViewMediator::OnRegister() {
  Mediator::OnRegister();
  ContinueViewComponent& c = component();
  c.txt_diamondCount->SetText(std::to_string(continueDiamond));
  GameExtensions::AddListenerWithSound(
      c.btn_ads.get(), [] { engine::Debug::Log("看广告 TODO"); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_giveUp.get(), [this] { GiveUp(); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_free.get(), [this] { ClickFreeContinue(); }, "ui_button");
  c.countDownComponent->AddListener([this](double time) { UpdateTime(time); });
}

void ContinueViewMediator::Init() {
  Show(component().obj_continue, false);
  Show(component().obj_guidanceContinue, false);
}

void ContinueViewMediator::UpdateTime(double time) {
  ContinueViewComponent& c = component();
  c.img_timeSlider->SetFillAmount(static_cast<float>(time / continueTime));
  c.txt_downTime->SetText(std::to_string(static_cast<int>(std::ceil(time))));
  if (continueTime - time > giveUpTime) SetGiveUpbtnFade();
  if (time <= 0) GiveUp();
}

void ContinueViewMediator::SetGiveUpbtnFade() {
  ContinueViewComponent& c = component();
  if (IsShown(c.btn_giveUp)) return;
  engine::Tweens::Kill(c.txt_giveUp.get());
  Show(c.btn_giveUp, true);
  c.btn_giveUp->SetInteractable(false);
  engine::Tweens::Fade(c.txt_giveUp.get(), 1, 1).SetEase(engine::Ease::Linear).OnComplete([this] {
    component().btn_giveUp->SetInteractable(true);
  });
}

void ContinueViewMediator::GiveUp() {
  component().countDownComponent->Stop();
  ViewHide();
}

void ContinueViewMediator::ClickFreeContinue() {
  SendNotification("GAME_CONTINUE", "revive");
  ViewHide();
}

void ContinueViewMediator::ViewHide() { view().OnHide(nullptr); }
