#include "meta/boxes/BoxRewardViewMediator.h"

#include "core/ui/Widgets.h"
#include "meta/boxes/BoxRewardView.h"

std::vector<std::string> BoxRewardViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("BOXREWAED_VIEW_INIT", [this](const NotificationPtr& n) { Init(n->Body().AsInt()); }),
      // A loaded video changes nothing on this screen.
      RegistEvent("AD_VIDEO_ONLOAD_NOTICE", [](const NotificationPtr&) {}),
  };
}

void BoxRewardViewMediator::OnRegister() {
  Mediator::OnRegister();
  HideOnClick(component().btn_close.get());
  HideOnClick(component().btn_giveUp.get());
}

void BoxRewardViewMediator::Init(int mode) {
  BoxRewardViewComponent& c = component();
  Show(c.btn_close, false);
  Show(c.btn_giveUp, false);
  Show(c.tran_ads, false);
  Show(c.tran_claim, false);
  Show(c.tran_free, false);
  bool shelved = mode == 1;
  if (shelved || mode == 0) {
    Show(c.btn_close, shelved);
    Show(c.txt_time, shelved);
    Show(c.txt_tips, shelved);
    Show(c.txt_getTip, !shelved);
    Show(c.tran_claim, shelved);
    Show(c.tran_ads, !shelved);
    Show(c.btn_giveUp, !shelved);
  }
}
