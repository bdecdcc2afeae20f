#pragma once
// A button with an enabled and a disabled look, one image each.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ButtonWarp : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnClick;
  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::Image> imgContent;
  engine::Ref<engine::Image> imgEnable;
  engine::Ref<engine::Image> imgDisable;

  // True shows the enabled image and hides the disabled one; false the reverse.
  void SetEnable(bool isEnable) {
    if (imgEnable) imgEnable->gameObject()->SetActive(isEnable);
    if (imgDisable) imgDisable->gameObject()->SetActive(!isEnable);
  }

  void Reflect(engine::Fields& f) override {
    f("btnClick", btnClick);
    f("txtContent", txtContent);
    f("imgContent", imgContent);
    f("imgEnable", imgEnable);
    f("imgDisable", imgDisable);
  }
};
