#pragma once
// One row of the daily missions: the mission's name and progress, its reward,
// and its claim: a finished mission's claim opens the reward panel, except the
// final mission (6), whose reward is claimed on the row by watching a video
// and paid once. A row pays only a finished mission, marking it claimed
// before the reward is sent.

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/missions/DailyMissionInfo.h"

class DailyMissionItem : public engine::Behaviour {
 public:
  static constexpr int kFinalMission = 6;
  static constexpr const char* kVideoScene = "reward_mission";
  // The reward's colour, on the row and on the reward panel.
  static constexpr engine::Color kGoldColor{1, 0.8745098f, 0.15686275f, 1};
  static constexpr engine::Color kDiamondColor{0.5294118f, 0.95686275f, 0.99607843f, 1};
  // Sprites of the shared table: gold icon, diamond icon, row background, the final row's
  // background, reward background, the final row's reward background.
  static constexpr std::array<const char*, 6> uiName{"Main-Ui_shouye_jinbi_1", "Main-Ui_shouye_zuanshi_1",
                                                     "Common-Ui_guanbi_bg_1",  "Task-Ui_renwu_bg_1",
                                                     "Task-Ui_renwu_bg_0",     "Task-Ui_renwu_bg_2"};

  engine::Ref<engine::Text> txt_taskName;
  engine::Ref<engine::Text> txt_taskCount;
  engine::Ref<engine::Text> txt_reward;
  engine::Ref<engine::Image> img_icon;
  engine::Ref<engine::Button> btn_Claim;
  engine::Ref<engine::GameObject> obj_Received;
  engine::Ref<engine::Image> img_bg;
  engine::Ref<engine::Text> txt_collect;
  engine::Ref<engine::Image> img_coinBg;
  engine::Ref<engine::GameObject> obj_noFinish;
  engine::Ref<engine::Text> txt_noFinish;
  engine::Ref<engine::GameObject> obj_ads;
  engine::Ref<engine::Button> btn_ads;
  engine::Ref<engine::Text> txt_adsClaim;
  engine::Ref<engine::GameObject> obj_btnList;

  DailyMissionInfo curInfo{};
  bool isEndTask = false;

  // Binds the buttons and shows the mission's name, reward and state; once, when the row is made.
  void Init(const DailyMissionInfo& info);
  void Refrash(const DailyMissionInfo& info);

  void Reflect(engine::Fields& f) override {
    f("txt_taskName", txt_taskName);
    f("txt_taskCount", txt_taskCount);
    f("txt_reward", txt_reward);
    f("img_icon", img_icon);
    f("btn_Claim", btn_Claim);
    f("obj_Received", obj_Received);
    f("img_bg", img_bg);
    f("txt_collect", txt_collect);
    f("img_coinBg", img_coinBg);
    f("obj_noFinish", obj_noFinish);
    f("txt_noFinish", txt_noFinish);
    f("obj_ads", obj_ads);
    f("btn_ads", btn_ads);
    f("txt_adsClaim", txt_adsClaim);
    f("obj_btnList", obj_btnList);
  }

 private:
  bool IsGold() const { return curInfo.gold != 0; }
  void ClickReward();
  void ClickAdsReward();
};
