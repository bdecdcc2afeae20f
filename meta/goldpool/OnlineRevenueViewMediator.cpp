#include "meta/goldpool/OnlineRevenueViewMediator.h"

#include "core/ui/ClaimButtonsAnim.h"
#include "meta/goldpool/OnlineRevenueView.h"

std::vector<std::string> OnlineRevenueViewMediator::ListNotificationInterests() {
  return {RegistEvent("ONLINE_VIEW_INIT", [this](const auto&) { Init(); })};
}

void OnlineRevenueViewMediator::Init() {
  OnlineRevenueViewComponent& c = component();
  isInit = true;
  for (engine::Transform* t : {static_cast<engine::Transform*>(c.tran_ads.get()), c.btn_claim->transform()}) {
    t->SetLocalPosition(engine::Vector3::zero);
  }
  PlayClaimButtonsAnim(c.tran_ads.get(), c.btn_claim->transform());
}
