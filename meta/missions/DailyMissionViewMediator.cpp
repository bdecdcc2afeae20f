/*
 * Runs the daily missions screen from three notifications: one opens it, one redraws the rows, and
 * one fills the reward panel. DailyMissionManager owns the mission states, while the mediator
 * keeps the row items and the reward now on the panel. ShowSecondPanel stores that reward and
 * GetReward reads it later, so the panel must be filled before a claim. A claim ends by sending
 * the redraw notification back to this same screen.
 */
#include "meta/missions/DailyMissionViewMediator.h"

#include "core/assets/SpriteComponentManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/GameUtils.h"
#include "core/ui/ClaimButtonsAnim.h"
#include "core/ui/Widgets.h"
#include "meta/RewardVideo.h"
#include "meta/missions/DailyMissionItem.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/missions/DailyMissionView.h"
#include "services/AdManager.h"
#include "services/AnalyzeManager.h"

namespace {
DailyMissionManager& Missions() { return DailyMissionManager::Instance(); }
}  // namespace

std::vector<std::string> DailyMissionViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("DAILYMISSION_VIEW_INIT", [this](const NotificationPtr&) { Init(); }),
      RegistEvent("DAILYMISSION_VIEW_REFRASH", [this](const NotificationPtr&) { Refrash(); }),
      RegistEvent("DAILYMISSION_VIEW_SECOND", [this](const NotificationPtr& n) { ShowSecondPanel(n->Bodys()); }),
  };
}

void DailyMissionViewMediator::OnRegister() {
  Mediator::OnRegister();
  DailyMissionViewComponent& c = component();
  c.btn_close->onClick.AddListener([this] { Close(); });
  c.btn_secondClose->onClick.AddListener([this] { GetReward(1); });
  // The callback reads amount, isGold and missionId when it runs, not when the button is pressed,
  // so it pays whatever the panel was last filled with.
  c.btn_adsClaimX3->onClick.AddListener([this] { PlayRewardVideo(kVideoScene, [this] { GetReward(kVideoFactor); }); });
  c.txt_title->SetText(LanguageConfig::Task_title);
  c.txt_ClaimX3->SetText(LanguageConfig::Task_Collect);
  c.txt_claim->SetText(LanguageConfig::Task_Collect);
  c.txt_taskReward->SetText(LanguageConfig::Task_TaseReward);
}

void DailyMissionViewMediator::Init() {
  // The rows outlive a closing, so later openings only redraw them; creating them again would add
  // a second set under the same parent.
  if (items.empty()) {
    CreateItem();
  } else {
    Refrash();
  }
  _countdown.Start(component().txt_refrashTime);
  // Hides a reward panel that may still be showing from an earlier opening.
  Show(component().obj_secondPanel, false);
  MerrowGames::AdManager::Instance().ShowNative("native", "DailyMissionView");
}

void DailyMissionViewMediator::CreateItem() {
  DailyMissionViewComponent& c = component();
  for (const DailyMissionInfo& mission : Missions().GetMissions()) {
    engine::GameObject* row = CopyUnder(c.item->gameObject(), c.tran_parent.get());
    DailyMissionItem* item = row->GetComponent<DailyMissionItem>();
    item->Init(mission);
    items.emplace_back(item);
  }
  // The template is hidden only after the loop, once every row has been copied from it.
  Show(c.item, false);
}

void DailyMissionViewMediator::Refrash() {
  const std::vector<DailyMissionInfo>& missions = Missions().GetMissions();
  // Rows and missions are matched by position, so this relies on the list keeping the order it had
  // when the rows were created. The double bound stops at the shorter of the two lists.
  for (std::size_t i = 0; i < items.size() && i < missions.size(); ++i) items[i]->Refrash(missions[i]);
}

void DailyMissionViewMediator::ShowSecondPanel(const engine::Value& bodys) {
  DailyMissionViewComponent& c = component();
  Show(c.obj_secondPanel, true);
  // These three members are the only record of the reward; the claim buttons carry just a factor.
  amount = bodys[0].AsFloat();
  isGold = bodys[1].AsBool();
  missionId = bodys[3].AsInt();
  c.txt_coinCount->SetText(GameUtils::FloatToUnit(amount));
  c.txt_coinCount->SetColor(isGold ? DailyMissionItem::kGoldColor : DailyMissionItem::kDiamondColor);
  c.img_icon->SetSprite(SpriteComponentManager::Instance().GetSprite(bodys[2].AsString()));
  PlayClaimButtonsAnim(c.tran_ads.get(), c.btn_secondClose->transform());
}

void DailyMissionViewMediator::GetReward(int factor) {
  Show(component().obj_secondPanel, false);
  if (!Missions().IsFinishMission(missionId)) return;  // claimed already
  // Must come before the notifications below: the status is what the check above tests, so a
  // repeated claim for this mission stops there.
  Missions().SetStatusByGetReward(missionId);
  const glm::vec3 from = component().transform()->position();
  if (isGold) {
    SendNotification("GOLD_UPDATE_ANIM",
                     std::vector<engine::Value>{static_cast<double>(amount * static_cast<float>(factor)),
                                                engine::Value(from), "dailymission"});
  } else {
    // Gold is sent as a double and diamonds as an int, which drops any fraction. An amount of 5
    // with factor 3 sends 15.
    SendNotification("DIAMOND_UPDATE_ANIM",
                     std::vector<engine::Value>{static_cast<int>(amount * static_cast<float>(factor)),
                                                engine::Value(from), "dailymission"});
  }
  AnalyzeManager::Instance().MissionGain(missionId, factor > 1);
  // Sent last so that the rows are redrawn from the status already changed above.
  SendNotification("DAILYMISSION_VIEW_REFRASH");
}

void DailyMissionViewMediator::Close() {
  view().OnHide(nullptr);
  // Pairs with the Start that Init makes on each opening.
  _countdown.Stop();
  MerrowGames::AdManager::Instance().RemoveNative();
}
