/*
 * Plays queued texts one at a time through one box. RunToast shows the front text, and its last
 * tween callback removes it and calls RunToast again, which hides the box once the queue is empty.
 */
#include "core/ui/TipViewMediator.h"

#include "core/ui/TipView.h"
#include "engine/ui/UiTweens.h"

void TipViewMediator::OnRegister() {
  Mediator::OnRegister();
  _animTip.clear();
}

void TipViewMediator::HandleNotification(const Mvc::Interfaces::NotificationPtr& notification) {
  if (notification->Name() != "TIP_VIEW_SHOW") return;
  const engine::Value& bodys = notification->Bodys();
  std::string text = bodys[0].AsString();
  float seconds = bodys[1].AsFloat();
  if (text.empty()) return;
  _animTip.push_back(std::move(text));
  // The text on screen stays in the queue until it has faded out, so a size of 1 means nothing was
  // running.
  if (_animTip.size() == 1) RunToast(seconds);
}

void TipViewMediator::RunToast(float seconds) {
  TipViewComponent& c = component();
  engine::GameObject* box = c.rectTranTip->gameObject();
  if (_animTip.empty()) {
    box->SetActive(false);
    return;
  }
  if (!box->activeSelf()) box->SetActive(true);
  c.txtTip->SetText(_animTip.front());
  c.canvasGroupTip->SetAlpha(0);
  // With 2 seconds: 0.5 fading in, 1 waiting, 0.5 fading out.
  engine::Tweens::Fade(c.canvasGroupTip.get(), 1, seconds * 0.25f).OnComplete([this, seconds] {
    engine::Tweens::Fade(component().canvasGroupTip.get(), 0, seconds * 0.25f)
        .SetDelay(seconds * 0.5f)
        .OnComplete([this, seconds] {
          _animTip.pop_front();
          RunToast(seconds);
        });
  });
}
