#pragma once
// The tutorial overlay's widgets: the touch catcher, and one group per step
// (the start marker, the shooting tip, the raise-your-hand tip, the upgrade
// and the second gun).

#include "combat_screens/guidance/GuideMask.h"
#include "core/ui/CustomEventHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class GuidanceViewComponent : public engine::Behaviour {
 public:
  engine::Ref<CustomEventHandler> eventHandler;  // hands touches to the player's character
  engine::Ref<engine::GameObject> obj_stage_start;
  engine::Ref<engine::Button> btn_start;  // laid over the level map's start marker
  engine::Ref<GuideMask> mask;            // the start step's spotlight
  engine::Ref<engine::GameObject> obj_hand;
  engine::Ref<engine::GameObject> obj_stage_shoot;
  engine::Ref<engine::RawImage> img_dragShootBg;
  engine::Ref<engine::Text> txt_pressShoot;
  engine::Ref<engine::GameObject> obj_stage_move;
  engine::Ref<engine::RawImage> img_upHandBg;
  engine::Ref<engine::Image> img_upHandIcon;
  engine::Ref<engine::Text> txt_upHandTip;
  engine::Ref<engine::GameObject> obj_upGrade;
  engine::Ref<GuideMask> guidMask_upGrade;
  engine::Ref<engine::RectTransform> tran_upgradeHand;
  engine::Ref<engine::Button> btn_upGrade;
  engine::Ref<engine::GameObject> obj_changeGun;
  engine::Ref<GuideMask> guidMask_changeGun;
  engine::Ref<engine::RectTransform> tran_changeGun;
  engine::Ref<engine::Button> btn_changeGun;
  engine::Ref<engine::GameObject> obj_changeGunBtn;       // shown once the gun icon has landed
  engine::Ref<engine::RectTransform> tran_changeGunIcon;  // flies to the HUD's second-gun button

  void Reflect(engine::Fields& f) override {
    f("eventHandler", eventHandler);
    f("obj_stage_start", obj_stage_start);
    f("btn_start", btn_start);
    f("mask", mask);
    f("obj_hand", obj_hand);
    f("obj_stage_shoot", obj_stage_shoot);
    f("img_dragShootBg", img_dragShootBg);
    f("txt_pressShoot", txt_pressShoot);
    f("obj_stage_move", obj_stage_move);
    f("img_upHandBg", img_upHandBg);
    f("img_upHandIcon", img_upHandIcon);
    f("txt_upHandTip", txt_upHandTip);
    f("obj_upGrade", obj_upGrade);
    f("guidMask_upGrade", guidMask_upGrade);
    f("tran_upgradeHand", tran_upgradeHand);
    f("btn_upGrade", btn_upGrade);
    f("obj_changeGun", obj_changeGun);
    f("guidMask_changeGun", guidMask_changeGun);
    f("tran_changeGun", tran_changeGun);
    f("btn_changeGun", btn_changeGun);
    f("obj_changeGunBtn", obj_changeGunBtn);
    f("tran_changeGunIcon", tran_changeGunIcon);
  }
};
