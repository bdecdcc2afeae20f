#include "meta/missions/DailyMissionViewMediator.h"

#include "core/assets/SpriteComponentManager.h"
#include "core/framework/GameUtils.h"
#include "core/ui/ClaimButtonsAnim.h"
#include "core/ui/Widgets.h"
#include "meta/missions/DailyMissionView.h"

std::vector<std::string> DailyMissionViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("DAILYMISSION_VIEW_INIT",
                  [this](const NotificationPtr&) { Show(component().obj_secondPanel, false); }),
      RegistEvent("DAILYMISSION_VIEW_SECOND", [this](const NotificationPtr& n) { ShowSecondPanel(n->Bodys()); }),
  };
}

void DailyMissionViewMediator::OnRegister() {
  Mediator::OnRegister();
  HideOnClick(component().btn_close.get());
}

void DailyMissionViewMediator::ShowSecondPanel(const engine::Value& bodys) {
  DailyMissionViewComponent& c = component();
  Show(c.obj_secondPanel, true);
  amount = bodys[0].AsFloat();
  isGold = bodys[1].AsBool();
  missionId = bodys[3].AsInt();
  c.txt_coinCount->SetText(GameUtils::FloatToUnit(amount));
  c.txt_coinCount->SetColor(isGold ? kGoldColor : kDiamondColor);
  c.img_icon->SetSprite(SpriteComponentManager::Instance().GetSprite(bodys[2].AsString()));
  PlayClaimButtonsAnim(c.tran_ads.get(), c.btn_secondClose->transform());
}
