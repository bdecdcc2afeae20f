#include "meta/boxes/BoxRewardTypeViewMediator.h"

#include "meta/boxes/BoxRewardTypeView.h"

std::vector<std::string> BoxRewardTypeViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("BOXREWARDTYPE_VIEW_INIT", [](const NotificationPtr&) {}),
      // The screen asks whether a video is loaded and ignores the answer.
      RegistEvent("AD_VIDEO_ONLOAD_NOTICE", [](const NotificationPtr&) {}),
  };
}

void BoxRewardTypeViewMediator::OnRegister() {
  Mediator::OnRegister();
  BoxRewardTypeViewComponent& c = component();
  c.btn_coin->onClick.AddListener([this] { Claim("GOLD_UPDATE_ANIM", static_cast<double>(rewardCount)); });
  c.btn_strengh->onClick.AddListener([this] { Claim("CONVERTSTRENGH_UPDATE_ANIM", rewardCount); });
  c.btn_diamond->onClick.AddListener([this] { Claim("DIAMOND_UPDATE_ANIM", rewardCount); });
}

void BoxRewardTypeViewMediator::Claim(const char* notification, engine::Value amount) {
  engine::Vector3 from = component().transform()->position();
  SendNotification(notification, {std::move(amount), engine::Value(static_cast<glm::vec3>(from)), ""});
  view().OnHide(nullptr);
}
