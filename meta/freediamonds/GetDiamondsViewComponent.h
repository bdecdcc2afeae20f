/*
 * Holds the references that the mediator uses to set texts, fill and visibility; Reflect hands
 * each one to the engine's field visitor under its member name.
 */
#pragma once
// The free-diamond screen's widgets.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GetDiamondsViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::Button> btn_close;
  // Filled to count / 5 at each opening: two videos watched give 0.4.
  engine::Ref<engine::Image> img_slider;
  engine::Ref<engine::GameObject> obj_max;  // shown at the doubled stage
  engine::Ref<engine::Text> txt_X2;
  engine::Ref<engine::Text> txt_tips;
  // Hidden once the day's six videos are watched.
  engine::Ref<engine::GameObject> obj_adsParent;  // the video offer
  engine::Ref<engine::Button> btn_adsBtn;
  engine::Ref<engine::Text> txt_adsbtn;
  engine::Ref<engine::Text> txt_diamondCount;
  // Label 0 shows the second multiplier, x1.2, because the plain first stage has no label.
  std::vector<engine::Ref<engine::Text>> txt_list;  // the multiplier labels (at most five)

  // A widget left out here would not reach the visitor.
  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("btn_close", btn_close);
    f("img_slider", img_slider);
    f("obj_max", obj_max);
    f("txt_X2", txt_X2);
    f("txt_tips", txt_tips);
    f("obj_adsParent", obj_adsParent);
    f("btn_adsBtn", btn_adsBtn);
    f("txt_adsbtn", txt_adsbtn);
    f("txt_diamondCount", txt_diamondCount);
    f("txt_list", txt_list);
  }
};
