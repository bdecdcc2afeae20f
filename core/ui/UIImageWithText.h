#pragma once
// Holds an image and a text of one widget for the screen that owns it.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIImageWithText : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Text> txtConten;

  void Reflect(engine::Fields& f) override {
    f("imgBg", imgBg);
    f("txtConten", txtConten);
  }
};
