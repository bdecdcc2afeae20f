#pragma once
// The result screen's widgets: the gold table, the win offer (diamonds for the
// piggy bank), the loss offer (a trial gun) and the plain leave button.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class ResultViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_totalKill;
  engine::Ref<engine::Text> txt_totalKillReward;
  engine::Ref<engine::Text> txt_headKill;
  engine::Ref<engine::Text> txt_headKillReward;
  engine::Ref<engine::Text> txt_allReward;
  engine::Ref<engine::Button> btn_noTanks;
  engine::Ref<engine::Text> txt_noTanks;
  engine::Ref<engine::Text> txt_tips;
  engine::Ref<engine::GameObject> obj_passIcon;  // the win header
  engine::Ref<engine::GameObject> obj_passObj;   // the win offer
  engine::Ref<engine::Text> txt_showDiamondCount;
  engine::Ref<engine::Text> txt_adsClaim;
  engine::Ref<engine::Text> txt_adsDiamondCount;
  engine::Ref<engine::Button> btn_ads;
  engine::Ref<engine::GameObject> obj_PiggyBank;  // where the dropped diamonds fly
  engine::Ref<engine::GameObject> obj_failIcon;   // the loss header
  engine::Ref<engine::GameObject> obj_failObj;    // the trial-gun offer
  engine::Ref<engine::Text> txt_gunName;
  engine::Ref<engine::Text> txt_gunHurt;
  engine::Ref<engine::Text> txt_gunHurtValue;
  engine::Ref<engine::Text> txt_gunClip;
  engine::Ref<engine::Text> txt_gunClipValue;
  engine::Ref<engine::Text> txt_gunJindu;
  engine::Ref<engine::Text> txt_gunJinduValue;
  engine::Ref<engine::Text> txt_adsGun;
  engine::Ref<engine::Button> btn_adsGun;
  engine::Ref<engine::RawImage> rawImg_icon;
  engine::Ref<engine::GameObject> obj_back;
  engine::Ref<engine::Button> btn_back;
  engine::Ref<engine::Text> txt_back;
  engine::Ref<engine::GameObject> obj_maskPanel;  // blocks every button during the diamond drop
  engine::Ref<engine::Animator> anim_piggy;       // bool "max", trigger "scale"
  engine::Ref<engine::Button> btn_piggy;
  engine::Ref<engine::Image> img_damageSlider;
  engine::Ref<engine::Image> img_clipSlider;
  engine::Ref<engine::Image> img_accuracySlider;

  void Reflect(engine::Fields& f) override {
    f("txt_totalKill", txt_totalKill);
    f("txt_totalKillReward", txt_totalKillReward);
    f("txt_headKill", txt_headKill);
    f("txt_headKillReward", txt_headKillReward);
    f("txt_allReward", txt_allReward);
    f("btn_noTanks", btn_noTanks);
    f("txt_noTanks", txt_noTanks);
    f("txt_tips", txt_tips);
    f("obj_passIcon", obj_passIcon);
    f("obj_passObj", obj_passObj);
    f("txt_showDiamondCount", txt_showDiamondCount);
    f("txt_adsClaim", txt_adsClaim);
    f("txt_adsDiamondCount", txt_adsDiamondCount);
    f("btn_ads", btn_ads);
    f("obj_PiggyBank", obj_PiggyBank);
    f("obj_failIcon", obj_failIcon);
    f("obj_failObj", obj_failObj);
    f("txt_gunName", txt_gunName);
    f("txt_gunHurt", txt_gunHurt);
    f("txt_gunHurtValue", txt_gunHurtValue);
    f("txt_gunClip", txt_gunClip);
    f("txt_gunClipValue", txt_gunClipValue);
    f("txt_gunJindu", txt_gunJindu);
    f("txt_gunJinduValue", txt_gunJinduValue);
    f("txt_adsGun", txt_adsGun);
    f("btn_adsGun", btn_adsGun);
    f("rawImg_icon", rawImg_icon);
    f("obj_back", obj_back);
    f("btn_back", btn_back);
    f("txt_back", txt_back);
    f("obj_maskPanel", obj_maskPanel);
    f("anim_piggy", anim_piggy);
    f("btn_piggy", btn_piggy);
    f("img_damageSlider", img_damageSlider);
    f("img_clipSlider", img_clipSlider);
    f("img_accuracySlider", img_accuracySlider);
  }
};
