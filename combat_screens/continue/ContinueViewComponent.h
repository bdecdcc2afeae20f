#pragma once
// The continue screen's widgets: the paid offer (video or diamonds, with its
// countdown and the give-up button) and the free first revive.

#include "combat_screens/continue/CountDownComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ContinueViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<CountDownComponent> countDownComponent;
  engine::Ref<engine::Text> txt_downTime;     // whole seconds left
  engine::Ref<engine::Image> img_timeSlider;  // the time left
  engine::Ref<engine::Button> btn_diamond;
  engine::Ref<engine::Text> txt_diamond;
  engine::Ref<engine::Text> txt_diamondCount;
  engine::Ref<engine::Button> btn_ads;
  engine::Ref<engine::Text> txt_ads;
  engine::Ref<engine::Button> btn_giveUp;
  engine::Ref<engine::Text> txt_giveUp;
  engine::Ref<engine::GameObject> obj_continue;          // the paid offer
  engine::Ref<engine::GameObject> obj_guidanceContinue;  // the free offer
  engine::Ref<engine::Text> txt_freeTitle;
  engine::Ref<engine::Text> txt_freeDes;
  engine::Ref<engine::Text> txt_freeBtn;
  engine::Ref<engine::Button> btn_free;

  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("countDownComponent", countDownComponent);
    f("txt_downTime", txt_downTime);
    f("img_timeSlider", img_timeSlider);
    f("btn_diamond", btn_diamond);
    f("txt_diamond", txt_diamond);
    f("txt_diamondCount", txt_diamondCount);
    f("btn_ads", btn_ads);
    f("txt_ads", txt_ads);
    f("btn_giveUp", btn_giveUp);
    f("txt_giveUp", txt_giveUp);
    f("obj_continue", obj_continue);
    f("obj_guidanceContinue", obj_guidanceContinue);
    f("txt_freeTitle", txt_freeTitle);
    f("txt_freeDes", txt_freeDes);
    f("txt_freeBtn", txt_freeBtn);
    f("btn_free", btn_free);
  }
};
