/*
 * Draws one mission row and starts its claim. Init fills the parts that stay the same and ends in
 * Refrash, which redraws the count and picks what is visible as the mission moves on. Both clicks
 * ask DailyMissionManager again whether the mission is finished: the ordinary claim then only
 * opens the reward panel, while the final mission is marked and its reward sent from here after
 * the video.
 */
#include "meta/missions/DailyMissionItem.h"

#include "core/assets/SpriteComponentManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/GameUtils.h"
#include "core/framework/TextFormat.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/Widgets.h"
#include "meta/RewardVideo.h"
#include "meta/missions/DailyMissionManager.h"
#include "services/AnalyzeManager.h"

namespace {

DailyMissionManager& Missions() { return DailyMissionManager::Instance(); }

void SetSprite(engine::Image& image, std::size_t index) {
  image.SetSprite(SpriteComponentManager::Instance().GetSprite(DailyMissionItem::uiName[index]));
}

}  // namespace

// Each call adds the click listeners again, so a second one would make a click act twice. curInfo
// is set first because IsGold reads it.
void DailyMissionItem::Init(const DailyMissionInfo& info) {
  curInfo = info;
  btn_Claim->onClick.AddListener([this] { ClickReward(); });
  btn_ads->onClick.AddListener([this] { ClickAdsReward(); });
  txt_collect->SetText(LanguageConfig::Task_Collect);
  txt_noFinish->SetText(LanguageConfig::Task_Collect);
  txt_adsClaim->SetText(LanguageConfig::Task_Collect);
  // Mission 1 reads name 0. An id of 0 would wrap to a huge position, fail the size test and leave
  // the name empty.
  const auto position = static_cast<std::size_t>(info.missionId - 1);
  const std::string& format = position < LanguageConfig::Task_Name.size() ? LanguageConfig::Task_Name[position] : "";
  txt_taskName->SetText(TextFormat::Fill(format, {std::to_string(info.defultCount)}));
  SetSprite(*img_icon, IsGold() ? 0 : 1);
  img_icon->SetNativeSize();
  txt_reward->SetText(GameUtils::FloatToUnit(static_cast<float>(IsGold() ? info.gold : info.diamond)));
  txt_reward->SetColor(IsGold() ? kGoldColor : kDiamondColor);
  isEndTask = info.missionId == kFinalMission;
  SetSprite(*img_bg, isEndTask ? 3 : 2);
  SetSprite(*img_coinBg, isEndTask ? 5 : 4);
  Refrash(info);
}

void DailyMissionItem::Refrash(const DailyMissionInfo& info) {
  curInfo = info;
  txt_taskCount->SetText(std::to_string(info.curCount) + "/" + std::to_string(info.defultCount));
  const bool claimed = info.status == DailyMissionManager::kStatusClaimed;
  Show(obj_Received, claimed);
  Show(obj_btnList, !claimed);
  if (claimed) return;
  // Claimed is read from the given info, but finished is asked of the manager, which holds the
  // current status.
  const bool finished = Missions().IsFinishMission(info.missionId);
  Show(obj_noFinish, !finished);
  Show(btn_Claim, !isEndTask && finished);
  Show(obj_ads, isEndTask && finished);
}

// Pays nothing itself: it sends the amount, whether it is gold, the icon's name and the mission
// id, and leaves the status as it is.
void DailyMissionItem::ClickReward() {
  if (!Missions().IsFinishMission(curInfo.missionId)) return;
  ApplicationFacade::Instance().SendNotification(
      "DAILYMISSION_VIEW_SECOND",
      std::vector<engine::Value>{IsGold() ? curInfo.gold : curInfo.diamond, IsGold(),
                                 std::string(uiName[IsGold() ? 0 : 1]), curInfo.missionId});
}

void DailyMissionItem::ClickAdsReward() {
  PlayRewardVideo(kVideoScene, [this] {
    if (!Missions().IsFinishMission(kFinalMission)) return;  // claimed while the video played
    // Marked before anything is sent, so a second video callback stops at the test above and the
    // reward goes out once.
    Missions().SetStatusByGetReward(kFinalMission);
    auto& facade = ApplicationFacade::Instance();
    if (IsGold()) {
      facade.SendNotification("GOLD_UPDATE_ANIM",
                              std::vector<engine::Value>{static_cast<double>(curInfo.gold),
                                                         engine::Value(glm::vec3(transform()->position())),
                                                         "dailymission"});
    } else {
      facade.SendNotification("DIAMOND_UPDATE_ANIM",
                              std::vector<engine::Value>{curInfo.diamond,
                                                         engine::Value(glm::vec3(btn_ads->transform()->position())),
                                                         "dailymission"});
    }
    AnalyzeManager::Instance().MissionGain(kFinalMission, true);
    facade.SendNotification("DAILYMISSION_VIEW_REFRASH");
  });
}
